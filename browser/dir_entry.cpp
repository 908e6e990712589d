/*
 * Unpacks a raw find record into a list entry and builds the names that commands use from it. The
 * entry's kind decides both how its name is split and which stored name ends a path.
 */
#include "browser/dir_entry.h"

#include <algorithm>

namespace browser {

namespace {

constexpr std::size_t AT_ATTR = 21, AT_TIME = 22, AT_DATE = 24, AT_SIZE = 26, AT_NAME = 30;
constexpr std::size_t NAME_WIDTH = 13;

std::uint16_t get16(const dos::FindRecord& r, std::size_t at) {
    // Low byte first: the bytes 34 12 (hex) read as 0x1234.
    return static_cast<std::uint16_t>(r.bytes[at] | r.bytes[at + 1] << 8);
}

} // namespace

DirEntry entry_from(const FindRec& rec) {
    const auto& b = rec.found.bytes;
    DirEntry e;
    std::copy_n(b.begin(), e.search.size(), e.search.begin());
    e.attr = b[AT_ATTR];
    e.time = get16(rec.found, AT_TIME);
    e.date = get16(rec.found, AT_DATE);
    // The low half comes first; widening before the shift keeps a high half of 0x8000 or more from
    // overflowing an int.
    e.size = static_cast<std::uint32_t>(get16(rec.found, AT_SIZE)) |
             static_cast<std::uint32_t>(get16(rec.found, AT_SIZE + 2)) << 16;
    e.length = e.size;
    const std::string_view found(reinterpret_cast<const char*>(b.data()) + AT_NAME, NAME_WIDTH);
    const std::string_view whole = qix::clip(found);
    e.whole = whole;
    // Must be set before the is_dir() test below, which reads it.
    e.kind = rec.kind;
    e.tag = rec.tag;
    if (e.is_dir()) {
        // Holds the backslash plus all 13 characters of the field.
        char listed[NAME_WIDTH + 1] = {'\\'};
        std::copy(whole.begin(), whole.end(), listed + 1);
        e.name = std::string_view(listed, whole.size() + 1);
        return e;
    }
    const std::size_t dot = whole.find('.');
    if (dot == std::string_view::npos) {
        e.name = whole;
    } else {
        e.name = whole.substr(0, dot);
        e.ext = whole.substr(dot + 1);
    }
    return e;
}

std::string file_name(const DirEntry& e) {
    return qix::cat(e.name, ".", e.ext);
}

std::string entry_path(std::string_view dir, const DirEntry& e) {
    std::string path(qix::clip(dir));
    // "C:\" gets no second backslash; an empty dir becomes "\".
    if (path.empty() || path.back() != '\\') path += '\\';
    if (!e.is_dir()) return path + file_name(e);
    // The listed name would bring its own backslash and may be cut.
    return path + std::string(e.whole.clip());
}

} // namespace browser
