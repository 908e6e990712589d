// Terminal bytes through the key decoder, plain and inside a paste, with and without a
// terminal's own key strings and an 8-bit character set: every call uses at least one byte and
// never more than it was given, and only a call that may wait for more answers "partial".
// Through the key reader, a key marked pasted is always a text character, never one that
// moves, completes or backs out of a field.
#include "pc/key_decoder.h"
#include "pc/key_reader.h"

#include "pc/key_codes.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

pc::KeyTable terminal_table() {
    pc::KeyTable t;
    t.sequences = {
        {"\x1b[8~", pc::key::END}, {"\x1b[8^", pc::key::CTRL_END}, {"\x1b\t", pc::key::SHIFT_TAB}};
    t.st_forms = true;
    std::array<char32_t, 128> latin1{};
    for (int i = 0; i < 128; ++i) latin1[i] = static_cast<char32_t>(0x80 + i);
    t.high_half = latin1;
    return t;
}

void read_keys(std::string_view bytes, const pc::KeyTable& table) {
    using namespace std::chrono_literals;
    const auto t0 = pc::KeyReader::Clock::time_point{} + 1s;
    pc::KeyReader reader(pc::KeyReader::DEFAULT_ESC_WAIT, table);
    const std::size_t half = bytes.size() / 2;
    reader.feed(bytes.substr(0, half), t0);
    reader.feed(bytes.substr(half), t0 + 1ms);
    for (const auto now : {t0 + 1ms, t0 + 1s})
        for (pc::KeyEvent key; (key = reader.take(now)).code;)
            if (key.pasted && (key.code < 0x20 || key.code > 0xFF)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const pc::KeyTable tables[] = {pc::KeyTable{}, terminal_table()};
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const pc::KeyTable& table : tables)
        for (const bool pasted : {false, true})
            for (const bool more : {true, false}) {
                std::string_view rest = bytes;
                while (!rest.empty()) {
                    const pc::DecodedKey key = pasted ? pc::decode_pasted(rest, more, table)
                                                      : pc::decode_key(rest, more, table);
                    if (key.status == pc::DecodedKey::PARTIAL) {
                        if (!more) std::abort();
                        break;
                    }
                    if (key.length == 0 || key.length > rest.size()) std::abort();
                    rest.remove_prefix(key.length);
                }
            }
    for (const pc::KeyTable& table : tables) read_keys(bytes, table);
    return 0;
}
