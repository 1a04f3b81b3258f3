#include "host/desktop/Host.h"

#include <malloc.h>

int main(int argc, char** argv) {
    // A texture's pixels are megabytes let go once uploaded: mapped and unmapped whole, they go back to the
    // system, where glibc's rising threshold would take them from the heap and keep the holes (some 11 MB
    // of a 1280x720 window).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return host::runGravefield(std::vector<std::string>(argv + 1, argv + argc));
}
