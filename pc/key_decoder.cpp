#include "pc/key_decoder.h"

#include "pc/code_page.h"
#include "pc/key_codes.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace pc {
namespace {

using namespace pc::key;

// Modifier bits as terminals count them (the parameter is 1 + these bits).
constexpr int SHIFT = 1, ALT = 2, CTRL = 4;

struct Byte {
    char byte;
    int key;
};
struct Numbered {
    int number;
    int key;
};
struct Final {
    char final;
    int key;
    int mods;
};
struct Modified {
    int key;
    int mods;
    int result;
};

// Control bytes that are keys of their own; other control bytes are Ctrl-letters (Ctrl-A = 1),
// as the PC keyboard gave them. LF is Ctrl-J, which the PC also gave for Ctrl-Enter.
constexpr Byte CONTROL_BYTES[] = {{'\r', ENTER},     {'\n', CTRL_ENTER}, {'\t', TAB},
                                  {'\b', BACKSPACE}, {0x7F, BACKSPACE},  {0x1B, ESC}};

// CSI n ~ (xterm, Linux console, rxvt). rxvt's shifted F-keys go on from 23 (xterm's F11 and up
// give the same bytes).
constexpr Numbered TILDE_KEYS[] = {
    {1, HOME},          {2, INS},           {3, DEL},           {4, END},
    {5, PGUP},          {6, PGDN},          {7, HOME},          {8, END},
    {11, F1},           {12, F2},           {13, F3},           {14, F4},
    {15, F5},           {17, F6},           {18, F7},           {19, F8},
    {20, F9},           {21, F10},          {23, SHIFT_F1},     {24, SHIFT_F1 + 1},
    {25, SHIFT_F1 + 2}, {26, SHIFT_F1 + 3}, {28, SHIFT_F1 + 4}, {29, SHIFT_F1 + 5},
    {31, SHIFT_F1 + 6}, {32, SHIFT_F1 + 7}, {33, SHIFT_F1 + 8}, {34, SHIFT_F1 + 9},
};

// rxvt ends its modified CSI n forms with these in place of '~'.
constexpr Final TILDE_FINALS[] = {
    {'~', 0, 0}, {'$', 0, SHIFT}, {'^', 0, CTRL}, {'@', 0, CTRL | SHIFT}};

// CSI [1;m] letter: xterm family; rxvt's shifted arrows in lower case.
constexpr Final CSI_LETTERS[] = {
    {'A', UP, 0},       {'B', DOWN, 0},      {'C', RIGHT, 0},     {'D', LEFT, 0},
    {'H', HOME, 0},     {'F', END, 0},       {'P', F1, 0},        {'Q', F2, 0},
    {'R', F3, 0},       {'S', F4, 0},        {'Z', SHIFT_TAB, 0}, {'a', UP, SHIFT},
    {'b', DOWN, SHIFT}, {'c', RIGHT, SHIFT}, {'d', LEFT, SHIFT},
};

// ESC O letter: application cursor keys, F1-F4, keypad Enter; rxvt's Ctrl-arrows in lower case;
// and the keypad's characters in keypad-transmit mode (with Num Lock off, or its operators).
constexpr Final SS3_LETTERS[] = {
    {'A', UP, 0},    {'B', DOWN, 0},  {'C', RIGHT, 0},   {'D', LEFT, 0},     {'H', HOME, 0},
    {'F', END, 0},   {'P', F1, 0},    {'Q', F2, 0},      {'R', F3, 0},       {'S', F4, 0},
    {'M', ENTER, 0}, {'a', UP, CTRL}, {'b', DOWN, CTRL}, {'c', RIGHT, CTRL}, {'d', LEFT, CTRL},
    {'j', '*', 0},   {'k', '+', 0},   {'l', ',', 0},     {'m', '-', 0},      {'n', '.', 0},
    {'o', '/', 0},   {'p', '0', 0},   {'q', '1', 0},     {'r', '2', 0},      {'s', '3', 0},
    {'t', '4', 0},   {'u', '5', 0},   {'v', '6', 0},     {'w', '7', 0},      {'x', '8', 0},
    {'y', '9', 0},   {'X', '=', 0},
};

// st's keys outside keypad-transmit mode where they differ from the xterm forms (its Delete
// would otherwise read as kitty's F1).
constexpr Final ST_LETTERS[] = {{'P', DEL, 0}, {'J', CTRL_END, 0}};
constexpr int ST_INSERT_MODE = 4; // CSI 4 h: Insert

// Bracketed paste: CSI 200 ~ starts the pasted text, CSI 201 ~ ends it.
constexpr int PASTE_START_NUMBER = 200;
constexpr char PASTE_END[] = "\x1b[201~";

// The Linux console's F1-F5: ESC [ [ A ... ESC [ [ E.
constexpr Final LINUX_F_KEYS[] = {
    {'A', F1, 0}, {'B', F2, 0}, {'C', F3, 0}, {'D', F4, 0}, {'E', F5, 0}};

// Key numbers of kitty's CSI n u and xterm's CSI 27;m;n ~ that are not text: the legacy control
// keys and kitty's keypad keys (reported apart from the main keys).
constexpr Numbered UNICODE_KEYS[] = {
    {9, TAB},     {13, ENTER},    {27, ESC},     {127, BACKSPACE}, {57399, '0'},  {57400, '1'},
    {57401, '2'}, {57402, '3'},   {57403, '4'},  {57404, '5'},     {57405, '6'},  {57406, '7'},
    {57407, '8'}, {57408, '9'},   {57409, '.'},  {57410, '/'},     {57411, '*'},  {57412, '-'},
    {57413, '+'}, {57414, ENTER}, {57415, '='},  {57416, ','},     {57417, LEFT}, {57418, RIGHT},
    {57419, UP},  {57420, DOWN},  {57421, PGUP}, {57422, PGDN},    {57423, HOME}, {57424, END},
    {57425, INS}, {57426, DEL},
};

// Modified keys with a code of their own; any other modified key is the plain key.
constexpr Modified MODIFIED_KEYS[] = {
    {HOME, CTRL, CTRL_HOME},   {END, CTRL, CTRL_END},   {PGUP, CTRL, CTRL_PGUP},
    {PGDN, CTRL, CTRL_PGDN},   {LEFT, CTRL, CTRL_LEFT}, {RIGHT, CTRL, CTRL_RIGHT},
    {ENTER, CTRL, CTRL_ENTER}, {TAB, SHIFT, SHIFT_TAB},
};

// F-keys with a modifier, in the order the BIOS tested them.
constexpr Numbered F_KEY_OFFSETS[] = {{ALT, ALT_FKEY}, {CTRL, CTRL_FKEY}, {SHIFT, SHIFT_FKEY}};

template <class T, std::size_t N, class Pred> const T* find_in(const T (&table)[N], Pred pred) {
    const T* it = std::find_if(table, table + N, pred);
    return it == table + N ? nullptr : it;
}

std::optional<int> numbered(const auto& table, int number) {
    const auto* hit = find_in(table, [&](const Numbered& e) { return e.number == number; });
    return hit ? std::optional(hit->key) : std::nullopt;
}

const Final* lettered(const auto& table, char final) {
    return find_in(table, [&](const Final& e) { return e.final == final; });
}

int with_modifiers(int key, int mods) {
    if (mods == 0) return key;
    if (key >= F1 && key <= F10) {
        for (const auto& [mod, offset] : F_KEY_OFFSETS)
            if (mods & mod) return key + offset;
        return key;
    }
    for (const auto& m : MODIFIED_KEYS)
        if (m.key == key && (mods & m.mods)) return m.result;
    return key;
}

DecodedKey key_of(int key, std::size_t length) {
    return {DecodedKey::KEY, key, length};
}
DecodedKey ignored(std::size_t length) {
    return {DecodedKey::IGNORED, 0, length};
}
DecodedKey partial() {
    return {DecodedKey::PARTIAL, 0, 0};
}
DecodedKey status_of(DecodedKey::Status status, std::size_t length) {
    return {status, 0, length};
}

DecodedKey single_byte(unsigned char b) {
    if (const auto* hit = find_in(CONTROL_BYTES, [&](const Byte& e) { return e.byte == char(b); }))
        return key_of(hit->key, 1);
    if (b == 0) return ignored(1); // Ctrl-Space: no character on the PC either
    return key_of(b, 1);
}

// A Unicode key number (kitty, modifyOtherKeys) with its modifier bits.
DecodedKey unicode_key(int number, int mods, std::size_t length) {
    if (const auto key = numbered(UNICODE_KEYS, number))
        return key_of(with_modifiers(*key, mods), length);
    if (number < 0x20 || (mods & ALT)) return ignored(length);
    if (mods & CTRL) {
        if (number >= '@' && number <= 0x7F) {
            const DecodedKey control = single_byte(static_cast<unsigned char>(number & 0x1F));
            return {control.status, control.key, length};
        }
        return ignored(length);
    }
    const auto ch = unicode_to_cp437(static_cast<char32_t>(number));
    return ch ? key_of(*ch, length) : ignored(length);
}

struct Sequence {
    std::vector<int> params; // absent parameters are 0
    char private_marker = 0;
    char final = 0;
    std::size_t length = 0;
};

// Parameters and final byte after the introducer (ESC [ or ESC O) at offset 2; std::nullopt
// when the bytes end first, length 0 when the bytes are no sequence at all.
std::optional<Sequence> parse_sequence(std::string_view s) {
    constexpr std::size_t MAX_LENGTH = 32;
    constexpr int MAX_PARAMETER = 9'999'999; // above every code point
    Sequence seq;
    seq.params.push_back(0);
    bool in_sub_param = false;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if (b >= '0' && b <= '9') {
            // A number longer than any key's stays at a value that names none.
            int& p = seq.params.back();
            if (!in_sub_param) p = std::min(p * 10 + (b - '0'), MAX_PARAMETER);
        } else if (b == ';') {
            seq.params.push_back(0);
            in_sub_param = false;
        } else if (b == ':') {
            in_sub_param = true; // kitty's alternate keys and event types are not used
        } else if (b >= '<' && b <= '?') {
            seq.private_marker = static_cast<char>(b);
        } else if ((b >= 0x40 && b <= 0x7E) || b == '$') {
            seq.final = static_cast<char>(b);
            seq.length = i + 1;
            return seq;
        } else if (b < 0x20 || b > 0x7E) {
            seq.length = 0;
            return seq;
        }
        if (i >= MAX_LENGTH) {
            seq.length = 0;
            return seq;
        }
    }
    return std::nullopt;
}

