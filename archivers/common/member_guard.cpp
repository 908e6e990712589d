#include "archivers/common/member_guard.h"

#include "dos/host_text.h"
#include "dos/name_code_page.h"

#include <algorithm>

namespace archivers {

namespace {

bool is_control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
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
    const bool controls = std::any_of(component.begin(), component.end(), is_control);
    if (!controls && dos::cp437_from_host(component)) return std::string(component);
    std::string cp437 =
        dos::cp437_lossy(dos::is_utf8(component) ? component : dos::host_from_code_page(component));
    std::replace_if(cp437.begin(), cp437.end(), is_control, '_');
    return dos::host_from_cp437(cp437);
}

} // namespace archivers
