#include "archivers/lha/stored_names.h"

#include <string_view>

namespace lha {

namespace {

constexpr std::uint8_t FILE_NAME_HEADER = 0x01;
constexpr std::uint8_t DIRECTORY_HEADER = 0x02;

bool climbs(std::string_view name) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= name.size(); ++i) {
        const bool end = i == name.size() || name[i] == '/' || name[i] == '\\' ||
                         static_cast<std::uint8_t>(name[i]) == 0xFF;
        if (!end) continue;
        if (name.substr(start, i - start) == "..") return true;
        start = i + 1;
    }
    return false;
}

std::size_t little(const std::uint8_t* p, std::size_t n) {
    std::size_t v = 0;
    for (std::size_t i = n; i-- > 0;) v = v << 8 | p[i];
    return v;
}

} // namespace

bool names_climb(const std::uint8_t* raw, std::size_t size, int level) {
    const auto text = [&](std::size_t at, std::size_t n) {
        return std::string_view(reinterpret_cast<const char*>(raw + at), n);
    };
    // Where the size of the first extended header is, and how wide the sizes are.
    std::size_t next_at = 0;
    std::size_t width = 2;
    if (level <= 1) {
        if (size < 22 || 22 + std::size_t{raw[21]} > size) return false;
        if (climbs(text(22, raw[21]))) return true;
        if (level == 0) return false;
        next_at = 22 + std::size_t{raw[21]} + 3;
    } else if (level == 2) {
        next_at = 24;
    } else {
        next_at = 28;
        width = 4;
    }
    while (next_at + width <= size) {
        const std::size_t ext = little(raw + next_at, width);
        const std::size_t at = next_at + width;
        if (ext < 1 + width || ext > size - at) return false;
        const std::uint8_t type = raw[at];
        if ((type == FILE_NAME_HEADER || type == DIRECTORY_HEADER) &&
            climbs(text(at + 1, ext - 1 - width)))
            return true;
        next_at = at + ext - width;
    }
    return false;
}

} // namespace lha
