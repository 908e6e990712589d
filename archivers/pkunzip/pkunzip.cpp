#include "archivers/pkunzip/pkunzip.h"

#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/file_specs.h"
#include "archivers/common/listing.h"
#include "archivers/common/notes.h"
#include "archivers/common/texts.h"
#include "archivers/common/visible_text.h"

#include <cstdio>

namespace pkunzip {

using archivers::CommandTail;
using archivers::find_switch;

// The modifiers each switch accepts, built once on first use. Case matters: j and J are separate
// entries.
const archivers::SwitchGrammar& grammar() {
    static const archivers::SwitchGrammar g = {
        {'^', {}},           {'c', {"m"}},       {'d', {}},      {'e', {"nspedc"}}, {'f', {}},
        {'h', {}},           {'j', {"hsr"}},     {'J', {"hsr"}}, {'l', {}},         {'n', {}},
        {'o', {}},           {'p', {"abc1234"}}, {'q', {}},      {'s', {"", true}}, {'t', {}},
        {'v', {"bpnsedcr"}}, {'$', {}},
    };
    return g;
}

namespace {

bool has(const CommandTail& t, char letter) {
    return find_switch(t, letter).has_value();
}

bool names_directory(dos::FileSystem& fs, const std::string& word) {
    // A trailing backslash or colon settles it without a lookup, so a directory that does not
    // exist yet can be named as "NEW\".
    if (word.ends_with("\\") || word.ends_with(":")) return true;
    if (archivers::has_wildcards(word)) return false;
    const auto st = fs.stat(word);
    // A lookup that finds nothing is a normal answer here, so its error is not left behind in the
    // file system's state.
    fs.set_error(0);
    return st && (st->attr & dos::attr::DIRECTORY);
}

// Makes the destination and every missing directory above it.
std::optional<std::string> make_destination(dos::FileSystem& fs, std::string dir) {
    // "A:" becomes "A:.", the current directory of that drive. "OUT\" loses its backslash, while
    // "C:\" keeps it because it is the root.
    if (dir.ends_with(":")) dir += ".";
    if (dir.size() > 1 && dir.ends_with("\\") && !dir.ends_with(":\\")) dir.pop_back();
    if (const auto host = fs.host_path(dir)) {
        // A file of that name is no place to extract to.
        const auto st = fs.stat(dir);
        if (st && !(st->attr & dos::attr::DIRECTORY)) return std::nullopt;
        return host;
    }
    const auto cut = dir.find_last_of("\\");
    // Parents come first: for "A\B\C" the call for "A\B" first makes "A". The recursion stops at a
    // root, as in "\X" or "C:\X", where there is no parent to make.
    if (cut != std::string::npos && cut > 0 && dir[cut - 1] != ':' &&
        !make_destination(fs, dir.substr(0, cut)))
        return std::nullopt;
    // The result of make_dir is not looked at; whether the path resolves afterwards decides.
    fs.make_dir(dir);
    return fs.host_path(dir);
}

void print_comment(const std::string& comment) {
    if (!comment.empty()) std::printf("%s\n", archivers::visible_comment(comment).c_str());
}

} // namespace

int run(const std::string& tail, dos::FileSystem& fs) {
    auto opened = archivers::open_command(
        {"PKUNZIP", archivers::PKUNZIP_HELP, archivers::UNZIP_BAD_PARAMETERS}, tail, grammar());
    if (const int* answered = std::get_if<int>(&opened)) return *answered;
    const CommandTail& t = std::get<CommandTail>(opened);
    if (has(t, '$')) archivers::note("volume labels are not restored");

    Request r;
    r.tail = &t;
    r.archive_name = archivers::with_zip_extension(t.words.front());
    const auto archive = archivers::archive_host_path(fs, t.words.front(), true);
    if (!archive) {
        std::printf("PKUNZIP: cannot find the archive %s\n", r.archive_name.c_str());
        return archivers::MISSING_FILE;
    }
    std::vector<std::string> specs;
    std::string destination, unreadable_list;
    for (std::size_t i = 1; i < t.words.size(); ++i) {
        const std::string& w = t.words[i];
        if (w.starts_with("@")) {
            const auto list = archivers::read_list_file(fs, w.substr(1));
            if (!list && unreadable_list.empty()) unreadable_list = w.substr(1);
            if (list) specs.insert(specs.end(), list->begin(), list->end());
        } else if (destination.empty() && names_directory(fs, w)) {
            destination = w;
        } else {
            specs.push_back(w);
        }
    }
    r.all_members = specs.empty() && unreadable_list.empty();
    // The whole archive is listed as its directory is read, never held whole; members named
    // are chosen as it is read, and only they kept.
    const auto v = find_switch(t, 'v');
    const bool whole_listing = v && t.words.size() == 1;
    if (whole_listing) {
        const auto comment = has(t, 'q') ? zipfmt::read_zip_comment(*archive) : std::string();
        if (comment) print_comment(*comment);
        if (comment &&
            archivers::print_listing(r.archive_name, *archive, archivers::listing_style(*v, true)))
            return 0;
    }
    std::optional<zipfmt::ZipDirectory> dir;
    std::optional<archivers::MemberMatcher> matcher;
    if (!whole_listing && r.all_members) {
        dir = zipfmt::read_zip_directory(*archive);
        if (dir) r.archive_members = dir->members.size();
    } else if (!whole_listing) {
        matcher.emplace(specs);
        zipfmt::ZipDirectory chosen;
        const auto comment = zipfmt::each_zip_member(
            *archive,
            [&](const zipfmt::Member& m) {
                if (matcher->matches(m)) chosen.members.push_back(m);
            },
            [&](std::uint64_t members, std::uint64_t) { r.archive_members = members; });
        if (comment) dir = zipfmt::ZipDirectory{std::move(chosen.members), *comment};
    }
    if (!dir) {
        std::printf("PKUNZIP: %s is not a ZIP archive\n", r.archive_name.c_str());
        return archivers::MISSING_FILE;
    }
    r.archive = *archive;
    r.directory = &*dir;
    r.env = archivers::password_env(find_switch(t, 's').value_or(""));
    if (has(t, 'q')) print_comment(dir->comment);
    if (!unreadable_list.empty()) {
        std::printf("PKUNZIP: cannot read the list file %s\n", unreadable_list.c_str());
        return archivers::MISSING_FILE;
    }
    if (matcher) {
        for (const std::string& u : matcher->unmatched())
            std::printf("PKUNZIP: no member matches %s\n", u.c_str());
        r.members = dir->members;
        if (r.members.empty()) return 11;
    }
    // A listing of the whole archive lists it as read, without a copy of its members.
    if (const auto v = find_switch(t, 'v')) {
        zipfmt::ZipDirectory chosen;
        if (!r.all_members) chosen = {std::move(r.members), dir->comment};
        std::fputs(archivers::listing(r.archive_name, r.all_members ? *dir : chosen,
                                      archivers::listing_style(*v, true))
                       .c_str(),
                   stdout);
        return 0;
    }
    if (r.all_members)
        for (const auto& m : dir->members)
            if (!m.directory()) r.members.push_back(m);
    if (has(t, 't')) return test(r);
    if (const auto c = find_switch(t, 'c')) return to_console(r, *c == "m");
    if (const auto p = find_switch(t, 'p')) return to_printer(r, *p);
    if (!destination.empty()) {
        const auto host = make_destination(fs, destination);
        if (!host) {
            std::printf("PKUNZIP: cannot make the directory %s\n", destination.c_str());
            return 4;
        }
        r.destination = *host;
    }
    return extract(r);
}

std::vector<zipfmt::Member> in_order(const Request& r) {
    std::vector<zipfmt::Member> members = r.members;
    const std::string e = find_switch(*r.tail, 'e').value_or("");
    if (!e.empty())
        if (const auto key = archivers::sort_key_for(e.back()))
            archivers::sort_members(members, *key, false);
    return members;
}

} // namespace pkunzip
