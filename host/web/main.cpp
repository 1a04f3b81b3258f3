#include "host/web/WebHost.h"
#include "host/web/WebPage.h"

#include <emscripten.h>

#include <cstdio>

// The page calls this once the download is in and a click or tap has allowed sound (shell.html).
int main() {
    host::web::WebHost* host = host::web::WebHost::start();
    if (!host) {
        host::web::showFailure("This browser cannot show the game (it needs WebGL)");
        return 1;
    }
    std::printf("gravefield: running\n");
    // One frame per animation frame of the page; main returns and the page keeps the game.
    emscripten_set_main_loop_arg([](void* h) { static_cast<host::web::WebHost*>(h)->frame(); }, host, 0, 0);
    return 0;
}
