// What every option dialog of both menus has in common, so that a dialog is a table and a
// few lines of its own:
//
//   * Window: size (the shadow included), place (0 = beside the field last worked), title in
//     the top border, help topic. window_def() draws it in the dialogs' look: attribute 3F,
//     double-line border, black shadow on the right and below.
//   * The protocol, for entry n: the option chosen again while on is switched off without a
//     window (SELECTED := 0, FRAGMENT := empty, plus the dialog's own clearing); otherwise
//     SELECTED := 1 and the window opens; Esc cancels (SELECTED := 0, FRAGMENT kept); the
//     dialog completes with SELECTED := 1. CUR_OPTION := n when it starts.
//
// Three kinds of dialog run on it:
//
//   * run(p, SingleChoice): one menu; an item sets FRAGMENT to its switch and completes;
//     Ctrl-Enter does nothing.
//         run(p, {.entry = 3,
//                 .window = {.rows = 5, .cols = 29, .title = " Title ", .title_col = 5,
//                            .help = "TOPIC"},
//                 .items = {{2, 3, "C: Continuous Display", " -c"}, ...}});
//   * run(p, MultiChoice, marks): several menus (groups) whose items build FRAGMENT by their
//     Rule and keep their marks in `marks`: one one-character text of the dialog's memory per
//     item that has a mark cell, in table order (the cell is two columns left of the item).
//     Ctrl-Enter completes, an item with FINISHES completes at once. `labels` are painted
//     texts (press_ctrl_enter() gives the legend).
//   * run(p, EntryDialog): entry fields between two placeholders; Enter on the last one or
//     Ctrl-Enter completes; own keys (F2, F3, Home ...) act and input goes on.
//
// The caller does the steps a dialog takes "before everything else" before calling run.
#pragma once

#include "frame/state/program.h"
#include "frame/ui/screen_def.h"

#include <functional>
#include <string_view>
#include <vector>

namespace zip::dialog {

constexpr int COLOUR = 0x3F; // the dialogs' windows
constexpr int BAR = 0x70;    // their selection bar and the entry being edited
constexpr int PRESS_COLOUR = 0x35;
constexpr int LABEL_COLOUR = 0x3E;

struct Window {
    int rows, cols;
    int row = 0, col = 0; // 0 = placed beside the field last worked
    std::string_view title = {};
    int title_col = 0;
    std::string_view help = {};
};

// The window's frame, interior, title and shadow, followed by `contents`.
ui::ScreenDef window_def(const Window& w, std::vector<ui::Element> contents);

// " Press " at (row, col) and "CNTRL-ENTER " after it, in attribute 35.
std::vector<ui::Element> press_ctrl_enter(int row, int col);
// A label painted in attribute 3E.
ui::Element label(int row, int col, std::string_view text);

// --- single choice ---------------------------------------------------------------------

struct Choice {
    int row, col;
    std::string_view text;
    std::string_view switch_text;
};

struct SingleChoice {
    int entry;
    Window window;
    std::vector<Choice> items;
};

void run(frame::Program& p, const SingleChoice& d);

// --- multi choice ----------------------------------------------------------------------

enum class Rule {
    Base,   // FRAGMENT := value; mark this item, blank the group's other marks
    Toggle, // blank mark: mark it, append value; else blank it, remove value's first
            // occurrence (needs a mark cell)
    OneOf,  // append value; mark this item, blank the group's other marks
    Select, // mark this item, blank the group's other marks; FRAGMENT unchanged
    // A yes/no pair judged by the letter itself, so that the answer and the switch agree
    // whatever marks an earlier opening left:
    Holds,  // append value unless FRAGMENT holds it; mark this item, blank the group's others
    Lacks,  // remove value from FRAGMENT; mark this item, blank the group's other marks
    Append, // append value
    Nothing,
};

struct Item {
    int row, col;
    std::string_view text;
    std::string_view value; // the switch (Base) or the letter
    Rule rule;
    int flags = 0; // MARK_CELL, FINISHES
};
constexpr int MARK_CELL = 1; // the item has a mark cell (row, col - 2)
constexpr int FINISHES = 2;  // choosing it completes the dialog after its rule

struct Group {
    std::vector<Item> items;
    bool blanked_when_off = false; // its marks go when the option is switched off
};

struct MultiChoice {
    int entry;
    Window window;
    std::vector<Group> groups;
    std::vector<ui::Element> labels = {};
};

using MarkCells = std::vector<qix::TextRef>;
void run(frame::Program& p, const MultiChoice& d, const MarkCells& marks);
// The same with all the marks in one text, one character each in table order.
void run(frame::Program& p, const MultiChoice& d, qix::TextRef marks);

// The mark cells from the dialog memory's marks (single ones or arrays), in table order:
//     run(p, def, mark_cells(m.DISPLAY_MARK, m.SORT_MARK, m.REVERSE_MARK));
template <typename... Marks> MarkCells mark_cells(Marks&... marks) {
    MarkCells out;
    auto add = [&out](auto& m) {
        if constexpr (requires { m.ref(); })
            out.push_back(m.ref());
        else
            for (auto& one : m) out.push_back(one.ref());
    };
    (add(marks), ...);
    return out;
}

// --- entries ---------------------------------------------------------------------------

struct OwnKey {
    int key;
    std::function<void()> act;
    int then_field = 0; // the field input goes on with (2 = the first entry); 0 = the same
};

struct EntryDialog {
    int entry;
    Window window;
    std::vector<ui::Element> fields; // between the two placeholders
    std::vector<OwnKey> keys = {};
    std::function<void()> switch_off = {}; // the dialog's own clearing
    std::function<void()> esc = {};        // its own clearing on Esc
    std::function<void()> complete = {};   // writes FRAGMENT or the dialog's text
};

void run(frame::Program& p, const EntryDialog& d);

// An entry of a dialog: shown in the window's colour, edited in the bar colour.
ui::Entry entry(int row, int col, qix::TextRef var, std::string_view help, int attrs = 0);

} // namespace zip::dialog
