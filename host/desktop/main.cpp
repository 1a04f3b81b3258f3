/*
 * Hands the arguments, minus the program name, to the host.
 */
#include "host/desktop/Host.h"

int main(int argc, char** argv) {
    return host::runGravefield(std::vector<std::string>(argv + 1, argv + argc));
}
