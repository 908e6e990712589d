#include "browser/hand_back.h"

#include "browser/list_model.h"
#include "os/show_err.h"

#include <vector>

namespace browser {

namespace {

constexpr std::size_t SELECTION_WIDTH = 120;
constexpr std::size_t MOST_NAMED = 3; // more tagged files go into a list file

// The selection as a list file: " @" and its full name for the menus (in the temporary
// directory), "@" and its bare name for the exclude dialog (in the current directory).
std::optional<std::string> list_file_form(frame::Program& p, bool exclude,
                                          const std::vector<std::string>& names) {
    const std::string dir = exclude ? std::string() : std::string(p.cfg.TMPATH.clip());
    const auto file = p.list_files.write(p.fs, p.TMP_BAT_COUNT, dir, names);
    if (!file) return std::nullopt;
    return (exclude ? "@" : " @") + *file;
}

} // namespace

void HAND_BACK(frame::Program& p, Browser& b) {
    b.tagged_count = b.TAGGED_FIELD;
    const bool exclude = p.opt.EXCLUDE_PICK == 1;
    const std::string dir = p.fs.current_dir();
    std::vector<std::string> names;
    if (b.tagged_count == 0) {
        names.push_back(entry_path(dir, b.highlighted()));
    } else {
        for (const DirEntry& e : b.DIR_LIST)
            if (e.tagged()) names.push_back(exclude ? file_name(e) : entry_path(dir, e));
    }
    // One to three names joined by a blank; the exclude dialog's go after what it holds.
    std::string joined = exclude && b.tagged_count > 0 ? p.opt.EXCLUDE_SWITCH.str() : "";
    for (const std::string& n : names) joined += (joined.empty() ? "" : " ") + n;

    std::optional<std::string> selection = joined;
    if (names.size() > MOST_NAMED || joined.size() > SELECTION_WIDTH)
        selection = list_file_form(p, exclude, names);
    if (!selection) {
        os::SHOW_ERR(p.ui, p.fs);
        return;
    }
    (exclude ? p.opt.EXCLUDE_SWITCH : p.opt.PICKED_FILES) = *selection;
    empty_list(b);
    b.leaving = true;
}

} // namespace browser
