/*
 * Rewrites text so that control characters come out as printable ones, while other UTF-8 sequences
 * and bytes from 0xA0 up pass unchanged. Names and comments share one routine and differ only in
 * whether line breaks and tabs survive. VisibleLines holds streamed text back until a newline
 * arrives, so finish() must be called to get an unterminated last line.
 */
#include "archivers/common/visible_text.h"

#include "dos/host_text.h"
#include "dos/name_code_page.h"

namespace archivers {

namespace {

bool utf8_continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence at text[i], 0 when none starts there.
std::size_t utf8_length(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t n = lead >= 0xF0 && lead <= 0xF4  ? 4
                          : lead >= 0xE0                ? 3
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                                                        : 0;
    // A sequence cut off by the end of the text counts as none, so its bytes are then judged
    // singly.
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if (!utf8_continuation(static_cast<unsigned char>(text[i + k]))) return 0;
    return n;
}

std::string visible(std::string_view text, bool comment) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (comment && (c == '\n' || c == '\t')) {
            out += static_cast<char>(c);
        } else if (comment && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // Only a CR directly before LF is dropped; a lone one, which could overwrite the line
            // on a terminal, is shown as ^M.
            continue;
        } else if (c < 0x20 || c == 0x7F) {
            out += '^';
            // Flipping bit 6 gives the usual caret letter: 0x1B becomes "[" and 0x7F becomes "?".
            out += static_cast<char>(c ^ 0x40);
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::size_t n = utf8_length(text, i); n > 0) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            // U+0080 to U+009F are encoded as 0xC2 and a second byte equal to the code itself, so
            // 0x9B less 0x40 gives "[", shown as "^[[".
            if (c == 0xC2 && second < 0xA0) {
                out += "^[";
                out += static_cast<char>(second - 0x40);
            } else {
                out.append(text.substr(i, n));
            }
            // The loop's own increment steps over the last byte of the sequence.
            i += n - 1;
        } else if (c < 0xA0) {
            out += "^[";
            out += static_cast<char>(c - 0x40);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

} // namespace

std::string visible_name(std::string_view text) {
    return visible(text, false);
}

std::string visible_comment(std::string_view text) {
    return visible(text, true);
}

std::string VisibleLines::feed(std::string_view bytes) {
    pending_.append(bytes);
    // Cutting after the last newline also keeps a CR whose LF has not come yet in pending_, so the
    // pair is still seen together.
    const std::size_t end = pending_.rfind('\n');
    if (end == std::string::npos) return {};
    std::string shown = visible_comment(std::string_view(pending_).substr(0, end + 1));
    pending_.erase(0, end + 1);
    return shown;
}

std::string VisibleLines::finish() {
    std::string shown = visible_comment(pending_);
    pending_.clear();
    return shown;
}

std::string visible_stored_name(std::string_view stored) {
    return visible_name(dos::is_utf8(stored) ? std::string(stored)
                                             : dos::host_from_code_page(stored));
}

} // namespace archivers
