/*
 * Runs one listing from opening its screen to closing it: the archive is read into a local
 * Listing, then a loop refreshes the totals, waits for a key and hands it to the matching action
 * in KEYS. The actions share that Listing and its ListView, and one that sets leaving ends the
 * loop. The outcome goes back to the caller through p.opt.
 */
#include "lister/listit.h"

#include "frame/ui/key_table.h"
#include "lister/lister_windows.h"
#include "lister/listing_screen.h"
#include "lister/movement.h"
#include "lister/pick.h"
#include "lister/try_member.h"
#include "os/show_err.h"
#include "pc/key_codes.h"

#include <algorithm>

namespace lister {

namespace {

constexpr int NAME_WIDTH = 15; // of PICKED_FILES: the archive's name

using Action = void (*)(frame::Program&, Listing&, ui::ListView&);

struct KeyAction {
    int key; // a key code; a letter in upper case
    Action act;
};

// Without a pick the listing stays open and PICKED_FILES keeps its value, so another key can be
// tried.
void enter(frame::Program& p, Listing& l, ui::ListView&) {
    const auto pick = make_pick(p, l);
    if (!pick) return;
    p.opt.PICKED_FILES = *pick;
    p.opt.FROM_LISTER = 1;
    l.leaving = true;
}

void esc(frame::Program& p, Listing& l, ui::ListView&) {
    p.opt.PICKED_FILES.clear();
    l.leaving = true;
}

// A movement that needs only the listing and its view.
template <void (*step)(Listing&, ui::ListView&)>
void move(frame::Program&, Listing& l, ui::ListView& list) {
    step(l, list);
}

void view(frame::Program& p, Listing& l, ui::ListView&) {
    VIEW_MEMBER(p, l);
}

constexpr KeyAction KEYS[] = {
    {pc::key::DOWN, move<move_down>},
    {pc::key::UP, move<move_up>},
    {pc::key::PGDN, move<page_down>},
    {pc::key::PGUP, move<page_up>},
    {pc::key::HOME, move<go_first>},
    {pc::key::END, move<go_last>},
    {' ', move<toggle_and_move_on>},
    {'T', move<tag_all>},
    {'U', move<untag_all>},
    {pc::key::ENTER, enter},
    {pc::key::ESC, esc},
    {'R', RUN_MEMBER},
    {'V', view},
};

// The archive read before the screen takes keys; false after an early end.
bool read_archive(frame::Program& p, Listing& l) {
    switch (read_directory(p.fs, l.archive, l.dir)) {
    case ReadEnd::CannotOpen:
        os::SHOW_ERR(p.ui, p.fs);
        return false;
    case ReadEnd::NoHeader:
        show_message(p, "ZIP Header not found...");
        return false;
    case ReadEnd::Listed:
        break;
    }
    l.KIND_FIELD = l.dir.kind;
    l.COUNT_FIELD = l.count();
    // The total is unsigned and the field signed: anything above INT64_MAX is held there instead
    // of turning negative.
    l.TOTAL_FIELD = static_cast<std::int64_t>(std::min<std::uint64_t>(l.dir.total, INT64_MAX));
    return true;
}

} // namespace

void LISTIT(frame::Program& p) {
    Listing l;
    // Copied out first, because enter and esc overwrite PICKED_FILES while the listing is still
    // open.
    l.archive = qix::clip(p.opt.PICKED_FILES.sub(1, NAME_WIDTH));
    l.NAME_FIELD = l.archive;
    l.window = std::make_unique<ui::Screen>(listing_screen(l));
    p.ui.OPEN_SCREEN(*l.window);
    p.ui.PLACE_CURSOR();
    if (read_archive(p, l)) {
        ui::ListView list(p.ui, *l.window);
        // Four members give 4 rows, forty give 15. A successful read has at least one member, so
        // the bar has a row to stand on.
        l.page_rows = static_cast<int>(std::min<std::int64_t>(PAGE, l.count()));
        draw_page(l, list);
        while (!l.leaving) {
            show_totals(p, l);
            p.ui.SELECT_FIELD(1);
            p.ui.ACCEPT_INPUT();
            // A key without an entry in KEYS does nothing, and the loop asks again.
            if (const KeyAction* k = ui::find_key<KeyAction>(KEYS, p.ui.LAST_KEY()))
                k->act(p, l, list);
        }
    }
    p.ui.CLOSE_SCREEN(*l.window);
}

} // namespace lister
