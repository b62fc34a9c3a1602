// Build step: writes the program folder's documents (splash picture, help topics, licence
// text) into the folder given, from which they are installed beside the program. It is a
// window-layer program because the splash picture is drawn with Qt's painter and fonts.
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/ShellWindows.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);  // the splash picture is drawn with the fonts
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Written afresh, so that a changed text reaches the build.
    const std::vector<std::string> documents = rv5::ProgramDocumentNames();
    for (const std::string& name : documents) std::filesystem::remove(folder / name, error);
    rv5::InstallMissingProgramDocuments(folder);
    bool complete = true;
    for (const std::string& name : documents) complete = complete && std::filesystem::exists(folder / name, error);
    if (!complete) std::fprintf(stderr, "could not write the program files into %s\n", argv[1]);
    return complete ? 0 : 1;
}
