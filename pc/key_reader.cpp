/*
 * Buffers terminal bytes and lets decode_key cut keys off the front, with the arrival time of the
 * latest bytes deciding whether an unfinished sequence may still grow.
 */
#include "pc/key_reader.h"

#include "pc/key_decoder.h"

namespace pc {

void KeyReader::feed(std::string_view bytes, Clock::time_point now) {
    pending_.append(bytes);
    last_bytes_ = now;
}

int KeyReader::take(Clock::time_point now) {
    while (!pending_.empty()) {
        const DecodedKey d = decode_key(pending_, now < last_bytes_ + ESC_WAIT);
        // The bytes stay in pending_, so a later feed can complete them.
        if (d.status == DecodedKey::PARTIAL) return 0;
        pending_.erase(0, d.length);
        if (d.status == DecodedKey::KEY) return d.key;
    }
    return 0;
}

std::optional<KeyReader::Clock::time_point> KeyReader::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return last_bytes_ + ESC_WAIT;
}

} // namespace pc
