// One lister run: the members the reader found, the window over them (which member is on the
// first row, where the bar is, which way it last moved), the tags, and the screen's fields.
#pragma once

#include "common/fixed_text.h"
#include "frame/ui/ui.h"
#include "lister/reader/archive_directory.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lister {

constexpr int PAGE = 15; // list rows

struct Listing {
    ArchiveDirectory dir;
    std::int64_t count() const { return static_cast<std::int64_t>(dir.members.count()); }
    Member& at(std::int64_t n) { return dir.members.at(static_cast<std::size_t>(n)); }
    Member& highlighted() { return at(current); }

    std::int64_t top = 1;     // the member on the first row
    int row = 1;              // the bar's row, 1 to page_rows
    int page_rows = 1;        // rows in use: 15, or fewer members
    std::int64_t current = 1; // top + row - 1
    bool down = true;         // the direction Space moves on in
    std::int64_t tagged = 0;

    std::string archive; // as handed over in PICKED_FILES when the listing started

    // The screen's fields.
    qix::FixedText<12> NAME_FIELD;
    qix::FixedText<15> KIND_FIELD;
    std::int64_t CURRENT_FIELD = 0;
    std::int64_t COUNT_FIELD = 0;
    std::int64_t TAGGED_FIELD = 0;
    std::int64_t TOTAL_FIELD = 0;
    std::unique_ptr<ui::Screen> window;

    bool leaving = false; // the run ends after the key that set it
};

} // namespace lister
