#include "app/windowloader.h"
#include "cli/commandline.h"

int main(int argc, char* argv[]) {
    // Any argument makes a command-line run, which needs no display and
    // loads no widgets; without arguments the converter window opens.
    if (argc > 1) return CommandLine::run(argc, argv);
    return WindowLoader::run(argc, argv);
}
