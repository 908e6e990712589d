/*
 * Finds names in the raw bytes of an LZH header, both to detect ".." components and to give the
 * UTF-16 names as UTF-8. Both public functions share one walk over the extended headers, which
 * hands each one's type and data to a callback. The data are views into the raw header, so those
 * bytes must outlive the call.
 */
#include "archivers/lha/stored_names.h"

#include <string_view>

namespace lha {

namespace {

constexpr std::uint8_t FILE_NAME = 0x01;
constexpr std::uint8_t DIRECTORY = 0x02;
constexpr std::uint8_t UTF16_FILE_NAME = 0x44;
constexpr std::uint8_t UTF16_DIRECTORY = 0x45;

// Only a whole component counts, so "a..b" passes. The loop runs one step past the last character
// to close the final component.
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

std::string_view text(const RawHeader& h, std::size_t at, std::size_t n) {
    return {reinterpret_cast<const char*>(h.bytes + at), n};
}

// Calls `each(type, data)` for every extended header, in order, while it returns false;
// whether one did return true. A header that runs past the raw bytes ends the walk.
template <class Each> bool any_extended(const RawHeader& h, Each each) {
    // Where the size of the first extended header is, and how wide the sizes are.
    std::size_t next_at = 0;
    std::size_t width = 2;
    if (h.level <= 1) {
        if (h.level == 0 || h.size < 22) return false;
        // In level 1 the name's length is at byte 21 and the name at 22; three more bytes precede
        // the first size. A 5-byte name puts it at 22 + 5 + 3 = 30.
        next_at = 22 + std::size_t{h.bytes[21]} + 3;
    } else if (h.level == 2) {
        next_at = 24;
    } else {
        next_at = 28;
        width = 4;
    }
    while (next_at + width <= h.size) {
        const std::size_t ext = little(h.bytes + next_at, width);
        const std::size_t at = next_at + width;
        // The size counts the type byte, the data and the next size field: with 2-byte sizes, 8
        // means 5 bytes of data. The zero that ends the chain is below the minimum and stops here
        // too.
        if (ext < 1 + width || ext > h.size - at) return false;
        if (each(h.bytes[at], text(h, at + 1, ext - 1 - width))) return true;
        // The next size field is the last part of this header, hence the step back by its width.
        next_at = at + ext - width;
    }
    return false;
}

void put_utf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16LE as UTF-8: 0xFFFF and "\" separate parts as "/"; a lone surrogate becomes "_".
std::string utf8_of(std::string_view utf16) {
    std::string out;
    const auto unit = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<std::uint8_t>(utf16[i]) |
                                          static_cast<std::uint8_t>(utf16[i + 1]) << 8);
    };
    // An odd byte left at the end is ignored.
    for (std::size_t i = 0; i + 1 < utf16.size(); i += 2) {
        const std::uint32_t c = unit(i);
        if (c == 0xFFFF || c == '\\') {
            out += '/';
        } else if (c >= 0xD800 && c < 0xDC00 && i + 3 < utf16.size() && unit(i + 2) >= 0xDC00 &&
                   unit(i + 2) < 0xE000) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step below
            // passes over its second half.
            put_utf8(out, 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00));
            i += 2;
        } else if (c >= 0xD800 && c < 0xE000) {
            out += '_';
        } else {
            put_utf8(out, c);
        }
    }
    return out;
}

} // namespace

bool names_climb(const RawHeader& h) {
    if (h.level <= 1 && h.size >= 22 && 22 + std::size_t{h.bytes[21]} <= h.size &&
        climbs(text(h, 22, h.bytes[21])))
        return true;
    return any_extended(h, [](std::uint8_t type, std::string_view data) {
        if (type == FILE_NAME || type == DIRECTORY) return climbs(data);
        // Converted first, since in UTF-16 the two dots are not adjacent bytes and the separators
        // differ.
        if (type == UTF16_FILE_NAME || type == UTF16_DIRECTORY) return climbs(utf8_of(data));
        return false;
    });
}

Utf16Names utf16_names(const RawHeader& h) {
    Utf16Names names;
    any_extended(h, [&](std::uint8_t type, std::string_view data) {
        if (type == UTF16_FILE_NAME) names.file = utf8_of(data);
        if (type == UTF16_DIRECTORY) {
            std::string dir = utf8_of(data);
            // Callers put the file name straight after the directory, so the "/" is added here; an
            // empty directory stays empty.
            if (!dir.empty() && dir.back() != '/') dir += '/';
            names.directory = dir;
        }
        // Returning false keeps the walk going, so both names are found and a later header of the
        // same type replaces an earlier one.
        return false;
    });
    return names;
}

} // namespace lha
