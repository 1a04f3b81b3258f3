#pragma once
// The signals that ask a program to end (TERM from a logout or `kill`, INT from Ctrl+C, HUP from a closed
// terminal) end the game as closing its window does: the handler only notes that one came, and the frame
// loop turns that into one quit through the input router, so the game saves. SIGPIPE is ignored: a write to
// a closed standard output fails instead of killing the game unsaved.
namespace host {

class QuitSignals {
public:
    // Installs the handlers for as long as it lives; the dispositions before it come back after.
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether a quit signal came since the last call: any number of them count as one.
    static bool take();
};

} // namespace host
