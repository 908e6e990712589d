#include "zip/zip_menu_screen.h"

#include "frame/ui/look.h"
#include "zip/zip_menu_lines.h"

#include <string>

namespace zip {

namespace {

constexpr int WINDOW = 0x1F;
constexpr int DISPLAY = 0x1E;
constexpr int BAR = 0x30;
constexpr int LEGEND_WORD = 0x0F;
constexpr int LEGEND_KEY = 0x0D;
constexpr int LEGEND_DIR = 0x0C;

struct LegendPiece {
    int col;
    int colour;
    std::string_view text;
};

constexpr std::string_view ARROWS = "\x1B\x12\x1A"; // ← ↕ →

constexpr LegendPiece LEGEND[] = {
    {1, LEGEND_KEY, ARROWS},       {4, LEGEND_WORD, " Move "},  {11, LEGEND_KEY, "Enter"},
    {16, LEGEND_WORD, " Select "}, {25, LEGEND_KEY, "Esc"},     {28, LEGEND_WORD, " Back "},
    {35, LEGEND_KEY, "F1"},        {37, LEGEND_WORD, " Help "}, {44, LEGEND_KEY, "F2"},
    {46, LEGEND_WORD, " Clear"},   {54, LEGEND_KEY, "!"},       {55, LEGEND_WORD, " Auth  "},
    {62, LEGEND_KEY, "F3"},        {65, LEGEND_DIR, "Dir"},     {70, LEGEND_KEY, "F10"},
    {73, LEGEND_WORD, " Process"},
};

// Line i (1-based, menu order) sits in row 8 + (i - 1) / 2, left column 8 or right 45.
int line_row(int i) {
    return 8 + (i - 1) / 2;
}
int line_col(int i) {
    return i % 2 == 1 ? 8 : 45;
}
// Entries count down the left column (1-13), then down the right (14-26).
int mark_row(int entry) {
    return 7 + (entry - 1) % 13 + 1;
}
int mark_col(int entry) {
    return entry <= 13 ? 6 : 43;
}

} // namespace

ui::ScreenDef zip_menu_screen(frame::Program& p) {
    ui::ScreenDef d;
    d.kind = ui::Kind::Window;
    d.rows = 24;
    d.cols = 80;
    d.row = 2;
    d.col = 1;
    auto& el = d.elements;

    el.push_back(ui::Fill{2, 5, 2, 72, WINDOW});
    ui::append(el, ui::frame_box(1, 4, 4, 74, WINDOW, " Zip Command Line ", 32));
    el.push_back(ui::TextField{2, 6, DISPLAY, 70, p.opt.CMD_SHOW1.ref()});
    el.push_back(ui::TextField{3, 6, DISPLAY, 50, qix::TextRef{p.opt.CMD_SHOW2.ref().data, 50}});

    el.push_back(ui::Fill{8, 5, 13, 72, WINDOW});
    ui::append(el, ui::frame_box(7, 4, 14, 74, WINDOW, " Zip Option Menu ", 33, false));
    for (int n = 1; n <= ZIP_OPTION_LINES; ++n)
        el.push_back(ui::TextField{mark_row(n), mark_col(n), WINDOW, 1,
                                   qix::TextRef{&p.opt.MARK[static_cast<std::size_t>(n)], 1}});

    el.push_back(ui::Placeholder{});
    ui::Menu menu;
    for (int i = 1; i <= ZIP_OPTION_LINES; ++i)
        menu.items.push_back(
            ui::MenuItem{line_row(i), line_col(i), WINDOW, BAR,
                         std::string(ZIP_LINES[static_cast<std::size_t>(i - 1)].text)});
    el.push_back(std::move(menu));

    el.push_back(ui::Fill{24, 1, 1, 80, LEGEND_WORD});
    for (const auto& piece : LEGEND)
        el.push_back(ui::Paint{24, piece.col, piece.colour, std::string(piece.text)});

    const std::string block(1, ui::cp::FULL_BLOCK);
    el.push_back(ui::Paint{2, 78, 0x00, block, 3});
    el.push_back(ui::Paint{8, 78, 0x00, block, 14});
    el.push_back(ui::Paint{5, 6, 0x00, ui::rep(ui::cp::FULL_BLOCK, 73), 2});
    return d;
}

} // namespace zip
