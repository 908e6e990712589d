// DIR: a directory's entries as DOS lists them.
#include "dos/host_text.h"
#include "dos/shell/command_handlers.h"
#include "dos/shell/command_parse.h"

#include <cstdio>
#include <string>
#include <vector>

namespace dos::builtin {

namespace {

struct DirOptions {
    bool wide = false;
    bool bare = false;
    bool all = false;
    std::string pattern;
};

// One found entry: the name without its padding, and a copy of the search record for size, date
// and attributes.
struct Listed {
    std::string name; // NAME.EXT, "." or ".."
    FindRecord rec;
    bool directory() const { return rec.attribute() & attr::DIRECTORY; }
};

// Switches may run together ("/W/P"); /P is taken, there is no page to wait at.
bool read_switches(std::string_view word, DirOptions& o, std::string& bad) {
    std::size_t pos = 0;
    while ((pos = word.find('/', pos)) != std::string_view::npos) {
        // "/W/P" gives "/W" and then "/P"; the last switch has no slash after it, so end is npos,
        // substr takes the rest and the next find stops the loop.
        const std::size_t end = word.find('/', pos + 1);
        const std::string sw = upper_437(word.substr(pos, end - pos));
        if (sw == "/W")
            o.wide = true;
        else if (sw == "/B")
            o.bare = true;
        else if (sw == "/A")
            o.all = true;
        else if (sw != "/P") {
            bad = sw;
            return false;
        }
        pos = end;
    }
    return true;
}

// "DIR SUB" lists the directory SUB, "DIR A" the files A.*.
std::string search_pattern(FileSystem& fs, std::string arg) {
    if (arg.empty()) return "*.*";
    if (arg.back() == '\\' || arg.back() == ':') return arg + "*.*";
    const auto entry = fs.stat(arg);
    if (entry && (entry->attr & attr::DIRECTORY)) return arg + "\\*.*";
    const std::size_t dir = arg.find_last_of("\\:");
    const std::string_view base =
        dir == std::string::npos ? arg : std::string_view(arg).substr(dir + 1);
    // Only the part after the last backslash or colon decides: "SUB.X\A" becomes "SUB.X\A.*"
    // although the directory has a dot.
    if (base.find('.') == std::string_view::npos) arg += ".*";
    return arg;
}

std::string directory_of(FileSystem& fs, std::string_view pattern) {
    const std::size_t dir = pattern.find_last_of("\\:");
    if (dir == std::string_view::npos) return fs.current_dir();
    // The separator stays in, so "C:*.*" resolves "C:" and "\*.*" resolves the root, not an empty
    // name.
    return fs.absolute(pattern.substr(0, dir + 1));
}

std::string pad(std::string_view s, std::size_t width) {
    std::string out(s);
    if (out.size() < width) out.append(width - out.size(), ' ');
    return out;
}

std::string date_text(std::uint16_t d) {
    char buf[16];
    // Year since 1980 in the top 7 bits, month in 4, day in 5: 6783 is 13, 3 and 31, shown as
    // 03-31-93.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", (d >> 5) & 15, d & 31,
                  (1980 + (d >> 9)) % 100);
    return buf;
}

std::string time_text(std::uint16_t t) {
    const int hour = t >> 11;
    char buf[16];
    // Hours from bit 11, minutes from bit 5, seconds dropped. 26784 is 13:05 and shows as 1:05p;
    // hour 0 shows as 12 with a, hour 12 as 12 with p.
    std::snprintf(buf, sizeof buf, "  %2d:%02d%c", hour % 12 == 0 ? 12 : hour % 12, (t >> 5) & 63,
                  hour < 12 ? 'a' : 'p');
    return buf;
}

std::string long_line(const Listed& e) {
    const bool dots = e.name == "." || e.name == "..";
    // Splitting "." or ".." at its dot would leave an empty base, so these two are kept whole.
    const std::size_t dot = dots ? std::string::npos : e.name.find('.');
    const std::string base = e.name.substr(0, dot);
    const std::string ext = dot == std::string::npos ? "" : e.name.substr(dot + 1);
    char size[16];
    // Ten columns, the same width as the <DIR> text, which keeps the dates aligned.
    std::snprintf(size, sizeof size, "%10u", static_cast<unsigned>(e.rec.size()));
    return pad(base, 8) + " " + pad(ext, 3) + (e.directory() ? " <DIR>    " : size) + " " +
           date_text(e.rec.date()) + time_text(e.rec.time());
}

void list_wide(CommandContext& ctx, const std::vector<Listed>& entries) {
    std::string line;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Listed& e = entries[i];
        line += pad(e.directory() ? "[" + e.name + "]" : e.name, 16);
        // Five cells of 16 fill 80 columns; the last row is shown even when it is short.
        if (i % 5 == 4 || i + 1 == entries.size()) {
            ctx.say(line);
            line.clear();
        }
    }
}

