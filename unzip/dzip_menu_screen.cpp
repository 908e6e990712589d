#include "unzip/dzip_menu_screen.h"

#include "frame/ui/look.h"
#include "unzip/dzip_option_lines.h"

namespace unzip {

namespace {

constexpr int WINDOW = 0x1F;
constexpr int SHOWN_COMMAND = 0x1E;
constexpr int BAR = 0x30;
constexpr int SHADE = 0x01;
constexpr int LEGEND = 0x0F;
constexpr int KEY_NAME = 0x0D;
constexpr int BROWSER_WORD = 0x0C;

// The legend of row 24: key names, their meanings in the row's colour, "Director" set apart.
struct LegendPiece {
    int col;
    int colour;
    std::string_view text;
};
constexpr LegendPiece LEGEND_PIECES[] = {
    {2, KEY_NAME, "\x1B\x12\x1A"}, {6, LEGEND, "Move"},     {12, KEY_NAME, "Enter"},
    {18, LEGEND, "Select"},        {26, KEY_NAME, "Esc"},   {30, LEGEND, "Back"},
    {36, KEY_NAME, "F1"},          {39, LEGEND, "Help"},    {45, KEY_NAME, "F2"},
    {48, LEGEND, "Clear"},         {55, KEY_NAME, "F3"},    {58, BROWSER_WORD, "Director"},
    {68, KEY_NAME, "F10"},         {72, LEGEND, "Process"},
};

std::vector<ui::Element> command_frame(frame::Program& p) {
    std::vector<ui::Element> out = ui::frame_box(1, 4, 4, 74, WINDOW, " Unzip Command Line ", 31);
    out.push_back(ui::Fill{2, 5, 2, 72, WINDOW});
    out.push_back(ui::TextField{2, 6, SHOWN_COMMAND, 70, p.opt.CMD_SHOW1.ref()});
    out.push_back(ui::TextField{3, 6, SHOWN_COMMAND, 70, p.opt.CMD_SHOW2.ref()});
    return out;
}

// One menu field; the engine keeps the bar on the line last worked.
std::vector<ui::Element> option_frame(frame::Program& p) {
    std::vector<ui::Element> out =
        ui::frame_box(8, 4, 10, 74, WINDOW, " Unzip Option Menu ", 32, false);
    out.push_back(ui::Fill{9, 5, 9, 72, WINDOW});
    ui::Menu menu;
    for (const zip::OptionLine& line : DZIP_LINES) {
        const LinePlace at = line_place(line.entry);
        menu.items.push_back(
            ui::MenuItem{at.row, at.text_col, WINDOW, BAR, std::string(line.text)});
        out.push_back(
            ui::TextField{at.row, at.mark_col, WINDOW, 1,
                          qix::TextRef{&p.opt.MARK[static_cast<std::size_t>(line.entry)], 1}});
    }
    out.push_back(std::move(menu));
    return out;
}

// The shadows, the shaded block under the option frame and the key legend.
std::vector<ui::Element> surroundings() {
    const char block = ui::cp::FULL_BLOCK;
    std::vector<ui::Element> out{
        ui::Paint{2, 78, 0x00, std::string(1, block), 3},
        ui::Paint{9, 78, 0x00, std::string(1, block), 10},
        ui::Paint{5, 6, 0x00, ui::rep(block, 73), 2},
        ui::Paint{20, 17, SHADE, ui::rep(ui::cp::LIGHT_SHADE, 48), 2},
        ui::Fill{24, 1, 1, 80, LEGEND},
    };
    for (const LegendPiece& piece : LEGEND_PIECES)
        out.push_back(ui::Paint{24, piece.col, piece.colour, std::string(piece.text)});
    return out;
}

} // namespace

ui::ScreenDef dzip_menu_screen(frame::Program& p) {
    ui::ScreenDef def;
    def.rows = 24;
    def.cols = 80;
    def.row = 2;
    def.col = 1;
    ui::append(def.elements, command_frame(p));
    ui::append(def.elements, option_frame(p));
    ui::append(def.elements, surroundings());
    return def;
}

} // namespace unzip
