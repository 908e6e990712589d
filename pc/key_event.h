// A key as the keyboard delivers it: pressed, or a character of a text pasted into the
// terminal, which only a field that takes text may be given.
#pragma once

namespace pc {

struct KeyEvent {
    int code = 0; // a key code of pc/key_codes.h, 0 for none
    bool pasted = false;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

} // namespace pc
