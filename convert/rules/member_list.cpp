/*
 * Reads an unpacker's list strictly: the file is taken in whole, cut into lines, and each line
 * into its TAB-parted fields. The first line that does not fit makes the whole result nullopt,
 * because a list handed on in part would leave entries unproved. Only an END line in last place
 * yields a MemberList.
 */
#include "convert/rules/member_list.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

namespace convert {

namespace {

std::vector<std::string_view> fields_of(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t at = 0;;) {
        const std::size_t tab = line.find('\t', at);
        // For the last field tab is npos, and substr stops at the line's end. A line without a
        // TAB, even an empty one, gives one field.
        fields.push_back(line.substr(at, tab - at));
        if (tab == std::string_view::npos) return fields;
        at = tab + 1;
    }
}

template <typename Number> std::optional<Number> number(std::string_view text, int base) {
    Number n{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n, base);
    // from_chars stops at the first character it cannot use, so end must reach the end of the
    // text: "12x" is refused, and so is a number too large for the type.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<ListedEntry::Kind> kind_of(std::string_view letter) {
    using K = ListedEntry::Kind;
    if (letter == "F") return K::File;
    if (letter == "D") return K::Directory;
    if (letter == "L") return K::Link;
    if (letter == "O") return K::Other;
    return std::nullopt;
}

// One entry line; nullopt when it has another form.
std::optional<ListedEntry> entry_of(std::string_view line) {
    const auto f = fields_of(line);
    if (f.size() < 4) return std::nullopt;
    const auto kind = kind_of(f[0]);
    if (!kind || f[3].empty()) return std::nullopt;
    ListedEntry e;
    e.kind = *kind;
    e.path = f[3];
    const bool link = *kind == ListedEntry::Kind::Link;
    // A TAB inside a path makes one field too many, so such a line is refused rather than read
    // with a shortened path.
    if (f.size() != (link ? 5u : 4u)) return std::nullopt;
    if (*kind != ListedEntry::Kind::File) return e;
    const auto size = number<std::uint64_t>(f[1], 10);
    if (!size) return std::nullopt;
    e.size = *size;
    // The crc stays empty, which the proof later refuses as "NOT UNPACKED".
    if (f[2] == "-") return e;
    if (f[2].size() != 8) return std::nullopt;
    e.crc = number<std::uint32_t>(f[2], 16);
    if (!e.crc) return std::nullopt;
    return e;
}

} // namespace

std::optional<MemberList> read_member_list(const std::string& host_path) {
    std::ifstream in(host_path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    MemberList list;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t nl = rest.find('\n');
        const std::string_view line = rest.substr(0, nl);
        rest = nl == std::string_view::npos ? std::string_view() : rest.substr(nl + 1);
        if (line == "END\twhole" || line == "END\tcut") {
            list.whole = line == "END\twhole";
            // Nothing may follow the end.
            if (!rest.empty()) return std::nullopt;
            return list;
        }
        auto e = entry_of(line);
        if (!e) return std::nullopt;
        list.entries.push_back(std::move(*e));
    }
    return std::nullopt; // no END line: not the whole list
}

} // namespace convert
