// The entry-field editor: a copy of the field's text, the cursor and the editing keys.
// It knows nothing of the screen; ACCEPT_INPUT draws it and feeds it keys.
#pragma once

#include "frame/ui/screen_def.h"

#include <string>

namespace ui {

class EntryEditor {
  public:
    enum class Outcome { Editing, Complete, BackOut };
    struct Result {
        Outcome outcome = Outcome::Editing;
        bool refused = false; // the key was refused: beep
    };

    // insert_mode is the global mode that Ins toggles; a field's own mode bit overrides it.
    EntryEditor(std::string_view start, int width, int attrs, Picture picture, bool& insert_mode);

    Result key(int code);

    const std::string& text() const { return text_; }
    int cursor() const { return pos_; } // 0-based
    bool inserting() const;
    // The text as the field stores it on completion (attribute bits applied).
    std::string finished() const;

  private:
    struct KeyAction;
    static const KeyAction ACTIONS[];

    Result type(int ch);
    Result left();
    Result right();
    Result backspace();
    Result del();
    Result home();
    Result end();
    Result tab();
    Result back_tab();
    Result word_left();
    Result word_right();
    Result blank_all();
    Result blank_rest();
    Result toggle_insert();
    Result complete();
    Result escape();
    Result restore_and_back_out();

    bool literal(int pos) const; // a fixed character of the picture (the date's slashes)
    bool accepts(int ch) const;
    int settle(int pos, int step) const;
    int last() const { return width_ - 1; }
    int length() const; // behind the last non-blank character
    void erase_at(int pos);
    void blank_from(int pos);

    std::string start_;
    std::string text_;
    int width_;
    int attrs_;
    Picture picture_;
    bool& insert_mode_;
    int pos_ = 0;
};

// s cut or blank-padded to width characters.
std::string fit(std::string_view s, int width);
std::string upper_case(std::string_view s);

// The text an entry field shows for a value: upper case, a hidden field's placeholders.
std::string entry_display(const Entry& e, std::string_view value);

} // namespace ui
