/*
 * Builds the screen definition both option menus open, by appending frames, fields, legend and
 * shadows to one element list. The command lines and marks refer to the program's option state, so
 * SHOW_FIELDS can show what COMPOSE_COMMAND wrote without a new window, and that state has to
 * outlive the definition.
 */
#include "zip/menu/menu_window.h"

#include "frame/ui/look.h"

#include <string>

namespace zip {

namespace {

using ui::colour::BAR;
using ui::colour::SHADOW;
using ui::colour::WINDOW;
constexpr int SHOWN_COMMAND = ui::colour::PROMPT;
constexpr int LEFT_COL = 8;
constexpr int MARK_BEFORE = 2;

void command_frame(std::vector<ui::Element>& el, frame::Program& p, const MenuLayout& m) {
    el.push_back(ui::Fill{2, 5, 2, 72, WINDOW});
    ui::append(el, ui::frame_box(1, 4, 4, 74, WINDOW, m.command_title, m.command_title_col));
    // The 70 columns match the slice cut_display_lines puts in CMD_SHOW1; up to 50 further
    // characters go to CMD_SHOW2 on the next row.
    el.push_back(ui::TextField{2, 6, SHOWN_COMMAND, 70, p.opt.CMD_SHOW1.ref()});
    el.push_back(ui::TextField{3, 6, SHOWN_COMMAND, m.show2_width, p.opt.CMD_SHOW2.ref()});
}

struct LinePlace {
    int row, col;
};

// Entries count from 1. With option_top 6 and left_lines 13, entry 13 gives row 19 in column 8 and
// entry 14 gives row 7 in right_col.
LinePlace place_of(const MenuLayout& m, int entry) {
    return entry <= m.left_lines ? LinePlace{m.option_top + entry, LEFT_COL}
                                 : LinePlace{m.option_top + entry - m.left_lines, m.right_col};
}

void option_frame(std::vector<ui::Element>& el, frame::Program& p, const MenuLayout& m,
                  std::span<const OptionLine> lines) {
    el.push_back(ui::Fill{m.option_top + 1, 5, m.left_lines, 72, WINDOW});
    ui::append(el, ui::frame_box(m.option_top, 4, m.left_lines + 1, 74, WINDOW, m.option_title,
                                 m.option_title_col, false));
    ui::Menu menu;
    menu.help = std::string(m.help);
    // Items keep the order of lines, because work_pass uses LAST_CHOICE as a 1-based index into
    // that table; the mark goes by entry number instead.
    for (const OptionLine& line : lines) {
        const LinePlace at = place_of(m, line.entry);
        el.push_back(
            ui::TextField{at.row, at.col - MARK_BEFORE, WINDOW, 1,
                          qix::TextRef{&p.opt.MARK[static_cast<std::size_t>(line.entry)], 1}});
        menu.items.push_back(ui::MenuItem{at.row, at.col, WINDOW, BAR, std::string(line.text)});
    }
    // Has to stay just ahead of the menu: OPTION_LINES_FIELD counts on the menu being field 2.
    el.push_back(ui::Placeholder{});
    el.push_back(std::move(menu));
}

void legend(std::vector<ui::Element>& el, const MenuLayout& m) {
    el.push_back(ui::Fill{24, 1, 1, 80, LEGEND_WORD});
    for (const LegendPiece& piece : m.legend)
        el.push_back(ui::Paint{24, piece.col, piece.colour, std::string(piece.text)});
}

// Right of both frames down to one row below the option frame's last side row, and two rows
// under the command-line frame.
void shadows(std::vector<ui::Element>& el, const MenuLayout& m) {
    const std::string block(1, ui::cp::FULL_BLOCK);
    el.push_back(ui::Paint{2, 78, SHADOW, block, 3});
    el.push_back(ui::Paint{m.option_top + 1, 78, SHADOW, block, m.left_lines + 1});
    // Columns 6 to 78, so it starts two columns in from the frame's left edge and meets the side
    // shadow at column 78.
    el.push_back(ui::Paint{5, 6, SHADOW, ui::rep(ui::cp::FULL_BLOCK, 73), 2});
}

} // namespace

ui::ScreenDef option_menu_window(frame::Program& p, const MenuLayout& layout,
                                 std::span<const OptionLine> lines) {
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.rows = 24;
    d.cols = 80;
    d.row = 2;
    d.col = 1;
    command_frame(d.elements, p, layout);
    option_frame(d.elements, p, layout, lines);
    legend(d.elements, layout);
    shadows(d.elements, layout);
    return d;
}

} // namespace zip
