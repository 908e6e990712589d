/*
 * Turns a command's redirections into open descriptors. open_redirections starts from the base
 * handles, replaces input or output for each redirection in order, and gives what it opens to the
 * Redirected it returns. That object closes them when destroyed, so it must outlive the use of its
 * handles.
 */
#include "dos/shell/command_redirect.h"

#include "dos/host_text.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace dos {

namespace {

enum class Device { None, Nul, Con };

// DOS finds its devices under any directory and with any extension.
Device device_of(std::string_view target) {
    // The colon of "NUL:" has to go first, or the search below would take it for a drive separator
    // and leave an empty name. "C:\X\nul.txt" also comes out as NUL.
    if (!target.empty() && target.back() == ':') target.remove_suffix(1);
    const std::size_t dir = target.find_last_of("\\:");
    std::string_view base = dir == std::string_view::npos ? target : target.substr(dir + 1);
    base = base.substr(0, base.find('.'));
    const std::string name = upper_437(base);
    if (name == "NUL") return Device::Nul;
    if (name == "CON") return Device::Con;
    return Device::None;
}

int open_target(FileSystem& fs, const Redirection& r) {
    const bool input = r.kind == Redirection::Kind::Input;
    const auto host = fs.host_path(r.target, !input);
    if (!host) return -1;
    const int flags =
        input ? O_RDONLY
              : O_WRONLY | O_CREAT | (r.kind == Redirection::Kind::Append ? O_APPEND : O_TRUNC);
    return ::open(host->c_str(), flags | O_CLOEXEC, 0666);
}

} // namespace

Redirected::~Redirected() {
    for (int fd : owned_) ::close(fd);
}

Redirected::Redirected(Redirected&& other) noexcept
    : handles(other.handles), output_redirected(other.output_redirected),
      error(std::move(other.error)), owned_(std::move(other.owned_)) {
    // Empties the source so that its destructor does not close descriptors that now belong to this
    // object.
    other.owned_.clear();
}

Redirected open_redirections(FileSystem& fs, const std::vector<Redirection>& redirections,
                             Handles base) {
    Redirected r;
    r.handles = base;
    for (const Redirection& red : redirections) {
        const bool input = red.kind == Redirection::Kind::Input;
        int fd = -1;
        switch (device_of(red.target)) {
        case Device::Con:
            continue;
        case Device::Nul:
            fd = ::open("/dev/null", (input ? O_RDONLY : O_WRONLY) | O_CLOEXEC);
            break;
        case Device::None:
            fd = open_target(fs, red);
            break;
        }
        // Opening stops at the first failure; descriptors opened before it stay owned by r and are
        // closed with it.
        if (fd < 0) {
            r.error = input ? "File not found" : "File creation error";
            break;
        }
        // With two redirections of one direction the last wins, yet the earlier file has been
        // created or truncated and its descriptor stays owned.
        r.own(fd);
        (input ? r.handles.in : r.handles.out) = fd;
        if (!input) r.output_redirected = true;
    }
    return r;
}

int pipe_file() {
    FILE* f = std::tmpfile();
    if (!f) return -1;
    // The duplicate keeps the unnamed file alive after fclose. dup clears close-on-exec, so it is
    // set again below. The caller owns the descriptor.
    const int fd = ::dup(::fileno(f));
    std::fclose(f);
    if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    return fd;
}

} // namespace dos