int modifier_bits(const Sequence& seq, std::size_t index) {
    const int m = index < seq.params.size() ? seq.params[index] : 0;
    return m > 1 ? (m - 1) & (SHIFT | ALT | CTRL) : 0;
}

DecodedKey csi_key(const Sequence& seq, bool st_keys) {
    const int number = seq.params[0];
    // Replies to queries, not keys; the one to kitty's "which flags" tells that Esc is a
    // sequence of its own.
    if (seq.private_marker == '?' && seq.final == 'u' && (number & 1))
        return status_of(DecodedKey::PROTOCOL_CONFIRMED, seq.length);
    if (seq.private_marker) return ignored(seq.length);
    if (seq.final == '~' && number == PASTE_START_NUMBER)
        return status_of(DecodedKey::PASTE_START, seq.length);
    if (st_keys && seq.params.size() == 1) {
        if (const auto* letter = lettered(ST_LETTERS, seq.final))
            return key_of(letter->key, seq.length);
        if (seq.final == 'h' && number == ST_INSERT_MODE) return key_of(INS, seq.length);
    }
    if (seq.final == 'u') return unicode_key(number, modifier_bits(seq, 1), seq.length);
    if (seq.final == '~' && number == 27 && seq.params.size() == 3)
        return unicode_key(seq.params[2], modifier_bits(seq, 1), seq.length);
    if (const auto* tilde = lettered(TILDE_FINALS, seq.final)) {
        const auto key = numbered(TILDE_KEYS, number);
        if (!key) return ignored(seq.length);
        return key_of(with_modifiers(*key, tilde->mods | modifier_bits(seq, 1)), seq.length);
    }
    if (const auto* letter = lettered(CSI_LETTERS, seq.final))
        return key_of(with_modifiers(letter->key, letter->mods | modifier_bits(seq, 1)),
                      seq.length);
    return ignored(seq.length);
}

