/*
 * Formats a ZIP directory as the text table of a listing, brief or full. listing_style() turns the
 * switch's modifier letters into a style, and listing() sorts the members by it, prints a row for
 * each while adding up the sizes, and closes with a totals row. Names and comments from the
 * archive pass through the visible_ functions before they reach the output.
 */
#include "archivers/common/listing.h"

#include "archivers/common/visible_text.h"

#include <cstdio>

namespace archivers {

// The letters are read left to right, so the last sort key given wins, and a letter that means
// nothing is ignored. With c_is_crc set, "c" is no longer taken for comments and goes to
// sort_key_for() like other letters.
ListingStyle listing_style(const std::string& modifiers, bool c_is_crc) {
    ListingStyle s;
    for (char m : modifiers) {
        if (m == 'b')
            s.brief = true;
        else if (m == 'r')
            s.reverse = true;
        else if (m == 'c' && !c_is_crc)
            s.comments = true;
        else if (auto key = sort_key_for(m))
            s.sort = *key;
    }
    return s;
}

// The directory is taken by value, so sorting leaves the caller's member order alone.
std::string listing(const std::string& archive_name, ZipDirectory dir, const ListingStyle& style) {
    sort_members(dir.members, style.sort, style.reverse);
    std::string out = "\nSearching ZIP: " + archive_name + "\n\n";
    char line[128]; // the figures; the name follows whole, however long
    if (style.brief)
        out += " Length   Size  Ratio   Date    Time   Name\n"
               " ------   ----  -----   ----    ----   ----\n";
    else
        out += " Length  Method    Size  Ratio   Date    Time    CRC-32   Name\n"
               " ------  ------    ----  -----   ----    ----    ------   ----\n";
    std::uint64_t total = 0, total_packed = 0;
    for (const Member& m : dir.members) {
        total += m.size;
        total_packed += m.packed;
        if (style.brief)
            std::snprintf(line, sizeof line, "%7llu %7llu  %3d%%  %s  %s  ",
                          static_cast<unsigned long long>(m.size),
                          static_cast<unsigned long long>(m.packed), m.ratio_percent(),
                          dos_date_text(m.date).c_str(), dos_time_text(m.time).c_str());
        else
            std::snprintf(line, sizeof line, "%7llu  %-7s %7llu  %3d%%  %s  %s  %08x  ",
                          static_cast<unsigned long long>(m.size), method_name(m.method).c_str(),
                          static_cast<unsigned long long>(m.packed), m.ratio_percent(),
                          dos_date_text(m.date).c_str(), dos_time_text(m.time).c_str(), m.crc);
        out += line;
        out += m.encrypted() ? "*" : " ";
        out += visible_name(m.host_name()) + "\n";
        if (style.comments && !m.comment.empty())
            out += "         " + visible_comment(m.comment) + "\n";
    }
    // Percent saved, with the packed share rounded to the nearest whole: 1000 bytes packed to 333
    // give (33300 + 500) / 1000 = 33, so 67%. The guard avoids dividing by zero for an empty
    // archive and shows 0 when packing saved nothing, where the unsigned subtraction could wrap.
    const int ratio = total == 0 || total_packed >= total
                          ? 0
                          : static_cast<int>(100 - (total_packed * 100 + total / 2) / total);
    std::snprintf(line, sizeof line,
                  " ------          ------  -----                        ----\n"
                  "%7llu         %7llu  %3d%%                        %4zu\n",
                  static_cast<unsigned long long>(total),
                  static_cast<unsigned long long>(total_packed), ratio, dir.members.size());
    out += line;
    if (style.comments && !dir.comment.empty()) out += "\n" + visible_comment(dir.comment) + "\n";
    return out;
}

} // namespace archivers
