#pragma once
// Opens web links with the desktop's handler (xdg-open), started with an argument vector, never a shell.
// Only http and https links of plain URL characters go out (no whitespace, control, quote or non-ASCII
// byte); anything else is refused with a message.
#include "host/common/WebLinks.h"

#include <functional>
#include <string>
#include <vector>

namespace host {

// Starts a program with the given argument vector (argv[0] is the program); false when it cannot.
using Spawner = std::function<bool(const std::vector<std::string>& argv)>;

// The spawner that really starts the program (posix_spawnp; the child is reaped in the background).
Spawner processSpawner();
// Headless runs have no desktop to show a page on (and tests must not start browsers): the link is only
// written to standard output.
Spawner notingSpawner();

class UrlOpener {
public:
    explicit UrlOpener(Spawner spawner = processSpawner()) : spawn(std::move(spawner)) {}
    bool open(const std::string& url) const;

private:
    Spawner spawn;
};

} // namespace host
