/*
 * Opens the controlling terminal itself, so redirected standard input or output does not matter,
 * and reads the password twice with echo off. The echo guard sits in an inner scope, so the old
 * settings are back before the descriptor is closed. Two equal, non-empty lines give the password.
 */
#include "archivers/common/typed_password.h"

#include "archivers/common/abandon.h"
#include "dos/safe_replace.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string_view>
#include <termios.h>
#include <unistd.h>

namespace archivers {

namespace {

void say(int tty, std::string_view text) {
    dos::write_all(tty, text.data(), text.size());
}

// One line typed after the prompt; nullopt when the run is abandoned meanwhile or the
// terminal goes.
std::optional<std::string> typed_line(int tty, std::string_view prompt) {
    say(tty, prompt);
    std::string line;
    for (;;) {
        if (abandoned()) return std::nullopt;
        // A signal wakes the wait, which the reading itself would sleep through.
        pollfd ready{tty, POLLIN, 0};
        if (::poll(&ready, 1, -1) < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        char c = 0;
        const ssize_t n = ::read(tty, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        if (c == '\n' || c == '\r') break;
        line += c;
    }
    // With ECHONL off the Enter key was not echoed either, so the cursor is moved to a new line
    // here.
    say(tty, "\n");
    return line;
}

// Echo off while the password is typed, whatever ends the asking.
class Unechoed {
  public:
    explicit Unechoed(int tty) : tty_(tty) {
        set_ = ::tcgetattr(tty, &old_) == 0;
        termios quiet = old_;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
        // TCSAFLUSH drops keys typed before the prompt, so they cannot become part of the
        // password. set_ stays true only when both calls succeeded, so the destructor writes back
        // nothing that was not read.
        if (set_) set_ = ::tcsetattr(tty, TCSAFLUSH, &quiet) == 0;
    }
    ~Unechoed() {
        if (set_) ::tcsetattr(tty_, TCSAFLUSH, &old_);
    }
    Unechoed(const Unechoed&) = delete;
    Unechoed& operator=(const Unechoed&) = delete;

  private:
    int tty_;
    termios old_{};
    bool set_ = false;
};

} // namespace

std::optional<std::string> ask_password(const char* program) {
    const int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return std::nullopt;
    std::optional<std::string> first, second;
    {
        const Unechoed quiet(tty);
        first = typed_line(tty, "Enter password: ");
        // An empty first line skips the second prompt; second then stays unset and the return
        // below gives "".
        if (first && !first->empty()) second = typed_line(tty, "Verify password: ");
    }
    ::close(tty);
    if (first && first->empty()) std::printf("%s: an empty password is none\n", program);
    if (second && *second != *first) std::printf("%s: the passwords typed differ\n", program);
    return first && second && *first == *second ? *first : std::string();
}

} // namespace archivers
