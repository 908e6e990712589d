/*
 * Turns a termination signal into a flag the run can poll and passes the same signal to the child
 * process on record. The handler only stores and forwards; the process itself ends later, in
 * end_if_abandoned().
 */
#include "archivers/common/abandon.h"

#include <csignal>
#include <initializer_list>

namespace archivers {

namespace {

volatile std::sig_atomic_t abandon_signal = 0;
volatile pid_t running_child = 0;

void on_abandon(int sig) {
    abandon_signal = sig;
    // A pid of 0 would make kill() signal the whole process group.
    if (running_child > 0) ::kill(running_child, sig);
}

} // namespace

void watch_for_abandon() {
    struct sigaction sa {};
    sa.sa_handler = on_abandon;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &sa, nullptr);
}

bool abandoned() {
    return abandon_signal != 0;
}

void set_running_child(pid_t pid) {
    running_child = pid;
}

AbandonBlocked::AbandonBlocked() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGHUP);
    sigaddset(&set, SIGINT);
    ::sigprocmask(SIG_BLOCK, &set, &old_);
}

void AbandonBlocked::release() {
    if (!held_) return;
    held_ = false;
    ::sigprocmask(SIG_SETMASK, &old_, nullptr);
}

void end_if_abandoned() {
    if (!abandoned()) return;
    // With on_abandon still installed, raise() would only set the flag again and return.
    std::signal(abandon_signal, SIG_DFL);
    std::raise(abandon_signal);
}

} // namespace archivers
