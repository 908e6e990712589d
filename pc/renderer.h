// Cells in, bytes out: brings the terminal from what was last sent to the screen as it is now,
// sending only the cells that changed, in one string per frame.
#pragma once

#include "pc/terminal_caps.h"
#include "pc/text_screen.h"

#include <array>
#include <cstdint>
#include <string>

namespace pc {

class Renderer {
  public:
    explicit Renderer(const TerminalCaps& caps) : caps_(caps) {}

    // The terminal's size: every change repaints everything; below 80x25 a notice stands in for
    // the screen until it is large enough.
    void resize(int rows, int cols);
    // Whether the terminal holds the whole screen (else the notice stands, which says that
    // Ctrl-C quits).
    bool fits() const { return term_rows_ >= ROWS && term_cols_ >= COLS; }
    // The next frame clears the terminal and sends every cell.
    void repaint();
    // What the terminal shows is unknown (a child process wrote over it): from now on only the
    // cells the program draws are sent, and the child's output stays visible around them.
    void forget(TextScreen& screen);

    // The bytes for one frame; blink_on is the phase of the blinking cells.
    std::string frame(const TextScreen& screen, bool blink_on);
    // Whether the screen last sent has blinking cells, so that the caller sends a frame at
    // every change of phase.
    bool shows_blinking() const { return shows_blinking_; }
    // Whether a frame has set the cursor's shape, which the terminal's reset then undoes.
    bool changed_cursor_shape() const { return changed_cursor_shape_; }

  private:
    // A cell as it appears: character and the colours actually shown.
    struct Look {
        std::uint8_t ch = 0;
        std::uint8_t fg = 0;
        std::uint8_t bg = 0;
        friend bool operator==(const Look&, const Look&) = default;
    };
    enum class Known : std::uint8_t {
        SENT,      // the terminal shows look_
        MUST_SEND, // cleared: send whatever the screen holds
        UNKNOWN,   // written over by a child: send only when the program draws it
    };
    struct Sent {
        Look look;
        Known known = Known::MUST_SEND;
    };

    Look look_of(Cell c, bool blink_on) const;
    bool needs_sending(const TextScreen& screen, int row, int col, Look look) const;
    void send_cell(std::string& out, int row, int col, Look look);
    void move_to(std::string& out, int row, int col);
    void set_colours(std::string& out, int fg, int bg);
    void place_cursor(std::string& out, const Cursor& cursor);
    void notice(std::string& out);
    void forget_terminal_state();

    TerminalCaps caps_;
    std::array<Sent, ROWS * COLS> sent_{};
    bool clear_first_ = true;
    bool shows_blinking_ = false;
    bool changed_cursor_shape_ = false;
    int term_rows_ = ROWS;
    int term_cols_ = COLS;
    bool notice_shown_ = false;
    // What the terminal is set to; 0 or -1 when not known.
    int row_ = 0;
    int col_ = 0;
    int fg_ = -1;
    int bg_ = -1;
    int cursor_visible_ = -1;
    int cursor_shape_ = -1;
};

} // namespace pc
