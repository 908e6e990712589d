// A headless console and an engine on it, and the small screens the engine tests share.
#pragma once

#include "frame/ui/look.h"
#include "frame/ui/ui.h"
#include "pc/headless_console.h"
#include "pc/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

namespace key = pc::key;

// A headless console that keeps the screen as it stood at every wait for a key.
struct WatchedConsole : pc::HeadlessConsole {
    std::vector<pc::TextScreen> seen;
    std::string text(std::size_t wait, int row, int col, int len) const {
        std::string out;
        for (int c = col; c < col + len; ++c)
            out += static_cast<char>(seen.at(wait).get(row, c).ch);
        return out;
    }

  protected:
    pc::KeyEvent device_key(bool wait) override {
        if (wait) seen.push_back(screen());
        return HeadlessConsole::device_key(wait);
    }
};

struct UiTest : ::testing::Test {
    pc::HeadlessConsole con;
    ui::Ui ui{con};

    std::string text(int row, int col, int len) const { return con.text(row, col, len); }
    std::uint8_t attr(int row, int col) const { return con.attr(row, col); }
};

// A framed dialog window of 3F with a shadow, at a given place.
inline ui::ScreenDef dialog(int rows, int cols, int row, int col, std::string_view title = {}) {
    ui::ScreenDef d;
    d.rows = rows + 1;
    d.cols = cols + 1;
    d.row = row;
    d.col = col;
    d.colour = 0x3F;
    d.elements.push_back(ui::Fill{2, 2, rows - 2, cols - 2, 0x3F});
    ui::append(d.elements, ui::frame_box(1, 1, rows, cols, 0x3F, title, title.empty() ? 0 : 3));
    ui::append(d.elements, ui::shadow(1, 1, rows, cols, ui::cp::FULL_BLOCK));
    return d;
}

// An entry of the system's usual kind: window colour until edited, then 0x30.
inline ui::Entry entry(int row, int col, qix::TextRef var, int attrs = 0, std::string help = {}) {
    return ui::Entry{row, col, ui::UNDER, 0x30, var.width, var, attrs, std::move(help)};
}

inline ui::MenuItem item(int row, int col, std::string text, std::string help = {}) {
    return ui::MenuItem{row, col, 0x1F, 0x30, std::move(text), std::move(help)};
}

} // namespace uitest
