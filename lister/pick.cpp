/*
 * Turns the tagged members, or the highlighted one when none is tagged, into the text for
 * PICKED_FILES. The names are checked first and then joined; a list file is written only when the
 * joined text will not do.
 */
#include "lister/pick.h"

#include "lister/lister_windows.h"
#include "lister/member_names.h"
#include "os/show_err.h"

#include <algorithm>
#include <vector>

namespace lister {

namespace {

constexpr std::size_t PICK_WIDTH = 120;
constexpr std::size_t MOST_NAMED = 3; // more go into a list file

std::vector<std::string> picked_names(Listing& l) {
    std::vector<std::string> names;
    if (l.tagged == 0) {
        names.emplace_back(l.highlighted().stored());
        return names;
    }
    for (std::int64_t n = 1; n <= l.count(); ++n)
        if (l.at(n).tagged()) names.emplace_back(l.at(n).stored());
    return names;
}

} // namespace

std::optional<std::string> make_pick(frame::Program& p, Listing& l) {
    const std::vector<std::string> names = picked_names(l);
    // Checked ahead of both routes, so such a name does not get into a list file either.
    if (std::ranges::any_of(names, carries_operator)) {
        show_message(p, "A name holds | < > or control: not picked");
        return std::nullopt;
    }
    std::string joined;
    // "A.TXT" and "B.TXT" give " A.TXT B.TXT", 12 of the 120 characters allowed.
    for (const std::string& name : names) joined += " " + name;
    // Cut at its width the pick would name a member that is not there.
    if (names.size() <= MOST_NAMED && joined.size() <= PICK_WIDTH &&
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
