// Key codes as the screen layer reports them: printable keys give their code page 437 code.
#pragma once

namespace pc::key {

constexpr int ESC = 256;
constexpr int ENTER = 257;
constexpr int BACKSPACE = 258;
constexpr int TAB = 259;
constexpr int HOME = 261;
constexpr int UP = 262;
constexpr int PGUP = 263;
constexpr int LEFT = 265;
constexpr int RIGHT = 266;
constexpr int END = 268;
constexpr int DOWN = 269;
constexpr int PGDN = 270;
constexpr int INS = 271;
constexpr int DEL = 272;
constexpr int SHIFT_TAB = 276;
constexpr int CTRL_ENTER = 280;
constexpr int CTRL_HOME = 283;
constexpr int CTRL_PGUP = 284;
constexpr int CTRL_LEFT = 285;
constexpr int CTRL_RIGHT = 286;
constexpr int CTRL_END = 287;
constexpr int CTRL_PGDN = 288;
constexpr int F1 = 2049;
constexpr int F2 = 2050;
constexpr int F3 = 2051;
constexpr int F4 = 2052;
constexpr int F5 = 2053;
constexpr int F6 = 2054;
constexpr int F7 = 2055;
constexpr int F8 = 2056;
constexpr int F9 = 2057;
constexpr int F10 = 2058;
constexpr int SHIFT_F1 = 3585;
constexpr int CTRL_F1 = 2561;
constexpr int ALT_F1 = 3073;

// F-keys with modifiers follow the same steps: Shift +1536, Ctrl +512, Alt +1024 from F1..F10.
constexpr int fkey(int n) {
    return F1 + n - 1;
}
constexpr int CTRL_FKEY = CTRL_F1 - F1;
constexpr int ALT_FKEY = ALT_F1 - F1;
constexpr int SHIFT_FKEY = SHIFT_F1 - F1;

} // namespace pc::key
