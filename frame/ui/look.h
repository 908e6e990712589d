// The look of the system's windows as element lists: frames with double horizontal and
// single vertical lines, a title over skipped cells, and black shadows.
#pragma once

#include "frame/ui/paint_text.h"
#include "frame/ui/screen_def.h"

#include <string_view>
#include <vector>

namespace ui {

// The colours of the system's windows.
namespace colour {
constexpr int WINDOW = 0x1F;      // white on blue
constexpr int PROMPT = 0x1E;      // yellow on blue
constexpr int BAR = 0x30;         // black on cyan: the selection bar and a field being edited
constexpr int SHADOW = 0x00;      // black cells
constexpr int BACKGROUND = 0x01;  // the shaded screen under every window
constexpr int LEGEND_KEY = 0x0D;  // key names in a key legend
constexpr int LEGEND_WORD = 0x0F; // their meanings, and the rest of the legend's row
} // namespace colour

// A frame on rows [row, row+rows) and columns [col, col+cols), the title painted at
// title_col of the top line (with the cells under it skipped in the border). With bottom
// false the sides run to the last row and no bottom border is drawn.
inline std::vector<Element> frame_box(int row, int col, int rows, int cols, int colour,
                                      std::string_view title = {}, int title_col = 0,
                                      bool bottom = true, int title_colour = UNDER) {
    std::vector<Element> out;
    const int inner = cols - 2;
    std::string top(1, cp::FRAME_TOP_LEFT);
    if (title.empty()) {
        top += rep(cp::DOUBLE_HORIZONTAL, inner);
    } else {
        const int before = title_col - col - 1;
        const int after = inner - before - static_cast<int>(title.size());
        top += rep(cp::DOUBLE_HORIZONTAL, before) + skip(static_cast<int>(title.size())) +
               rep(cp::DOUBLE_HORIZONTAL, after);
    }
    top += cp::FRAME_TOP_RIGHT;
    out.push_back(Paint{row, col, colour, top});
    const int side_rows = bottom ? rows - 2 : rows - 1;
    const std::string side =
        std::string(1, cp::SINGLE_VERTICAL) + skip(inner) + std::string(1, cp::SINGLE_VERTICAL);
    if (side_rows > 0) out.push_back(Paint{row + 1, col, colour, side, side_rows});
    if (bottom) {
        out.push_back(Paint{row + rows - 1, col, colour,
                            std::string(1, cp::FRAME_BOTTOM_LEFT) +
                                rep(cp::DOUBLE_HORIZONTAL, inner) +
                                std::string(1, cp::FRAME_BOTTOM_RIGHT)});
    }
    if (!title.empty())
        out.push_back(Paint{row, title_col, title_colour == UNDER ? colour : title_colour,
                            std::string(title)});
    return out;
}

// A shadow right of and below a box at (row, col) of rows x cols: one column to the right
// from the box's second row down, one row below from its third column to its right edge + 1.
inline std::vector<Element> shadow(int row, int col, int rows, int cols, char ch) {
    return {Paint{row + 1, col + cols, colour::SHADOW, std::string(1, ch), rows - 1},
            Paint{row + rows, col + 2, colour::SHADOW, rep(ch, cols - 1)}};
}

// Appends b's elements to a.
inline void append(std::vector<Element>& a, std::vector<Element> b) {
    a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
}

// A window in the system's look: the interior in its colour, the frame with its title in the
// top border, and a shadow on the right and below. The size holds the shadow, so the frame is
// one row and one column smaller.
//     ui::framed_window({.rows = 4, .cols = 28, .colour = ui::colour::WINDOW,
//                        .help = "JUMP", .centred = true},
//                       {ui::Paint{2, 3, ui::colour::WINDOW, "Jump to..."}, ...});
struct FramedWindow {
    int rows, cols;
    int colour;
    std::string_view title = {};
    int title_col = 0;
    int title_colour = UNDER; // UNDER: the frame's
    std::string_view help = {};
    int row = 0, col = 0; // 0: beside the field last worked (placement.h)
    bool centred = false;
    char shadow = cp::FULL_BLOCK;
};

inline ScreenDef framed_window(const FramedWindow& w, std::vector<Element> contents) {
    ScreenDef d{.kind = Kind::Window,
                .colour = w.colour,
                .rows = w.rows,
                .cols = w.cols,
                .row = w.row,
                .col = w.col,
                .centred = w.centred,
                .help = std::string(w.help)};
    const int rows = w.rows - 1, cols = w.cols - 1;
    d.elements.push_back(Fill{1, 1, rows, cols, w.colour});
    append(d.elements,
           frame_box(1, 1, rows, cols, w.colour, w.title, w.title_col, true, w.title_colour));
    append(d.elements, shadow(1, 1, rows, cols, w.shadow));
    append(d.elements, std::move(contents));
    return d;
}

} // namespace ui
