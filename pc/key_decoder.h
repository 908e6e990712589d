// Terminal bytes to the key codes of pc/key_codes.h: a pure function over tables of the forms
// sent by the xterm family (xterm, VTE, kitty, foot, Alacritty, WezTerm, tmux), rxvt and the
// Linux console.
#pragma once

#include <cstddef>
#include <string_view>

namespace pc {

struct DecodedKey {
    enum Status {
        KEY,     // key holds a key code; length bytes were used
        PARTIAL, // the bytes so far begin a sequence: wait for more
        IGNORED, // length bytes make up something that is no key of the system
    };
    Status status = IGNORED;
    int key = 0;
    std::size_t length = 0;
    friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// Decodes the first key in bytes (which must not be empty). more_may_follow says that the
// bytes may still be incomplete; once the reader's short wait has passed, it calls again with
// false, and a lone Esc is the Esc key.
DecodedKey decode_key(std::string_view bytes, bool more_may_follow);

} // namespace pc
