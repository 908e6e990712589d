#include "archivers/common/shown_name.h"

#include <algorithm>
#include <utility>

namespace archivers {

namespace {

// The name stands alone: unzip puts it after a blank or in brackets, and ends it with a
// blank, a full stop, a comma, a colon, a bracket or the line.
bool starts_word(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '[' || c == '(';
}

bool ends_word(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '.' || c == ',' || c == ':' ||
           c == ']' || c == ')';
}

} // namespace

std::string ShownName::feed(std::string_view bytes) {
    pending_.append(bytes);
    return rewrite(false);
}

std::string ShownName::finish() {
    return rewrite(true);
}

std::string ShownName::rewrite(bool at_end) {
    std::string out;
    if (host_.empty()) return std::exchange(pending_, {});
    std::size_t from = 0;
    auto pass = [&](std::size_t to) {
        if (to > from) before_ = pending_[to - 1];
        out.append(pending_, from, to - from);
        from = to;
    };
    for (;;) {
        const std::size_t at = pending_.find(host_, from);
        if (at == std::string::npos) break;
        const std::size_t end = at + host_.size();
        if (end == pending_.size() && !at_end) {
            pass(at);
            pending_.erase(0, from);
            return out;
        }
        const char prior = at > from ? pending_[at - 1] : before_;
        const bool word =
            starts_word(prior) && (end == pending_.size() || ends_word(pending_[end]));
        pass(at);
        out += word ? dos_ : host_;
        before_ = pending_[end - 1];
        from = end;
    }
    // Hold back an end that may be the start of the name.
    std::size_t keep = 0;
    if (!at_end)
        for (std::size_t n = std::min(host_.size() - 1, pending_.size() - from); n > 0; --n)
            if (pending_.compare(pending_.size() - n, n, host_, 0, n) == 0) {
                keep = n;
                break;
            }
    pass(pending_.size() - keep);
    pending_.erase(0, from);
    return out;
}

} // namespace archivers
