/*
 * Bytes gather in pending_, and take decodes and removes them from the front until a key comes out
 * or the rest is incomplete. feed stamps each arrival; take and deadline measure the same Esc wait
 * from that stamp.
 */
#include "pc/key_reader.h"

#include <algorithm>
#include <utility>

namespace pc {

KeyReader::KeyReader(std::chrono::milliseconds esc_wait, KeyTable table)
    : esc_wait_(esc_wait), table_(std::move(table)) {}

std::chrono::milliseconds KeyReader::esc_wait() const {
    return protocol_confirmed_ ? std::max(esc_wait_, CONFIRMED_ESC_WAIT) : esc_wait_;
}

void KeyReader::feed(std::string_view bytes, Clock::time_point now) {
    // Tested before last_bytes_ is renewed, as the gap would be zero afterwards.
    if (in_paste_ && now - last_bytes_ > PASTE_GAP) in_paste_ = false;
    pending_.append(bytes);
    last_bytes_ = now;
}

KeyEvent KeyReader::take(Clock::time_point now) {
    while (!pending_.empty()) {
        // At the deadline itself more is already false, so a caller that wakes exactly then gets
        // its key.
        const bool more = now < last_bytes_ + esc_wait();
        const DecodedKey d =
            in_paste_ ? decode_pasted(pending_, more, table_) : decode_key(pending_, more, table_);
        if (d.status == DecodedKey::PARTIAL) return {};
        pending_.erase(0, d.length);
        switch (d.status) {
        case DecodedKey::KEY:
            return {d.key, in_paste_};
        case DecodedKey::PASTE_START:
            in_paste_ = true;
            break;
        case DecodedKey::PASTE_END:
            in_paste_ = false;
            break;
        case DecodedKey::PROTOCOL_CONFIRMED:
            protocol_confirmed_ = true;
            break;
        case DecodedKey::PARTIAL:
        case DecodedKey::IGNORED:
            break;
        }
    }
    return {};
}

std::optional<KeyReader::Clock::time_point> KeyReader::deadline() const {
    if (pending_.empty()) return std::nullopt;
    return last_bytes_ + esc_wait();
}

} // namespace pc
