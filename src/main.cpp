/*
 * Passes the command-line arguments, without the program name, to eng::runGame and returns its
 * result.
 */
#include <string>
#include <vector>

#include "platform/app/App.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return eng::runGame(args, argv[0]);
}
