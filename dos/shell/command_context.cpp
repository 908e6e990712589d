/*
 * Carries a built-in's output to its descriptor through one loop that retries interrupted writes
 * and continues partial ones; say converts its line first, while write passes bytes on unchanged.
 */
#include "dos/shell/command_context.h"

#include "dos/host_text.h"

#include <cerrno>
#include <unistd.h>

namespace dos {

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void CommandContext::write(std::string_view bytes) const {
    write_all(io.out, bytes);
}

void CommandContext::say(std::string_view line) const {
    write(host_from_cp437(line) + "\r\n");
}

} // namespace dos
