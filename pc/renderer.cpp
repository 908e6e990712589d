/*
 * Each frame compares every cell's look with sent_, the record of what the terminal shows, and
 * sends the differences. Cursor place, colours and cursor shape are remembered too, so that only
 * changes cost bytes. Whatever disturbs the terminal behind this record must go through resize,
 * repaint or forget, or later frames will skip cells that are wrong on the terminal.
 */
#include "pc/renderer.h"

#include "pc/code_page.h"
#include "pc/escapes.h"
#include "pc/palette.h"

namespace pc {
namespace {

// Unchanged cells between two changed ones on a row are sent again when that is shorter than
// moving the cursor over them.
constexpr int MAX_GAP = 4;

// Rows and columns count from 1: (1, 1) is 0 and (2, 1) is 80.
int index(int row, int col) {
    return (row - 1) * COLS + (col - 1);
}

} // namespace

void Renderer::resize(int rows, int cols) {
    term_rows_ = rows;
    term_cols_ = cols;
    notice_shown_ = false;
    repaint();
}

void Renderer::repaint() {
    clear_first_ = true;
    for (Sent& s : sent_) s.known = Known::MUST_SEND;
}

void Renderer::forget(TextScreen& screen) {
    // Unlike repaint, this asks for no clearing. The screen's own drawn marks are reset with it,
    // since needs_sending goes by them for UNKNOWN cells.
    for (Sent& s : sent_) s.known = Known::UNKNOWN;
    screen.forget_drawn();
    forget_terminal_state();
}

void Renderer::forget_terminal_state() {
    row_ = col_ = 0;
    fg_ = bg_ = -1;
    cursor_visible_ = cursor_shape_ = -1;
}

Renderer::Look Renderer::look_of(Cell c, bool blink_on) const {
    Look look{c.ch, static_cast<std::uint8_t>(c.attr & 0x0F),
              static_cast<std::uint8_t>((c.attr >> 4) & (caps_.blink_as_bright ? 0x0F : 0x07))};
    // The off phase is shown by painting the character in its background colour; in monochrome the
    // equal colours then yield HIDDEN and a space.
    if (blinks(c.attr) && !caps_.blink_as_bright && !blink_on) look.fg = look.bg;
    if (caps_.monochrome) {
        const int mono = monochrome_look(look.fg, look.bg);
        if (mono & mono::HIDDEN) look.ch = ' ';
        // From here on fg carries the mono attribute bits, not a colour, and set_colours hands it
        // to sgr_monochrome.
        look.fg = static_cast<std::uint8_t>(mono & ~mono::HIDDEN);
        look.bg = 0;
    }
    return look;
}

bool Renderer::needs_sending(const TextScreen& screen, int row, int col, Look look) const {
    const Sent& s = sent_[index(row, col)];
    switch (s.known) {
    case Known::SENT:
        return s.look != look;
    case Known::MUST_SEND:
        return true;
    case Known::UNKNOWN:
        return screen.drawn(row, col);
    }
    return true;
}

std::string Renderer::frame(const TextScreen& screen, bool blink_on) {
    std::string out;
    if (!fits()) {
        notice(out);
        return out;
    }
    if (clear_first_) {
        out += esc::COLOURS_RESET;
        out += esc::CLEAR_SCREEN;
        // The reset and the clearing make the remembered colours and cursor place worthless, so
        // the next cell sends both in full.
        forget_terminal_state();
        clear_first_ = false;
    }
    shows_blinking_ = false;
    for (int row = 1; row <= ROWS; ++row) {
        int last_sent = 0;
        for (int col = 1; col <= COLS; ++col) {
            const Cell cell = screen.get(row, col);
            shows_blinking_ = shows_blinking_ || (blinks(cell.attr) && !caps_.blink_as_bright);
            const Look look = look_of(cell, blink_on);
            if (!needs_sending(screen, row, col, look)) continue;
            // Resend a short gap of known cells rather than move over it.
            const int gap_from = last_sent + 1;
            // With columns 10 and 13 changed, 11 and 12 are sent again and no cursor move is
            // needed. last_sent is 0 until something has been sent on this row, which rules out a
            // gap before the first change.
            bool gap_known =
                last_sent > 0 && col - gap_from <= MAX_GAP && row_ == row && col_ == gap_from;
            // A cell that is UNKNOWN may show a child's output, which resending would overwrite;
            // one such cell makes the cursor move instead.
            for (int g = gap_from; gap_known && g < col; ++g)
                gap_known = sent_[index(row, g)].known == Known::SENT;
            for (int g = gap_from; gap_known && g < col; ++g)
                send_cell(out, row, g, sent_[index(row, g)].look);
            send_cell(out, row, col, look);
            last_sent = col;
        }
    }
    // Comes last, because sending cells drags the cursor along.
    place_cursor(out, screen.cursor());
    return out;
}

void Renderer::send_cell(std::string& out, int row, int col, Look look) {
    move_to(out, row, col);
    set_colours(out, look.fg, look.bg);
    if (caps_.utf8)
        append_utf8(out, cp437_to_unicode(look.ch));
    else
        out += cp437_to_ascii(look.ch);
    sent_[index(row, col)] = {look, Known::SENT};
    // With autowrap off the cursor stays in the last column: its place is then not worth
    // relying on.
    col_ = col < COLS ? col + 1 : 0;
}

void Renderer::move_to(std::string& out, int row, int col) {
    if (row == row_ && col == col_) return;
    // col_ is 0 after a cell in the last column, which forces a full move even within the row.
    const bool along = row == row_ && col_ != 0 && caps_.column_moves;
    out += along ? esc::to_column(col) : esc::move_to(row, col);
    row_ = row;
    col_ = col;
}

void Renderer::set_colours(std::string& out, int fg, int bg) {
    if (fg == fg_ && bg == bg_) return;
    std::string params;
    if (caps_.monochrome) {
        // Holds the complete attribute set, starting with a reset, so bg, which look_of keeps at
        // 0, needs nothing of its own.
        params = sgr_monochrome(fg);
    } else {
        // Only the changed half is sent; after forget_terminal_state both are -1 and both go out.
        if (fg != fg_) params = sgr_colour(caps_.palette, fg, false);
        if (bg != bg_) params += (params.empty() ? "" : ";") + sgr_colour(caps_.palette, bg, true);
    }
    out += esc::colours(params);
    fg_ = fg;
    bg_ = bg;
}

void Renderer::place_cursor(std::string& out, const Cursor& cursor) {
    const bool visible = cursor.visible && TextScreen::inside(cursor.row, cursor.col);
    if (visible) {
        move_to(out, cursor.row, cursor.col);
        const int shape = cursor.insert_shape ? 1 : 3; // blinking block, blinking underline
        if (caps_.cursor_shapes() && shape != cursor_shape_) {
            out += cursor.insert_shape ? caps_.block_cursor : caps_.underline_cursor;
            changed_cursor_shape_ = true;
        }
        cursor_shape_ = shape;
    }
    // The remembered state is -1 when unknown, which equals neither 0 nor 1, so show or hide is
    // then sent in any case.
    if (static_cast<int>(visible) != cursor_visible_)
        out += visible ? caps_.cursor_show : caps_.cursor_hide;
    cursor_visible_ = visible;
}

void Renderer::notice(std::string& out) {
    if (notice_shown_) return;
    out += std::string(esc::COLOURS_RESET) + esc::CLEAR_SCREEN + esc::CURSOR_HOME +
           caps_.cursor_hide + "needs 80x25, now " + std::to_string(term_cols_) + "x" +
           std::to_string(term_rows_) + "; Ctrl-C quits";
    notice_shown_ = true;
    // Marks everything for sending, so the first frame after the terminal has grown enough wipes
    // the notice. resize clears notice_shown_, so each new size is reported.
    repaint();
    forget_terminal_state();
}

} // namespace pc
