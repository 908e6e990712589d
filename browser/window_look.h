// The look of the browser's own windows: white on blue, a double-line frame with its title
// in the top border, a black shadow on the right and below (the size holds the shadow), and
// centred unless a place is given.
#pragma once

#include "frame/ui/screen_def.h"

#include <string_view>
#include <vector>

namespace browser {

constexpr int WINDOW_COLOUR = 0x1F;
constexpr int BAR_COLOUR = 0x30;
constexpr int LABEL_COLOUR = 0x1E;

struct Popup {
    int rows, cols;
    std::string_view title = {};
    int title_col = 0;
    std::string_view help = {};
    int row = 0, col = 0; // 0: centred
};

ui::ScreenDef popup_window(const Popup& w, std::vector<ui::Element> contents);

} // namespace browser
