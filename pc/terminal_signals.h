// Signals for the owner of the terminal. Ending signals (SIGINT, SIGTERM, SIGHUP, SIGQUIT) and
// fatal ones restore the terminal from the handler (the leave bytes, the shell's termios) and
// then take their usual course; SIGTSTP leaves the terminal before stopping and enters it again
// on resuming; SIGWINCH and resuming are passed on through a self-pipe, so that the key loop
// repaints. Only one exists at a time.
#pragma once

#include <string_view>
#include <sys/types.h>
#include <termios.h>

namespace pc {

class TerminalSignals {
  public:
    struct Events {
        bool resized = false;
        bool resumed = false;
    };

    // cursor_reset goes before leave once cursor_shape_changed() has been called.
    TerminalSignals(int tty_fd, const termios& shell_modes, const termios& raw_modes,
                    std::string_view enter, std::string_view leave,
                    std::string_view cursor_reset = {});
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
    // The program has set the cursor's shape: leaving resets it.
    static void cursor_shape_changed();

    // A program the terminal is handed to runs as a process group of its own in the
    // terminal's foreground, so that the keyboard's signals are its alone: the terminal to
    // give it, while that can be done, else -1.
    static int child_terminal();
    // Gives the terminal's foreground to a process group (0: back to this program's own).
    static void give_foreground(int tty, pid_t group);
    // The program now running (0: none), and whether it leads a group of its own. A signal
    // that ends this program is passed on to it first; it gets a moment to end and is then
    // killed, before the terminal is restored.
    static void set_child(pid_t pid, bool own_group);
};

} // namespace pc
