// Build step: writes the program folder's documents (splash picture, help topics, licence
// text) into the folder given, from which they are installed beside the program.
#include "app/ShellWindows.h"

int main(int argc, char* argv[]) { return rv5::RunProgramDocumentsBuild(argc, argv); }