DecodedKey ss3_key(const Sequence& seq) {
    const auto* letter = lettered(SS3_LETTERS, seq.final);
    if (!letter) return ignored(seq.length);
    // Old xterms put the modifier as the only parameter: ESC O 5 P.
    const int mods = modifier_bits(seq, seq.params.size() - 1);
    return key_of(with_modifiers(letter->key, letter->mods | mods), seq.length);
}

DecodedKey text_character(std::string_view s, bool more, const KeyTable& table);

DecodedKey escape_sequence(std::string_view s, bool more, bool st_keys, const KeyTable& table) {
    const DecodedKey lone_esc = key_of(ESC, 1);
    if (s.size() < 2) return more ? partial() : lone_esc;
    const char intro = s[1];
    if (intro == 0x1B) {
        // ESC before a whole sequence is Alt (rxvt's Alt-F1); before anything else it is Esc,
        // however long the run of them.
        if (s.size() < 3) return more ? partial() : lone_esc;
        if (s[2] != '[' && s[2] != 'O') return lone_esc;
        const DecodedKey rest = escape_sequence(s.substr(1), more, st_keys, table);
        if (rest.status == DecodedKey::PARTIAL) return rest;
        if (rest.status == DecodedKey::KEY && rest.length > 1)
            return key_of(rest.key >= F1 && rest.key <= F10 ? rest.key + ALT_FKEY : rest.key,
                          rest.length + 1);
        if (rest.status == DecodedKey::IGNORED && rest.length > 1) return ignored(rest.length + 1);
        return lone_esc;
    }
    if (intro != '[' && intro != 'O') {
        // Alt and a key, as terminals without a keyboard protocol send it.
        const DecodedKey key = text_character(s.substr(1), more, table);
        if (key.status == DecodedKey::PARTIAL) return key;
        return ignored(1 + std::max<std::size_t>(key.length, 1));
    }
    if (intro == '[' && s.size() >= 3 && s[2] == '[') {
        if (s.size() < 4) return more ? partial() : ignored(3);
        const auto* f = lettered(LINUX_F_KEYS, s[3]);
        return f ? key_of(f->key, 4) : ignored(4);
    }
    // A sequence cut short by the wait is more likely a key whose rest comes late than Esc
    // typed before "[" or "O" (which, read together, are Alt-[ and Alt-O anyway).
    const auto seq = parse_sequence(s);
    if (!seq) return more ? partial() : ignored(s.size());
    if (seq->length == 0) return lone_esc;
    return intro == '[' ? csi_key(*seq, st_keys) : ss3_key(*seq);
}

