// Terminal bytes to the key codes of pc/key_codes.h: a pure function over the terminal's own key
// strings (from its terminfo entry) and tables of the forms sent by the xterm family (xterm,
// VTE, kitty, foot, Alacritty, WezTerm, tmux), rxvt, st and the Linux console.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

struct DecodedKey {
    enum Status {
        KEY,     // key holds a key code; length bytes were used
        PARTIAL, // the bytes so far begin a sequence: wait for more
        IGNORED, // length bytes make up something that is no key of the system
        PASTE_START,
        PASTE_END,
        // The terminal reports kitty's keyboard protocol on: Esc comes as a sequence of its own.
        PROTOCOL_CONFIRMED,
    };
    Status status = IGNORED;
    int key = 0;
    std::size_t length = 0;
    friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

// What one terminal adds to the built-in forms.
struct KeyTable {
    // The sequences its key capabilities name, each with its key; tried before the built-in
    // forms, so that a terminal's own meaning wins where terminals differ.
    std::vector<std::pair<std::string, int>> sequences;
    // Typed text in an 8-bit locale: the characters of bytes 0x80-0xFF (0: none). Without it
    // typed text is UTF-8.
    std::optional<std::array<char32_t, 128>> high_half;
    // st, which sends other forms for Delete, Insert and Ctrl-End until keypad-transmit mode is
    // on (its Delete would otherwise read as kitty's F1).
    bool st_forms = false;
};

// Decodes the first key in bytes (which must not be empty). more_may_follow says that the
// bytes may still be incomplete; once the reader's short wait has passed, it calls again with
// false, and a lone Esc is the Esc key. Esc with one more key read together is that key with
// Alt, which no screen uses: it is passed over.
DecodedKey decode_key(std::string_view bytes, bool more_may_follow, const KeyTable& table = {});

// Inside a bracketed paste: text characters only (line breaks and other control bytes are
// passed over), until the paste's end.
DecodedKey decode_pasted(std::string_view bytes, bool more_may_follow, const KeyTable& table = {});

} // namespace pc
