#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/listing.h"
#include "archivers/common/member_match.h"
#include "archivers/common/notes.h"
#include "archivers/common/spawn.h"
#include "archivers/common/visible_text.h"
#include "archivers/pkzip/pkzip.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

namespace pkzip {

namespace {

// zipinfo's entry for the member numbered `n` (from 0, in the archive's order), found at a
// line's start.
std::size_t entry_at(const std::string& listing, std::uint64_t n, std::size_t from) {
    const std::string header = "\nCentral directory entry #" + std::to_string(n + 1) + ":\n";
    const std::size_t at = listing.find(header, from);
    return at == std::string::npos ? at : at + 1;
}

// An entry's name is its fourth line, after its header, its rule and a blank line.
void rename_entry(std::string& entry, const zipfmt::Member& m) {
    std::size_t line = 0;
    for (int i = 0; i < 3 && line != std::string::npos; ++i) {
        line = entry.find('\n', line);
        if (line != std::string::npos) ++line;
    }
    if (line == std::string::npos) return;
    const std::size_t end = entry.find('\n', line);
    entry.replace(line, end == std::string::npos ? end : end - line,
                  "  " + archivers::visible_name(m.host_name()));
}

// zipinfo's whole listing cut down to the chosen members' entries, each named by its host
// name where zipinfo's own reading of the stored name is not that name.
std::string chosen_entries(const std::string& listing, const std::vector<zipfmt::Member>& members) {
    std::map<std::uint64_t, const zipfmt::Member*> chosen;
    for (const auto& m : members) chosen[m.order] = &m;
    std::size_t at = entry_at(listing, 0, 0);
    std::string out = listing.substr(0, at);
    for (std::uint64_t n = 0; at != std::string::npos; ++n) {
        const std::size_t next = entry_at(listing, n + 1, at);
        std::string entry = listing.substr(at, next == std::string::npos ? next : next - at);
        const auto c = chosen.find(n);
        if (c != chosen.end() && c->second->named_here()) rename_entry(entry, *c->second);
        if (c != chosen.end()) out += entry;
        at = next;
    }
    return out;
}

// The technical listing is zipinfo's, run beside the archive so that no host path shows; it
// takes the archive's name as a pattern, so it gets it as a literal one. zipinfo finds a
// member it is named only by its own reading of the name, so where a member's host name is
// another, it lists the whole archive and the chosen entries are taken from that.
int technical(const std::string& modifiers, const std::string& archive,
              const std::vector<zipfmt::Member>& members, bool all_members) {
    if (modifiers.find_first_of("onepsdr") != std::string::npos)
        archivers::note("the technical listing is in the archive's own order");
    const std::filesystem::path path(archive);
    const std::string name = path.filename().string();
    archivers::Run zipinfo{
        {"zipinfo", "-v",
         archivers::unzip_archive_literal(name.starts_with("-") ? "./" + name : name)}};
    const bool by_host_names =
        std::any_of(members.begin(), members.end(), [](const auto& m) { return m.named_here(); });
    if (!all_members && !by_host_names)
        for (const auto& m : members) zipinfo.argv.push_back(archivers::unzip_literal(m.name));
    zipinfo.cwd = path.parent_path().string();
    zipinfo.env = archivers::password_env("");
    // Its listing goes on to the screen as it comes, unless entries are to be taken from it.
    zipinfo.capture = by_host_names;
    zipinfo.visible = !by_host_names;
    const archivers::Outcome shown = archivers::run(zipinfo);
    if (by_host_names)
        std::fputs(archivers::visible_comment(chosen_entries(shown.output, members)).c_str(),
                   stdout);
    return shown.status;
}

} // namespace

int view(const archivers::CommandTail& t, dos::FileSystem& fs, const std::string& archive_name,
         const std::string& archive) {
    std::vector<std::string> specs;
    if (!gather(fs, t.words, 1, specs)) return archivers::MISSING_FILE;
    const std::string modifiers = archivers::find_switch(t, 'v').value_or("");
    const bool technical_listing = modifiers.find('t') != std::string::npos;
    const auto not_zip = [&] {
        std::printf("PKZIP: %s is not a ZIP archive\n", archive_name.c_str());
        return 3;
    };
    // The whole archive is listed as its directory is read, never held whole.
    if (specs.empty() && !technical_listing)
        return archivers::print_listing(archive_name, archive,
                                        archivers::listing_style(modifiers, false))
                   ? 0
                   : not_zip();
    // zipinfo's own listing of the whole archive needs no member held, unless a member's
    // host name is not zipinfo's reading of its stored name.
    if (specs.empty() && technical_listing) {
        bool by_host_names = false;
        const auto read = zipfmt::each_zip_member(archive, [&](const zipfmt::Member& m) {
            by_host_names = by_host_names || m.named_here();
        });
        if (!read) return not_zip();
        if (!by_host_names) return technical(modifiers, archive, {}, true);
    }
    // Members named are chosen as the directory is read, and only they kept.
    std::optional<zipfmt::ZipDirectory> dir;
    if (specs.empty()) {
        dir = zipfmt::read_zip_directory(archive);
    } else {
        archivers::MemberMatcher matcher(specs);
        std::vector<zipfmt::Member> chosen;
        const auto comment = zipfmt::each_zip_member(archive, [&](const zipfmt::Member& m) {
            if (matcher.matches(m)) chosen.push_back(m);
        });
        if (comment) dir = zipfmt::ZipDirectory{std::move(chosen), *comment};
        for (const std::string& u : dir ? matcher.unmatched() : std::vector<std::string>{})
            std::printf("PKZIP: no member matches %s\n", u.c_str());
    }
    if (!dir) return not_zip();
    if (!specs.empty() && dir->members.empty()) return 12;
    if (technical_listing) return technical(modifiers, archive, dir->members, specs.empty());
    std::fputs(
        archivers::listing(archive_name, *dir, archivers::listing_style(modifiers, false)).c_str(),
        stdout);
    return 0;
}

} // namespace pkzip
