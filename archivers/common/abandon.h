// TERM, HUP and INT (Ctrl-C) abandon a run: the program that is running is told too, no
// archive is replaced, no file moved, no further program started; work files go, and the
// program then ends by the signal.
#pragma once

#include <csignal>
#include <sys/types.h>

namespace archivers {

void watch_for_abandon();
bool abandoned();
// The program now running, told of the signal when it comes (0: none).
void set_running_child(pid_t pid);
// Holds the abandoning signals back while a program is being started and made known.
class AbandonBlocked {
  public:
    AbandonBlocked();
    ~AbandonBlocked() { release(); }
    AbandonBlocked(const AbandonBlocked&) = delete;
    AbandonBlocked& operator=(const AbandonBlocked&) = delete;
    void release();

  private:
    sigset_t old_{};
    bool held_ = true;
};

// Ends the program by the signal that abandoned the run, if one did.
void end_if_abandoned();

} // namespace archivers
