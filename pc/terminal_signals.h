// Signals for the owner of the terminal. Ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) and
// fatal ones restore the terminal from the handler (the leave bytes, the shell's termios) and
// then take their usual course; SIGTSTP leaves the terminal before stopping and enters it again
// on resuming; SIGWINCH and resuming are passed on through a self-pipe, so that the key loop
// repaints. Only one exists at a time.
#pragma once

#include <string_view>
#include <termios.h>

namespace pc {

class TerminalSignals {
  public:
    struct Events {
        bool resized = false;
        bool resumed = false;
    };

    TerminalSignals(int tty_fd, const termios& shell_modes, const termios& raw_modes,
                    std::string_view enter, std::string_view leave);
    ~TerminalSignals();
    TerminalSignals(const TerminalSignals&) = delete;
    TerminalSignals& operator=(const TerminalSignals&) = delete;

    // Readable when an event is waiting.
    int event_fd() const;
    Events take_events();
    // While a child process has the terminal: Ctrl-C and Ctrl-\ are its own, and stopping and
    // resuming leave the terminal alone.
    void set_handed_over(bool handed_over);
    // Restores the terminal now, as the handlers do (also at exit()).
    static void restore();
};

} // namespace pc
