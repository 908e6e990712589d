// The code page 437 characters the screens draw, by name.
#pragma once

namespace ui::cp {

// The system's window frame: double horizontal lines, single vertical ones.
constexpr char FRAME_TOP_LEFT = '\xD5';     // ╒
constexpr char FRAME_TOP_RIGHT = '\xB8';    // ╕
constexpr char FRAME_BOTTOM_LEFT = '\xD4';  // ╘
constexpr char FRAME_BOTTOM_RIGHT = '\xBE'; // ╛
constexpr char DOUBLE_HORIZONTAL = '\xCD';  // ═
constexpr char SINGLE_VERTICAL = '\xB3';    // │
// Separators across that frame: a double line (╞═╡) or a single one (├─┤).
constexpr char FRAME_DOUBLE_LEFT = '\xC6';  // ╞
constexpr char FRAME_DOUBLE_RIGHT = '\xB5'; // ╡
constexpr char FRAME_SINGLE_LEFT = '\xC3';  // ├
constexpr char FRAME_SINGLE_RIGHT = '\xB4'; // ┤

// Single lines all round.
constexpr char SINGLE_TOP_LEFT = '\xDA';     // ┌
constexpr char SINGLE_TOP_RIGHT = '\xBF';    // ┐
constexpr char SINGLE_BOTTOM_LEFT = '\xC0';  // └
constexpr char SINGLE_BOTTOM_RIGHT = '\xD9'; // ┘
constexpr char SINGLE_HORIZONTAL = '\xC4';   // ─

// Double lines all round, and separators across them: double (╠═╣) or single (╟─╢).
constexpr char DOUBLE_TOP_LEFT = '\xC9';     // ╔
constexpr char DOUBLE_TOP_RIGHT = '\xBB';    // ╗
constexpr char DOUBLE_BOTTOM_LEFT = '\xC8';  // ╚
constexpr char DOUBLE_BOTTOM_RIGHT = '\xBC'; // ╝
constexpr char DOUBLE_VERTICAL = '\xBA';     // ║
constexpr char DOUBLE_DOUBLE_LEFT = '\xCC';  // ╠
constexpr char DOUBLE_DOUBLE_RIGHT = '\xB9'; // ╣
constexpr char DOUBLE_SINGLE_LEFT = '\xC7';  // ╟
constexpr char DOUBLE_SINGLE_RIGHT = '\xB6'; // ╢

// Shades and blocks: the background, shadows, the command bar's mark of an untagged row.
constexpr char LIGHT_SHADE = '\xB0'; // ░
constexpr char DARK_SHADE = '\xB2';  // ▓
constexpr char FULL_BLOCK = '\xDB';  // █
constexpr char LOWER_HALF = '\xDC';  // ▄
constexpr char UPPER_HALF = '\xDF';  // ▀

// Marks: a selected option or tagged entry, and the command bar's mark of a tagged row.
constexpr char CHECK_MARK = '\xFB';     // √
constexpr char INVERSE_BULLET = '\x08'; // ◘

// The list arrows (entries lie above or below the rows shown), and the cursor keys of the
// key legends.
constexpr char ARROW_UP = '\x18';      // ↑
constexpr char ARROW_DOWN = '\x19';    // ↓
constexpr char ARROW_LEFT = '\x1B';    // ←
constexpr char ARROW_RIGHT = '\x1A';   // →
constexpr char ARROW_UP_DOWN = '\x12'; // ↕

} // namespace ui::cp
