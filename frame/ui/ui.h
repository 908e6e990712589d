// The user-interface layer: opens screen definitions, draws their elements and runs their
// input. Procedures own their screens and call these operations around ACCEPT_INPUT.
#pragma once

#include "frame/ui/screen_def.h"
#include "pc/console.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Ui;

// An opened (or openable) instance of a definition; the engine keeps its placement and,
// for a window, the cells it covers.
class Screen {
  public:
    explicit Screen(ScreenDef def);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    const ScreenDef& def() const { return def_; }
    ScreenDef& def() { return def_; }
    int top() const { return top_; } // screen position of the top-left corner, once opened
    int left() const { return left_; }

  private:
    friend class Ui;
    friend struct ScreenAccess;
    ScreenDef def_;
    int top_ = 1, left_ = 1, rows_ = 25, cols_ = 80;
    std::vector<pc::Cell> saved_;
    std::vector<std::uint8_t> under_; // colours under the screen when it was opened
    bool open_ = false;
    int selected_ = 1;          // the input field ACCEPT_INPUT starts with
    std::vector<int> bar_;      // per input field: the menu item under the bar, 0-based
    std::optional<int> colour_; // the screen's own colour, SET_COLOUR's while it was set
    Ui* ui_ = nullptr;          // the engine it is open on: closed there when destroyed
};

// Reads the help file: given the name from SET_HELP_FILE, returns its bytes, or nullopt when
// it cannot be opened as named nor in the directories of PATH. Files come through the DOS
// layer, so without a reader no help file can be opened.
using HelpFileReader = std::function<std::optional<std::string>(const std::string& name)>;

class Ui {
  public:
    explicit Ui(pc::Console& console);
    ~Ui();

    pc::Console& console() { return console_; }
    pc::TextScreen& cells() { return console_.screen(); }
    void set_help_reader(HelpFileReader reader) { help_reader_ = std::move(reader); }

    void OPEN_SCREEN(Screen& s);
    void CLOSE_SCREEN(Screen& s);
    // Field ranges are input-field numbers; with no range, every field of the current screen
    // (text and picture fields included).
    void SHOW_FIELDS(int first = 0, int last = 0);
    void STORE_FIELDS(int first = 0, int last = 0);
    void CLEAR_FIELDS(int first = 0, int last = 0);
    void SELECT_FIELD(int field);
    void SELECT_FIELD_RELATIVE(int delta);
    // Works the fields from the selected one and returns when one is completed or backed out
    // of, or on an alerted key (the field stays selected). A placeholder that input reaches is
    // completed at once in the direction of movement and reported itself; backing out of a
    // field into a placeholder reports the placeholder (LAST_FIELD 1, LAST_KEY Esc), and the
    // input then goes on at the field after the first one.
    void ACCEPT_INPUT();
    int LAST_FIELD() const { return last_field_; }
    int LAST_CHOICE() const { return last_choice_; }
    int LAST_KEY() const { return last_key_; }
    int FIELD_COUNT() const;
    int CURRENT_FIELD() const; // the selected field: the one being worked or worked next
    void ALERT_KEYS(int first, int last);
    void ALERT_KEYS(int key) { ALERT_KEYS(key, key); }
    void ALERT_KEYS(); // empties the list
    void SHOW_TEXT(int row, int col, std::string_view text);
    // A number in a numeric picture ("@n3", "@n02", "@n7,": picture_format.h), shortened
    // ("70k", "1.2M") when it does not fit.
    void SHOW_TEXT(int row, int col, std::int64_t number, std::string_view picture);
    void BLANK_AREA(int row, int col, int rows, int cols);
    void BLANK_AREA(); // the whole screen
    void SET_COLOUR(std::optional<int> fg, std::optional<int> bg = {},
                    std::optional<int> border = {});
    void SET_COLOUR(); // back to each screen's own colours
    void SET_BLINK();
    void PLACE_CURSOR(int row, int col);
    void PLACE_CURSOR(); // hides it
    void SCROLL_AREA(int row, int col, int rows, int cols, int count = 1);
    int WAIT_KEY();
    int PEEK_KEY();
    // Long work shows itself: sends what was drawn to the terminal while the work goes on,
    // at most 30 times a second (a call sooner after the last sending sends nothing), so that
    // a pass over a thousand files or a copy of gigabytes costs nothing one could measure.
    // The screen is sent in any case when the next key is awaited.
    void SHOW_PROGRESS();
    void BEEP(int hertz = 150, int hundredths = 16);
    void SET_HELP_FILE(std::string_view name, std::string_view topic = {});
    void PUT_KB(std::string_view text);

    // The current screen (top of the stack), or null.
    Screen* current() const;

  private:
    struct Impl;
    pc::Console& console_;
    std::unique_ptr<Impl> impl_;
    HelpFileReader help_reader_;
    int last_field_ = 0;
    int last_choice_ = 0;
    int last_key_ = 0;
};

} // namespace ui
