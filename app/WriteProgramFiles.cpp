// Build step: writes the program folder's documents (splash picture, help topics, licence
// text) into the folder given, from which they are installed beside the program.
#include <QGuiApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/ProgramFiles.h"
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
    std::filesystem::remove(folder / rv5::kSplashPictureName, error);
    std::filesystem::remove(folder / rv5::kLicenceFileName, error);
    for (int topic = 1; topic <= rv5::kHelpTopicCount; ++topic) {
        std::filesystem::remove(folder / rv5::HelpTopicFileName(topic), error);
    }
    rv5::InstallMissingSplashPicture(folder);
    rv5::InstallMissingHelpTopics(folder);
    rv5::InstallMissingLicenceText(folder);
    const bool complete = std::filesystem::exists(folder / rv5::kSplashPictureName, error) &&
                          std::filesystem::exists(folder / rv5::kLicenceFileName, error) &&
                          std::filesystem::exists(folder / rv5::HelpTopicFileName(rv5::kHelpTopicCount), error);
    if (!complete) std::fprintf(stderr, "could not write the program files into %s\n", argv[1]);
    return complete ? 0 : 1;
}
