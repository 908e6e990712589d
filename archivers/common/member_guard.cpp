#include "archivers/common/member_guard.h"

#include "dos/host_text.h"
#include "dos/name_code_page.h"

#include <algorithm>

namespace archivers {

namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed and count as
// controls.
bool is_control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
}

// U+0080 .. U+009F, the controls a page (or UTF-8) may spell with two bytes, as "_".
std::string without_c1_controls(std::string utf8) {
    for (std::size_t at = utf8.find('\xC2'); at != std::string::npos; at = utf8.find('\xC2', at)) {
        if (at + 1 < utf8.size() && static_cast<unsigned char>(utf8[at + 1]) < 0xA0)
            utf8.replace(at, 2, "_");
        ++at;
    }
    return utf8;
}

} // namespace

std::optional<std::string> member_path(std::string_view raw) {
    if (raw.empty() || raw.front() == '/' || raw.front() == '\\') return std::nullopt;
    if (raw.size() >= 2 && raw[1] == ':') return std::nullopt;
    std::string out;
    std::size_t i = 0;
    while (i <= raw.size()) {
        const std::size_t end = std::min(raw.find_first_of("/\\", i), raw.size());
        const std::string_view part = raw.substr(i, end - i);
        i = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") return std::nullopt;
        if (!out.empty()) out += '/';
        out += part;
    }
    if (out.empty()) return std::nullopt;
    // A drive behind "./" is a drive all the same ("./C:\\x").
    if (out.size() >= 2 && out[1] == ':') return std::nullopt;
    return out;
}

std::string dos_showable(std::string_view component) {
    std::string stored(component);
    std::replace_if(stored.begin(), stored.end(), is_control, '_');
    if (dos::is_utf8(stored)) return without_c1_controls(stored);
    std::string host = dos::host_from_code_page(stored);
    // A page that spells a separator or a dot name with its 8-bit bytes would move the file.
    if (host.find_first_of("/\\") != std::string::npos || host == "." || host == "..")
        host = dos::host_from_cp437(stored);
    return without_c1_controls(host);
}

} // namespace archivers
