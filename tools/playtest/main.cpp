/*
 * Passes the command line on and returns the program's exit code.
 */
#include "playtest/commands/Command.h"

int main(int argc, char** argv) {
    return Playtest::RunProgram(argc, argv);
}
