/*
 * Loops over console.wait_text, turning each key into a fixed-width line and redrawing the list of
 * recent lines below a fixed heading. The newest line is highlighted, and two Esc keys in a row
 * end the loop.
 */
#include "pc/key_tester.h"

#include "pc/key_codes.h"
#include "pc/key_names.h"

#include <deque>
#include <string>

namespace pc {
namespace {

constexpr std::uint8_t TITLE_COLOUR = 0x1F;
constexpr std::uint8_t TEXT_COLOUR = 0x07;
constexpr std::uint8_t KEY_COLOUR = 0x0F;
constexpr int FIRST_ROW = 4;
constexpr int LAST_ROW = 23;

std::string padded(std::string s, std::size_t width) {
    // Longer text is cut to the width as well, so every line is 20 + 8 + 6 = 34 characters and
    // fully covers the one it replaces when the list scrolls.
    s.resize(width, ' ');
    return s;
}

void draw_frame(TextScreen& s) {
    s.clear({' ', TEXT_COLOUR});
    s.write(1, 1, padded(" Key tester", COLS), TITLE_COLOUR);
    s.write(2, 2, "Press keys to see their names and codes. Esc twice ends.", TEXT_COLOUR);
    s.write(25, 2, "Ctrl-Enter needs the kitty keyboard protocol or modifyOtherKeys; Ctrl-J",
            TEXT_COLOUR);
    s.write(25, 74, "also.", TEXT_COLOUR);
    s.cursor().visible = false;
}

// A pasted character is marked: no screen but an entry field takes it.
std::string line_for(KeyEvent key) {
    return padded(key_name(key.code), 20) + padded(std::to_string(key.code), 8) +
           padded(key.pasted ? "pasted" : "", 6);
}

} // namespace

void run_key_tester(Console& console) {
    TextScreen& s = console.screen();
    draw_frame(s);
    std::deque<std::string> lines;
    bool esc_before = false;
    for (;;) {
        const KeyEvent key = console.wait_text();
        lines.push_back(line_for(key));
        // Rows 4 to 23 hold 20 lines; the 21st pushes the oldest out.
        if (lines.size() > static_cast<std::size_t>(LAST_ROW - FIRST_ROW + 1)) lines.pop_front();
        for (std::size_t i = 0; i < lines.size(); ++i)
            s.write(FIRST_ROW + static_cast<int>(i), 4, lines[i],
                    i + 1 == lines.size() ? KEY_COLOUR : TEXT_COLOUR);
        // Tested after drawing, so the closing Esc is listed too.
        if (key.code == key::ESC && esc_before) break;
        esc_before = key.code == key::ESC;
    }
    console.present();
}

} // namespace pc
