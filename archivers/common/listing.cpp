/*
 * Lays out a ZIP listing as text: a heading, the members' lines, then the totals. One formatter
 * serves two ways of working: a directory already in memory is sorted and comes back as one
 * string, while an archive read from disk goes to standard output in pieces. The formatter does no
 * sorting, so members must reach it in their final order, and it must be finished last because the
 * totals add up as members pass through.
 */
#include "archivers/common/listing.h"

#include "archivers/common/listed_members.h"
#include "archivers/common/visible_text.h"

#include <cstdio>

namespace archivers {

namespace {

// The listing's text, made line by line; written out in pieces as it grows when it goes to a
// file.
class ListingText {
  public:
    ListingText(const std::string& archive_name, const ListingStyle& style, std::FILE* to)
        : style_(style), to_(to) {
        out_ = "\nSearching ZIP: " + archive_name + "\n\n";
        if (style.brief)
            out_ += " Length   Size  Ratio   Date    Time   Name\n"
                    " ------   ----  -----   ----    ----   ----\n";
        else
            out_ += " Length  Method    Size  Ratio   Date    Time    CRC-32   Name\n"
                    " ------  ------    ----  -----   ----    ----    ------   ----\n";
    }

    void add(const ShownMember& m) {
        ++count_;
        total_ += m.size;
        total_packed_ += m.packed;
        char line[128]; // the figures; the name follows whole, however long
        const int ratio = zipfmt::ratio_percent(m.packed, m.size);
        if (style_.brief)
            std::snprintf(line, sizeof line, "%7llu %7llu  %3d%%  %s  %s  ",
                          static_cast<unsigned long long>(m.size),
                          static_cast<unsigned long long>(m.packed), ratio,
                          zipfmt::dos_date_text(m.date).c_str(),
                          zipfmt::dos_time_text(m.time).c_str());
        else
            std::snprintf(line, sizeof line, "%7llu  %-7s %7llu  %3d%%  %s  %s  %08x  ",
                          static_cast<unsigned long long>(m.size),
                          zipfmt::method_name(m.method).c_str(),
                          static_cast<unsigned long long>(m.packed), ratio,
                          zipfmt::dos_date_text(m.date).c_str(),
                          zipfmt::dos_time_text(m.time).c_str(), m.crc);
        out_ += line;
        // Bit 0 of a ZIP member's flags means that it is encrypted.
        out_ += m.flags & 1 ? "*" : " ";
        out_ += visible_name(m.name);
        out_ += '\n';
        if (style_.comments && !m.comment.empty()) {
            out_ += "         ";
            out_ += visible_comment(m.comment);
            out_ += '\n';
        }
        // Tested only after a member's lines are complete, so a piece never ends in the middle of
        // one. Without a file the text simply keeps growing until finish().
        if (to_ && out_.size() >= piece) flush();
    }

    // The totals and the archive's comment end it.
    std::string finish(const std::string& comment) {
        // Worked out from the sums, not as an average of the members' ratios: members packed to 10
        // of 100 and 900 of 900 bytes count as 910 of 1000.
        const int ratio = zipfmt::ratio_percent(total_packed_, total_);
        char line[160];
        std::snprintf(line, sizeof line,
                      " ------          ------  -----                        ----\n"
                      "%7llu         %7llu  %3d%%                        %4llu\n",
                      static_cast<unsigned long long>(total_),
                      static_cast<unsigned long long>(total_packed_), ratio,
                      static_cast<unsigned long long>(count_));
        out_ += line;
        if (style_.comments && !comment.empty()) out_ += "\n" + visible_comment(comment) + "\n";
        if (to_) flush();
        // Empty when the text went to a file, since flush() has just cleared it. The formatter is
        // used up after this.
        return std::move(out_);
    }

    // Needs a file to write to; add() and finish() both test to_ before calling.
    void flush() {
        std::fwrite(out_.data(), 1, out_.size(), to_);
        out_.clear();
    }

  private:
    static constexpr std::size_t piece = 64 * 1024;
    // Held by reference, so the caller's style must outlive the formatter.
    const ListingStyle& style_;
    std::FILE* to_;
    std::string out_;
    std::uint64_t count_ = 0, total_ = 0, total_packed_ = 0;
};

} // namespace

// A later sort letter replaces an earlier one, and unknown letters are skipped: "bns" gives a
// brief listing sorted by size.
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

// The directory is taken by value because sorting moves its members about.
std::string listing(const std::string& archive_name, zipfmt::ZipDirectory dir,
                    const ListingStyle& style) {
    sort_members(dir.members, style.sort, style.reverse);
    ListingText text(archive_name, style, nullptr);
    for (const zipfmt::Member& m : dir.members) text.add(shown_member(m));
    return text.finish(dir.comment);
}

bool print_listing(const std::string& archive_name, const std::string& archive,
                   const ListingStyle& style) {
    ListingText text(archive_name, style, stdout);
    std::optional<std::string> comment;
    // Plain archive order can be printed while reading. Its reverse cannot, as the first line
    // shown is the last member read, so it takes the table too.
    if (style.sort == SortKey::Original && !style.reverse) {
        comment = zipfmt::each_zip_member(
            archive, [&](const zipfmt::Member& m) { text.add(shown_member(m)); });
    } else {
        ListedMembers table;
        comment = zipfmt::each_zip_member(
            archive, [&](const zipfmt::Member& m) { table.add(m, style.sort); },
            [&](std::uint64_t members, std::uint64_t bytes) { table.reserve(members, bytes); });
        if (comment) {
            table.sort(style.sort, style.reverse);
            for (std::size_t i = 0; i < table.size(); ++i) text.add(table[i]);
        }
    }
    // Text not yet flushed is dropped here, heading included. A sorted listing that fails
    // therefore prints nothing, and an unsorted one only the pieces of 64 KB or more already
    // written.
    if (!comment) return false;
    text.finish(*comment);
    return true;
}

} // namespace archivers
