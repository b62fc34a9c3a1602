/*
 * Hands the command line to RunProgram and returns its exit code.
 */
#include "app/ProgramShell.h"

int main(int argc, char* argv[]) { return rv5::RunProgram(argc, argv); }
