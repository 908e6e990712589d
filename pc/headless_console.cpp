#include "pc/headless_console.h"

namespace pc {

std::string HeadlessConsole::text(int row, int col, int len) const {
    std::string out;
    // Stops at the last column: col 78 with len 10 gives three characters.
    for (int c = col; c < col + len && c <= COLS; ++c) out.push_back(static_cast<char>(ch(row, c)));
    return out;
}

KeyEvent HeadlessConsole::device_key(bool wait) {
    if (!script_.empty() && script_.front().code == NOT_YET) {
        if (!wait) return {};
        script_.pop_front();
    }
    if (script_.empty()) {
        if (!wait) return {};
        throw OutOfKeys("the test ran out of scripted keys: the screen waited for another key");
    }
    const KeyEvent k = script_.front();
    script_.pop_front();
    return k;
}

} // namespace pc
