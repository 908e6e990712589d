/*
 * Holds the unpacker's list against the new archive's directory and words the outcome for the
 * message window. prove looks each listed file and directory up in tables built from that
 * directory, stops at the first that fails, and then checks the members from before the
 * conversion. overlap and left_out answer separate questions and need no tables. A Refusal carries
 * the member's full path; it is cut to the window's width only when refusal_text builds the line.
 */
#include "convert/rules/conversion_proof.h"

#include "common/fixed_text.h"
#include "dos/host_text.h"

#include <unordered_map>
#include <unordered_set>

namespace convert {

namespace {

using Members = std::unordered_map<std::string_view, const zipfmt::Member*>;

// The map's keys and pointers refer into dir, which must outlive it. Where two members share a
// name, emplace keeps the first.
Members by_name(const zipfmt::ZipDirectory& dir) {
    Members out;
    out.reserve(dir.members.size());
    for (const auto& m : dir.members) out.emplace(m.name, &m);
    return out;
}

// Every directory the archive carries: its own entries, and those its members' paths name.
std::unordered_set<std::string_view> directories(const zipfmt::ZipDirectory& dir) {
    std::unordered_set<std::string_view> out;
    for (const auto& m : dir.members) {
        const std::string_view name = m.name;
        // "docs/a/b.txt" gives "docs" and "docs/a", and an entry "docs/" gives "docs": the names
        // kept here have no trailing slash.
        for (std::size_t slash = name.find('/'); slash != std::string_view::npos;
             slash = name.find('/', slash + 1))
            out.insert(name.substr(0, slash));
    }
    return out;
}

std::optional<Refusal> file_held(const ListedEntry& e, const Members& now) {
    if (!e.crc) return Refusal{e.path, "NOT UNPACKED"};
    const auto m = now.find(e.path);
    if (m == now.end() || m->second->directory()) return Refusal{e.path, "NOT IN THE NEW ZIP"};
    // The smaller size is tested first, so that a truncated file gets its own reason instead of
    // the general one.
    if (m->second->size < e.size) return Refusal{e.path, "CUT SHORT"};
    if (m->second->size != e.size) return Refusal{e.path, "SIZE DIFFERS"};
    if (m->second->crc != *e.crc) return Refusal{e.path, "CRC DIFFERS"};
    return std::nullopt;
}

std::string upper(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace

std::optional<Refusal> prove(const MemberList& list, const zipfmt::ZipDirectory& now,
                             const std::vector<zipfmt::Member>& before) {
    if (!list.whole) return Refusal{"", "ARCHIVE CUT: NOT ALL READ"};
    const Members members = by_name(now);
    const auto dirs = directories(now);
    // One path written twice: the later file took the earlier one's place.
    std::unordered_set<std::string_view> seen;
    seen.reserve(list.entries.size());
    for (const ListedEntry& e : list.entries) {
        switch (e.kind) {
        case ListedEntry::Kind::File:
            if (!seen.insert(e.path).second) return Refusal{e.path, "TWO OF THIS NAME"};
            if (auto r = file_held(e, members)) return r;
            break;
        case ListedEntry::Kind::Directory:
            if (!dirs.contains(e.path) && !members.contains(e.path + "/"))
                return Refusal{e.path, "DIRECTORY NOT KEPT"};
            break;
        // These do not fail the proof; left_out reports them.
        case ListedEntry::Kind::Link:
        case ListedEntry::Kind::Other:
            break;
        }
    }
    // Matched by exact name, size and CRC, so an old member replaced by a different file of its
    // name counts as lost.
    for (const auto& old : before) {
        const auto m = members.find(old.name);
        if (m == members.end() || m->second->size != old.size || m->second->crc != old.crc)
            return Refusal{old.name, "OLD MEMBER LOST"};
    }
    return std::nullopt;
}

std::optional<std::string> overlap(const std::vector<std::string>& stored,
                                   const std::vector<zipfmt::Member>& before) {
    // A directory is held without its slash, so a file "DOCS" about to be stored collides with a
    // member "docs/".
    std::unordered_set<std::string> held;
    for (const auto& m : before)
        held.insert(upper(m.directory() ? m.name.substr(0, m.name.size() - 1) : m.name));
    for (const std::string& s : stored)
        if (held.contains(upper(s))) return s;
    return std::nullopt;
}

std::optional<Refusal> left_out(const MemberList& list) {
    const ListedEntry* first = nullptr;
    int more = 0;
    for (const ListedEntry& e : list.entries) {
        if (e.kind != ListedEntry::Kind::Link && e.kind != ListedEntry::Kind::Other) continue;
        if (first)
            ++more;
        else
            first = &e;
    }
    if (!first) return std::nullopt;
    return Refusal{first->path,
                   more == 0 ? "LEFT OUT" : "LEFT OUT, " + std::to_string(more) + " MORE"};
}

std::string fitted(std::string_view name, std::string_view after, std::size_t width) {
    std::string shown = dos::cp437_shown(name);
    const std::size_t room = width > after.size() ? width - after.size() : 0;
    // With room for 15, a 20-character name becomes "..." and its last 12 characters. With room
    // for 3 or fewer the name is dropped and only the text after it is shown.
    if (shown.size() > room)
        shown = room > 3 ? "..." + shown.substr(shown.size() - (room - 3)) : "";
    return shown + std::string(after);
}

std::string exists_text(std::string_view zip, std::string_view archive) {
    const std::string said =
        qix::cat(dos::cp437_shown(zip), " EXISTS: ", dos::cp437_shown(archive), " NOT CONVERTED");
    // "DUP.ZIP EXISTS: DUP.ARC NOT CONVERTED" is exactly 37 characters and still fits; one
    // character more brings the shorter wording.
    if (said.size() <= MESSAGE_WIDTH) return said;
    return qix::cat(dos::cp437_shown(archive), ": ", dos::cp437_shown(zip), " EXISTS");
}

std::string refusal_text(const Refusal& r, std::string_view archive) {
    const std::string before = archive.empty() ? "" : dos::cp437_shown(archive) + ": ";
    if (r.member.empty()) return before + r.why;
    // "DUP.ARC: " takes 9 of the 37 cells and leaves 28; ": CRC DIFFERS" takes 13 of those, so 15
    // remain for the member's name.
    return before + fitted(r.member, ": " + r.why,
                           before.size() < MESSAGE_WIDTH ? MESSAGE_WIDTH - before.size() : 0);
}

} // namespace convert
