// The state of one browser call: the list, its counters and tags, the window over it, and the
// fields of the browser screen. Emptied when the call ends; what outlives it is in
// frame::BrowserMemory and the settings' working copies.
#pragma once

#include "browser/dir_entry.h"
#include "common/fixed_text.h"
#include "frame/ui/list_view.h"
#include "frame/ui/ui.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace browser {

constexpr int LIST_HEIGHT = 15; // rows of the list window
constexpr int UP = 0, DOWN = 1; // LIST_DIR

struct Browser {
    DirList DIR_LIST;

    // Counters of the last reading; wide, so that no directory wraps them.
    std::int64_t dir_count = 0;  // directory entries, the parent included
    std::int64_t file_count = 0; // the other entries: "Total Files"
    std::int64_t size_sum = 0;   // "Subdir Size"
    std::int64_t tagged_count = 0;
    int entry_count() const { return static_cast<int>(DIR_LIST.size()); }

    // The window over the list: LIST_CUR = LIST_TOP + LIST_ROW - 1.
    int LIST_TOP = 1;
    int LIST_ROW = 1;
    int LIST_CUR = 1;
    int LIST_ROWS = LIST_HEIGHT;
    int LIST_DIR = DOWN;
    bool root = false;      // the current directory is a drive root
    std::string listed_dir; // the directory the list was read from

    // The screen's fields. The tagged count is also kept in its field: the key loop reloads
    // the count from it, so a command may update either.
    qix::FixedText<49> DIR_FIELD;
    std::int64_t SIZE_FIELD = 0;
    std::int64_t FREE_FIELD = 0;
    std::int64_t FILES_FIELD = 0;
    std::int64_t TAGGED_FIELD = 0;
    std::unique_ptr<ui::Screen> window; // the current layout's window, while open
    std::optional<ui::ListView> list;   // its list rows

    bool leaving = false; // the call ends after the command that set it

    DirEntry& highlighted() { return DIR_LIST[static_cast<std::size_t>(LIST_CUR - 1)]; }
    DirEntry& at(int position) { return DIR_LIST[static_cast<std::size_t>(position - 1)]; }
};

} // namespace browser