std::vector<Listed> find_all(FileSystem& fs, const std::string& pattern, std::uint8_t mask) {
    std::vector<Listed> out;
    FindRecord rec;
    for (int e = fs.find_first(rec, pattern, mask); e == err::NONE; e = fs.find_next(rec)) {
        // Trailing blanks and NULs go, so that the comparisons with "." and ".." hold.
        std::string name(rec.name());
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
        out.push_back({name, rec});
    }
    return out;
}

} // namespace

int DIR(CommandContext& ctx, std::string_view tail) {
    DirOptions o;
    std::string bad;
    for (const std::string& word : split_words(tail)) {
        const std::size_t slash = word.find('/');
        if (!read_switches(
                std::string_view(word).substr(slash == std::string::npos ? word.size() : slash), o,
                bad)) {
            ctx.say("Invalid switch - " + bad);
            return 1;
        }
        if (slash != 0 && o.pattern.empty()) o.pattern = word.substr(0, slash);
    }
    FileSystem& fs = ctx.fs;
    const std::string pattern = search_pattern(fs, o.pattern);
    const std::string dir = directory_of(fs, pattern);
    // Directories are always asked for, hidden and system entries only with /A.
    const std::uint8_t mask = attr::DIRECTORY | (o.all ? attr::HIDDEN | attr::SYSTEM : 0);
    std::vector<Listed> entries = find_all(fs, pattern, mask);
    // Drives count from 1, so C is 3; 0 is passed when there is no directory text.
    const std::int64_t free = fs.free_space(dir.empty() ? 0 : upper_437(dir[0]) - 'A' + 1);

    if (o.bare) {
        for (const Listed& e : entries)
            if (e.name != "." && e.name != "..") ctx.say(e.name);
        // Judged by all entries found, including the "." and ".." left out above.
        return entries.empty() ? 1 : 0;
    }
    ctx.say("");
    ctx.say(std::string(" Volume in drive ") + (dir.empty() ? '?' : dir[0]) + " has no label");
    ctx.say(" Directory of " + dir);
    ctx.say("");
    if (entries.empty()) {
        ctx.say("File not found");
        return 1;
    }
    // Sizes are summed in 64 bits; the count printed with them includes directories.
    std::uint64_t bytes = 0;
    for (const Listed& e : entries)
        if (!e.directory()) bytes += e.rec.size();
    if (o.wide)
        list_wide(ctx, entries);
    else
        for (const Listed& e : entries) ctx.say(long_line(e));
    char line[80];
    std::snprintf(line, sizeof line, "%9zu file(s) %10llu bytes", entries.size(),
                  static_cast<unsigned long long>(bytes));
    ctx.say(line);
    std::snprintf(line, sizeof line, "%28lld bytes free",
                  static_cast<long long>(free < 0 ? 0 : free));
    ctx.say(line);
    return 0;
}

} // namespace dos::builtin