// A typed character in UTF-8, as far as code page 437 has it.
DecodedKey utf8_character(std::string_view s, bool more) {
    const unsigned char lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (n == 0 || lead > 0xF4) return ignored(1);
    if (s.size() < n) {
        for (std::size_t i = 1; i < s.size(); ++i)
            if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return ignored(i);
        return more ? partial() : ignored(s.size());
    }
    char32_t u = lead & (0x3F >> (n - 1));
    for (std::size_t i = 1; i < n; ++i) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return ignored(i);
        u = (u << 6) | (b & 0x3F);
    }
    const auto ch = unicode_to_cp437(u);
    return ch ? key_of(*ch, n) : ignored(n);
}

DecodedKey text_character(std::string_view s, bool more, const KeyTable& table) {
    const unsigned char b = static_cast<unsigned char>(s[0]);
    if (b < 0x80) return single_byte(b);
    if (!table.high_half) return utf8_character(s, more);
    const auto ch = unicode_to_cp437((*table.high_half)[b - 0x80]);
    return ch ? key_of(*ch, 1) : ignored(1);
}

// The terminal's own key strings: the longest that the bytes begin with; partial while the bytes
// are the beginning of one.
std::optional<DecodedKey> terminal_key(std::string_view s, bool more, const KeyTable& table) {
    const std::pair<std::string, int>* best = nullptr;
    bool begins_one = false;
    for (const auto& entry : table.sequences) {
        const std::string& seq = entry.first;
        if (s.starts_with(seq) && (!best || seq.size() > best->first.size())) best = &entry;
        begins_one = begins_one || (s.size() < seq.size() && seq.starts_with(s));
    }
    if (begins_one && more) return partial();
    if (best) return key_of(best->second, best->first.size());
    return std::nullopt;
}

} // namespace

DecodedKey decode_key(std::string_view bytes, bool more_may_follow, const KeyTable& table) {
    const unsigned char b = static_cast<unsigned char>(bytes[0]);
    if (b != 0x1B) return text_character(bytes, more_may_follow, table);
    if (const auto key = terminal_key(bytes, more_may_follow, table)) return *key;
    return escape_sequence(bytes, more_may_follow, table.st_forms, table);
}

DecodedKey decode_pasted(std::string_view bytes, bool more_may_follow, const KeyTable& table) {
    const std::string_view end = PASTE_END;
    if (bytes.starts_with(end)) return status_of(DecodedKey::PASTE_END, end.size());
    if (more_may_follow && bytes.size() < end.size() && end.starts_with(bytes)) return partial();
    const unsigned char b = static_cast<unsigned char>(bytes[0]);
    if (b < 0x20 || b == 0x7F) return ignored(1);
    return text_character(bytes, more_may_follow, table);
}

} // namespace pc
