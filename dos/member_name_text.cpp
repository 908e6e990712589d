/*
 * Turns the stored bytes of an archive member's name into UTF-8 for the host or code page 437 for
 * the screen. Both paths ask utf8_name first: it takes the stored bytes when the flag is set and
 * they are well-formed, else a Unicode path field whose CRC-32 ties it to those bytes.
 */
#include "dos/member_name_text.h"

#include "dos/crc32.h"
#include "dos/host_text.h"

#include <algorithm>

namespace dos {

namespace {

constexpr std::uint16_t UNICODE_PATH_ID = 0x7075;

std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Starts from the last byte, so the bytes 75 70 give 0x7075. The caller has checked that they
    // are there.
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// The name the stored one stands for, when it is UTF-8 by the flag or the field.
std::optional<std::string_view> utf8_name(std::string_view stored, std::uint16_t flags,
                                          std::string_view extra) {
    if ((flags & UTF8_NAME_FLAG) && is_utf8(stored)) return stored;
    return unicode_path(extra, stored);
}

} // namespace

std::optional<std::string_view> unicode_path(std::string_view extra, std::string_view stored) {
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const std::uint32_t id = le(extra, at, 2);
        const std::size_t length = le(extra, at + 2, 2);
        const std::size_t data = at + 4;
        // The loop condition keeps data within extra, so the subtraction cannot wrap; a field
        // running past the end stops the search.
        if (length > extra.size() - data) return std::nullopt;
        // version 1, the CRC-32 of the stored name, the name
        if (id == UNICODE_PATH_ID && length > 5 && extra[data] == 1 &&
            le(extra, data + 1, 4) == crc32_update(0, stored)) {
            // One version byte and four of CRC come before the name: a length of 12 leaves 7.
            const std::string_view name = extra.substr(data + 5, length - 5);
            return is_utf8(name) ? std::optional(name) : std::nullopt;
        }
        at = data + length;
    }
    return std::nullopt;
}

std::string member_host_name(std::string_view stored, std::uint16_t flags, std::string_view extra) {
    if (const auto name = utf8_name(stored, flags, extra)) return std::string(*name);
    return is_utf8(stored) ? std::string(stored) : host_from_cp437(stored);
}

std::optional<std::string> member_shown_name(std::string_view stored, std::uint16_t flags,
                                             std::string_view extra) {
    const auto name = utf8_name(stored, flags, extra);
    const bool ascii =
        std::all_of(stored.begin(), stored.end(), [](char c) { return !(c & 0x80); });
    // An equal name with bytes past ASCII is still converted, as the screen would show those bytes
    // as other characters.
    if (!name || (*name == stored && ascii)) return std::nullopt;
    return cp437_shown(*name);
}

} // namespace dos
