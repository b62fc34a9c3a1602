#include <QApplication>
#include <filesystem>

#include "app/ProgramShell.h"

// The program keeps its settings and documents in its own folder.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const std::filesystem::path programFolder =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdU16String());
    rv5::ProgramShell shell;
    shell.Main(programFolder);
    return application.exec();
}
