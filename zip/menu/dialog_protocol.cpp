/*
 * Runs an option dialog from the moment its menu line is chosen until its option entry is settled.
 * Each form of run first asks switched_off whether the choice merely turns the option off; if not,
 * it builds the window's contents and gives in_window a loop body that handles one input at a
 * time. The choice forms write the entry's FRAGMENT while the window is open, and the entry form
 * leaves its result to callbacks run after closing. Field numbers tie the parts together: a
 * placeholder is field 1, so menus and entries start at 2.
 */
#include "zip/menu/dialog_protocol.h"

#include "frame/ui/key_table.h"
#include "frame/ui/look.h"
#include "pc/key_codes.h"

#include <algorithm>
#include <string>

namespace zip::dialog {

namespace {

using pc::key::CTRL_ENTER;
using pc::key::ESC;

// A loop body returns one of these to close the window, or an empty optional to wait for more
// input.
enum class End { Cancelled, Completed };

// An option chosen again while on is switched off without a window (true); otherwise it is
// on while its window is open.
bool switched_off(frame::Program& p, int n, const std::function<void()>& own_clearing) {
    // Set even when the option is being switched off. The cast means n must fit in eight bits.
    p.CUR_OPTION = static_cast<std::uint8_t>(n);
    auto& e = p.opt.entry(n);
    if (e.SELECTED != 0) {
        e.SELECTED = 0;
        e.FRAGMENT.clear();
        if (own_clearing) own_clearing();
        return true;
    }
    // Provisional: in_window sets it again from the way the dialog ends.
    e.SELECTED = 1;
    return false;
}

// Opens the window, runs `loop` until it ends the dialog, closes the window and settles
// SELECTED.
template <typename Loop> End in_window(frame::Program& p, int n, ui::ScreenDef def, Loop loop) {
    // The screen must outlive the loop, because CLOSE_SCREEN takes the same object.
    ui::Screen s(std::move(def));
    p.ui.OPEN_SCREEN(s);
    p.ui.SHOW_FIELDS();
    p.ui.PLACE_CURSOR();
    std::optional<End> end;
    do {
        // The keys are declared anew on each pass, before the loop body adds any of its own,
        // because an own key's action may have run other screens in between.
        p.ui.ALERT_KEYS();
        p.ui.ALERT_KEYS(CTRL_ENTER);
        p.ui.ALERT_KEYS(ESC);
        end = loop();
    } while (!end);
    p.ui.CLOSE_SCREEN(s);
    // Esc therefore leaves the option off, although it was on while the window was open.
    p.opt.entry(n).SELECTED = *end == End::Completed ? 1 : 0;
    return *end;
}

// What each rule does, as independent steps.
struct Steps {
    // Several can be true at once; apply takes them in this order, with once only limiting append.
    bool set, append, once, remove, toggle, select;
};

Steps steps_of(Rule r) {
    struct Row {
        Rule rule;
        Steps steps;
    };
    static constexpr Row table[] = {
        // {set, append, once, remove, toggle, select}
        {Rule::Base, {true, false, false, false, false, true}},
        {Rule::Toggle, {false, false, false, false, true, false}},
        {Rule::OneOf, {false, true, false, false, false, true}},
        {Rule::Select, {false, false, false, false, false, true}},
        {Rule::Holds, {false, true, true, false, false, true}},
        {Rule::Lacks, {false, false, false, true, false, true}},
        {Rule::Append, {false, true, false, false, false, false}},
        {Rule::Nothing, {false, false, false, false, false, false}},
    };
    // The result is used without a check for a miss, so every Rule needs a row in the table.
    return std::find_if(std::begin(table), std::end(table),
                        [r](const Row& row) { return row.rule == r; })
        ->steps;
}

constexpr char MARKED = ui::cp::CHECK_MARK;

// Mark m (1-based) of the dialog.
char& cell(const MarkCells& marks, int m) {
    // Callers must leave out 0, the index of an item without a cell. The reference reaches the
    // dialog's stored mark, so a write lasts after the window closes.
    return *marks[static_cast<std::size_t>(m - 1)].data;
}

// The multi-choice window's groups with the mark index of each item (0 = no mark cell).
struct Marks {
    std::vector<std::vector<int>> index;

