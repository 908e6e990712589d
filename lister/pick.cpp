#include "lister/pick.h"

#include "dos/host_text.h"
#include "lister/lister_windows.h"
#include "lister/member_names.h"
#include "os/show_err.h"

#include <algorithm>
#include <vector>

namespace lister {

namespace {

constexpr std::size_t PICK_WIDTH = 120;
constexpr std::size_t MOST_NAMED = 3; // more go into a list file

std::vector<const Member*> picked_members(Listing& l) {
    std::vector<const Member*> picked;
    if (l.tagged == 0) {
        picked.push_back(&l.highlighted());
        return picked;
    }
    for (std::int64_t n = 1; n <= l.count(); ++n)
        if (l.at(n).tagged()) picked.push_back(&l.at(n));
    return picked;
}

bool ascii(std::string_view s) {
    return std::ranges::none_of(s, [](char c) { return c & 0x80; });
}

// The member as PKUNZIP finds it from the DOS command line: the stored name when its bytes
// are its code page 437 cells, or the cells the listing shows for a name stored otherwise when
// the code page has every character of it and its directories are plain ASCII (PKUNZIP
// matches the DOS form of a base name only); nullopt when only the stored bytes name it.
std::optional<std::string_view> typed_form(const Member& m) {
    const std::string_view stored = m.stored();
    const std::string_view shown = m.shown_name();
    if (shown == stored) return stored;
    const std::string_view dirs = stored.substr(0, stored.size() - base_name(stored).size());
    if (!ascii(dirs) || shown.find(dos::SHOWN_LACKING) != std::string_view::npos ||
        stored.find(dos::SHOWN_LACKING) != std::string_view::npos)
        return std::nullopt;
    return shown;
}

} // namespace

std::optional<std::string> make_pick(frame::Program& p, Listing& l) {
    // A name without a DOS form goes through a list file as it is stored, rather than into
    // the dialog as bytes that read there as other characters.
    std::vector<std::string> names;
    bool stored_only = false;
    for (const Member* m : picked_members(l)) {
        const auto typed = typed_form(*m);
        stored_only |= !typed;
        names.emplace_back(typed.value_or(m->stored()));
    }
    if (std::ranges::any_of(names, carries_operator)) {
        show_message(p, "A name holds | < > or control: not picked");
        return std::nullopt;
    }
    std::string joined;
    for (const std::string& name : names) joined += " " + name;
    // Cut at its width the pick would name a member that is not there.
    if (!stored_only && names.size() <= MOST_NAMED && joined.size() <= PICK_WIDTH &&
        std::ranges::none_of(names, needs_list_file))
        return joined;
    const auto file = p.list_files.write(p.fs, p.lister.LIST_COUNT, p.cfg.TMPATH.clip(), names);
    if (!file) {
        os::SHOW_ERR(p.ui, p.fs);
        return std::nullopt;
    }
    return " @" + *file;
}

} // namespace lister
