// How a ZIP member's stored name reads as text. Archives written under DOS hold names in code
// page 437; a name stored as UTF-8 says so with flag bit 11, or rides beside a code page name
// in a Unicode Path extra field that carries the CRC-32 of the name it stands for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace zipfmt {

constexpr std::uint16_t UTF8_NAME_FLAG = 0x0800;
constexpr std::uint16_t UNICODE_PATH_ID = 0x7075; // the extra field's id

// The UTF-8 name of the Unicode Path field in `extra`, when it is there, stands for `stored`
// (an older tool may have renamed the member since) and is UTF-8.
std::optional<std::string_view> unicode_path(std::string_view extra, std::string_view stored);

// The member's name as UTF-8 for naming a host file: the stored name when it is UTF-8 by the
// flag, else the Unicode Path name, else the stored name when it is UTF-8 all the same, else
// the stored name read in the user's code page (dos/name_code_page.h).
std::string member_host_name(std::string_view stored, std::uint16_t flags, std::string_view extra);
// Whether member_host_name gives the stored name itself, told without a copy of it.
bool is_own_host_name(std::string_view stored, std::uint16_t flags, std::string_view extra);

// Whether the extra field may hold a Unicode Path field: the field's id lies in its bytes, so
// where no byte is the id's high one there is none, which one search tells. Most members hold
// none, and their names need no more looking at.
inline bool may_hold_unicode_path(std::string_view extra) {
    return extra.find(static_cast<char>(UNICODE_PATH_ID >> 8)) != std::string_view::npos;
}

// The member's name in code page 437 cells, for a name that is not plain ASCII or that a
// Unicode Path field gives; nullopt when the stored bytes are the cells.
std::optional<std::string> utf8_shown_name(std::string_view stored, std::uint16_t flags,
                                           std::string_view extra);

// Whether a byte of the name is beyond ASCII, eight bytes at a time: most names are ASCII.
inline bool beyond_ascii(std::string_view s) {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080u) return true;
    }
    for (; i < s.size(); ++i)
        if (s[i] & 0x80) return true;
    return false;
}

// The member's name in code page 437 cells, read as member_host_name reads it, with
// SHOWN_LACKING for each character the code page lacks; nullopt when the stored bytes are the
// cells, being code page 437 (or plain ASCII).
inline std::optional<std::string> member_shown_name(std::string_view stored, std::uint16_t flags,
                                                    std::string_view extra) {
    if (!(flags & UTF8_NAME_FLAG) && !may_hold_unicode_path(extra) && !beyond_ascii(stored))
        return std::nullopt;
    return utf8_shown_name(stored, flags, extra);
}

} // namespace zipfmt
