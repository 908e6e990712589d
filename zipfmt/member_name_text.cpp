#include "zipfmt/member_name_text.h"

#include "dos/host_text.h"
#include "dos/name_code_page.h"
#include "zipfmt/crc32.h"

#include <algorithm>

namespace zipfmt {

namespace {

// Little-endian fields; callers check that the bytes are there.
std::uint32_t le16(std::string_view b, std::size_t at) {
    const auto* u = reinterpret_cast<const unsigned char*>(b.data()) + at;
    return std::uint32_t{u[0]} | std::uint32_t{u[1]} << 8;
}

std::uint32_t le32(std::string_view b, std::size_t at) {
    return le16(b, at) | le16(b, at + 2) << 16;
}

// The name the stored one stands for, when it is UTF-8 by the flag or the field.
std::optional<std::string_view> utf8_name(std::string_view stored, std::uint16_t flags,
                                          std::string_view extra) {
    if ((flags & UTF8_NAME_FLAG) && dos::is_utf8(stored)) return stored;
    return unicode_path(extra, stored);
}

} // namespace

std::optional<std::string_view> unicode_path(std::string_view extra, std::string_view stored) {
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const std::uint32_t id = le16(extra, at);
        const std::size_t length = le16(extra, at + 2);
        const std::size_t data = at + 4;
        if (length > extra.size() - data) return std::nullopt;
        // version 1, the CRC-32 of the stored name, the name
        if (id == UNICODE_PATH_ID && length > 5 && extra[data] == 1 &&
            le32(extra, data + 1) == crc32_update(0, stored)) {
            const std::string_view name = extra.substr(data + 5, length - 5);
            return dos::is_utf8(name) ? std::optional(name) : std::nullopt;
        }
        at = data + length;
    }
    return std::nullopt;
}

std::string member_host_name(std::string_view stored, std::uint16_t flags, std::string_view extra) {
    if (const auto name = utf8_name(stored, flags, extra)) return std::string(*name);
    return dos::is_utf8(stored) ? std::string(stored) : dos::host_from_code_page(stored);
}

bool is_own_host_name(std::string_view stored, std::uint16_t flags, std::string_view extra) {
    if (const auto name = utf8_name(stored, flags, extra)) return *name == stored;
    return dos::is_utf8(stored);
}

std::optional<std::string> utf8_shown_name(std::string_view stored, std::uint16_t flags,
                                           std::string_view extra) {
    const auto name = utf8_name(stored, flags, extra);
    const bool ascii =
        std::all_of(stored.begin(), stored.end(), [](char c) { return !(c & 0x80); });
    if (!name) {
        // A name without the flag is the user's code page, or UTF-8 from a host that did not
        // say so; in code page 437 its bytes are the cells.
        if (ascii || (dos::code_page_is_437() && !dos::is_utf8(stored))) return std::nullopt;
        return dos::cp437_shown(member_host_name(stored, flags, extra));
    }
    if (*name == stored && ascii) return std::nullopt;
    return dos::cp437_shown(*name);
}

} // namespace zipfmt
