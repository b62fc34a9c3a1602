// Build step: writes the program folder's documents (splash picture, help topics, licence
// text) into the folder given, from which they are installed beside the program. It is a
// window-layer program because the splash picture is drawn with Qt's painter and fonts.
#include <QGuiApplication>
#include <cstdio>

#include "app/ProgramFiles.h"
#include "app/ShellWindows.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);  // the splash picture is drawn with the fonts
    if (rv5::WriteFilesAfresh(argv[1], rv5::ProgramDocumentNames(), rv5::InstallMissingProgramDocuments)) return 0;
    std::fprintf(stderr, "could not write the program files into %s\n", argv[1]);
    return 1;
}
