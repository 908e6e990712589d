// The rules every service routine follows: a text argument loses its trailing blanks and is
// refused when longer than 128 characters; the outcome is left as the last-error code.
#pragma once

#include "common/fixed_text.h"
#include "dos/file_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace os {

constexpr std::size_t MAX_ARGUMENT = 128;

// The argument as the service gets it, or nullopt when it is too long. A text of blanks
// becomes the empty name, which the service itself refuses.
inline std::optional<std::string> text_argument(std::string_view text) {
    const std::string_view clipped = qix::clip(text);
    if (clipped.size() > MAX_ARGUMENT) return std::nullopt;
    return std::string(clipped);
}

// The outcome of a service is the last-error code, 0 included.
inline int report(dos::FileSystem& fs, int code) {
    fs.set_error(code);
    return code;
}

} // namespace os