    // Numbering runs on across groups. For TECH_COM it gives 0 1 2, then 3 to 8, then 9 10, then 0
    // 0.
    explicit Marks(const MultiChoice& d) {
        int next = 0;
        for (const auto& g : d.groups) {
            auto& row = index.emplace_back();
            for (const auto& it : g.items) row.push_back(it.flags & MARK_CELL ? ++next : 0);
        }
    }
};

// FRAGMENT without the first occurrence of `letter` (unchanged when it is not there).
std::string without(const frame::OptionEntry& e, std::string_view letter) {
    std::string f = e.FRAGMENT.str();
    if (const auto at = f.find(letter); at != std::string::npos) f.erase(at, letter.size());
    return f;
}

// Carries out one choice on both the switch text and the marks; chosen counts from 0 within the
// group.
void apply(frame::OptionEntry& e, const Group& g, const std::vector<int>& marks_of_group,
           int chosen, const MarkCells& marks) {
    const Item& it = g.items[static_cast<std::size_t>(chosen)];
    const int own = marks_of_group[static_cast<std::size_t>(chosen)];
    const Steps s = steps_of(it.rule);
    auto mark = [&](int m) -> char& { return cell(marks, m); };
    if (s.set) e.FRAGMENT = it.value;
    // Holds adds its letter only when the fragment lacks it, so repeating Yes does not double the
    // r.
    if (s.append && !(s.once && e.FRAGMENT.contains(it.value)))
        e.FRAGMENT = qix::cat(e.FRAGMENT, it.value);
    if (s.remove) e.FRAGMENT = without(e, it.value);
    if (s.toggle) {
        // The mark, not the fragment, decides the direction. A Toggle item must have a mark cell,
        // since own would otherwise be 0.
        if (mark(own) != MARKED) {
            mark(own) = MARKED;
            e.FRAGMENT = qix::cat(e.FRAGMENT, it.value);
        } else {
            mark(own) = ' ';
            e.FRAGMENT = without(e, it.value);
        }
    }
    if (s.select) {
        // The whole group is blanked before the chosen item is marked, so at most one mark
        // remains, or none if that item has no cell.
        for (int m : marks_of_group)
            if (m != 0) mark(m) = ' ';
        if (own != 0) mark(own) = MARKED;
    }
}

} // namespace

ui::ScreenDef window_def(const Window& w, std::vector<ui::Element> contents) {
    return ui::framed_window({.rows = w.rows,
                              .cols = w.cols,
                              .colour = COLOUR,
                              .title = w.title,
                              .title_col = w.title_col,
                              .help = w.help,
                              .row = w.row,
                              .col = w.col},
                             std::move(contents));
}

std::vector<ui::Element> press_ctrl_enter(int row, int col) {
    // The second piece starts right after the seven characters of the first: from column 22 it
    // goes to 29.
    return {ui::Paint{row, col, PRESS_COLOUR, " Press "},
            ui::Paint{row, col + 7, PRESS_COLOUR, "CNTRL-ENTER "}};
}

ui::Element label(int row, int col, std::string_view text) {
    return ui::Paint{row, col, LABEL_COLOUR, std::string(text)};
}

// The field is as wide as the text it edits, because both come from var.
ui::Entry entry(int row, int col, qix::TextRef var, std::string_view help, int attrs) {
    ui::Entry e{row, col, ui::UNDER, BAR, var.width, var, attrs, std::string(help)};
    return e;
}

void run(frame::Program& p, const SingleChoice& d) {
    if (switched_off(p, d.entry, {})) return;
    ui::Menu menu{std::string(d.window.help), {}, {}};
    for (const auto& c : d.items)
        menu.items.push_back(ui::MenuItem{c.row, c.col, COLOUR, BAR, std::string(c.text)});
    auto& e = p.opt.entry(d.entry);
    // The placeholder makes the menu field 2, the number tested and selected in the loop.
    in_window(p, d.entry, window_def(d.window, {ui::Placeholder{}, menu}),
              [&]() -> std::optional<End> {
                  p.ui.ACCEPT_INPUT();
                  if (p.ui.LAST_KEY() == ESC) return End::Cancelled;
                  // Ctrl-Enter has nothing to accept here: the bar stays where it is.
                  if (p.ui.LAST_KEY() == CTRL_ENTER) {
                      p.ui.SELECT_FIELD(2);
                      return std::nullopt;
                  }
                  const int c = p.ui.LAST_CHOICE();
                  // Choices count from 1, and 0 means nothing was picked.
                  if (p.ui.LAST_FIELD() != 2 || c == 0) return std::nullopt;
                  e.FRAGMENT = d.items[static_cast<std::size_t>(c - 1)].switch_text;
                  return End::Completed;
              });
}

void run(frame::Program& p, const MultiChoice& d, const MarkCells& marks) {
    // Built before the switch-off test, because the clearing step needs the mark numbers too.
    const Marks index(d);
    const bool off = switched_off(p, d.entry, [&] {
        for (std::size_t g = 0; g < d.groups.size(); ++g)
            if (d.groups[g].blanked_when_off)
                for (int m : index.index[g])
                    if (m != 0) cell(marks, m) = ' ';
    });
    if (off) return;

    std::vector<ui::Element> contents{ui::Placeholder{}};
    for (std::size_t g = 0; g < d.groups.size(); ++g) {
        ui::Menu menu{std::string(d.window.help), {}, {}};
        for (std::size_t i = 0; i < d.groups[g].items.size(); ++i) {
            const Item& it = d.groups[g].items[i];
            menu.items.push_back(ui::MenuItem{it.row, it.col, COLOUR, BAR, std::string(it.text)});
            // The mark sits two columns left of its item: an item at column 17 has its mark at 15.
            // There must be at least as many cells as marked items.
            if (const int m = index.index[g][i]; m != 0)
                contents.push_back(ui::TextField{it.row, it.col - 2, COLOUR, 1,
                                                 marks[static_cast<std::size_t>(m - 1)]});
        }
        contents.push_back(std::move(menu));
    }
    for (const auto& l : d.labels) contents.push_back(l);

    auto& e = p.opt.entry(d.entry);
    in_window(p, d.entry, window_def(d.window, std::move(contents)), [&]() -> std::optional<End> {
        p.ui.ACCEPT_INPUT();
        if (p.ui.LAST_KEY() == ESC) return End::Cancelled;
        if (p.ui.LAST_KEY() == CTRL_ENTER) return End::Completed;
        const int f = p.ui.LAST_FIELD(), c = p.ui.LAST_CHOICE();
        if (f < 2 || c == 0) return std::nullopt;
        // Menus follow the placeholder in group order, and mark cells and labels do not count as
        // fields, so field 3 is group 1.
        const auto g = static_cast<std::size_t>(f - 2);
        apply(e, d.groups[g], index.index[g], c - 1, marks);
        if (d.groups[g].items[static_cast<std::size_t>(c - 1)].flags & FINISHES)
            return End::Completed;
        // Shows the marks that apply has just changed.
        p.ui.SHOW_FIELDS();
        // On to the next group; the last one keeps the bar for more letters.
        p.ui.SELECT_FIELD(std::min(f + 1, p.ui.FIELD_COUNT()));
        return std::nullopt;
    });
}

void run(frame::Program& p, const MultiChoice& d, qix::TextRef marks) {
    MarkCells cells;
    // Each cell points into the caller's text, so marks are kept there. EXT_PRINT needs a width of
    // at least eight.
    for (int i = 0; i < marks.width; ++i) cells.push_back(qix::TextRef{marks.data + i, 1});
    run(p, d, cells);
}

void run(frame::Program& p, const EntryDialog& d) {
    if (switched_off(p, d.entry, d.switch_off)) return;
    std::vector<ui::Element> contents{ui::Placeholder{}};
    for (const auto& f : d.fields) contents.push_back(f);
    // Moving past the last entry lands on this closing placeholder, which the loop takes as
    // completion.
    contents.push_back(ui::Placeholder{});

    const End end = in_window(
        p, d.entry, window_def(d.window, std::move(contents)), [&]() -> std::optional<End> {
            for (const auto& k : d.keys) p.ui.ALERT_KEYS(k.key);
            p.ui.ACCEPT_INPUT();
            const int key = p.ui.LAST_KEY();
            if (key == ESC) return End::Cancelled;
            const OwnKey* own = ui::find_key<OwnKey>(d.keys, key);
            if (own) {
                // Read before the action, which may change the current field. With two entries
                // there are four fields, so the result is held to 2 or 3.
                const int worked = std::clamp(p.ui.LAST_FIELD(), 2, p.ui.FIELD_COUNT() - 1);
                own->act();
                p.ui.SHOW_FIELDS();
                p.ui.SELECT_FIELD(own->then_field != 0 ? own->then_field : worked);
                return std::nullopt;
            }
            if (key == CTRL_ENTER) {
                // Ctrl-Enter can come in the middle of an entry, so the typed text is stored
                // before complete reads it.
                p.ui.STORE_FIELDS();
                return End::Completed;
            }
            if (p.ui.LAST_FIELD() == p.ui.FIELD_COUNT()) return End::Completed;
            return std::nullopt;
        });
    // Both callbacks are optional and run once the window is closed and SELECTED is settled.
    if (end == End::Completed) {
        if (d.complete) d.complete();
    } else if (d.esc) {
        d.esc();
    }
}

} // namespace zip::dialog
