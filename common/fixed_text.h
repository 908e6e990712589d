// Fixed-width, blank-padded texts: the one string type of the system's variables.
// Storing cuts at the width, trailing blanks are not part of the value, comparisons ignore
// them, and character positions count from 1.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace qix {

// Text without its trailing blanks.
inline std::string_view clip(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

// A mutable view of some fixed-width text, so that screen fields can edit any width.
struct TextRef {
    char* data = nullptr;
    int width = 0;

    explicit operator bool() const { return data != nullptr; }
    std::string_view view() const { return {data, static_cast<std::size_t>(width)}; }
    std::string_view clipped() const { return clip(view()); }
    void assign(std::string_view s) const {
        const std::size_t n = std::min(s.size(), static_cast<std::size_t>(width));
        std::copy_n(s.data(), n, data);
        std::fill(data + n, data + width, ' ');
    }
};

template <std::size_t N> class FixedText {
  public:
    static constexpr int width = static_cast<int>(N);

    FixedText() { chars_.fill(' '); }
    FixedText(std::string_view s) { assign(s); }
    FixedText(const char* s) { assign(s); }
    FixedText(const std::string& s) { assign(s); }

    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    FixedText& operator=(const char* s) { return *this = std::string_view(s); }
    FixedText& operator=(const std::string& s) { return *this = std::string_view(s); }

    void assign(std::string_view s) { ref().assign(s); }
    void clear() { chars_.fill(' '); }

    // The whole field, padding included.
    std::string_view padded() const { return {chars_.data(), N}; }
    // CLIP: the value without trailing blanks.
    std::string_view clip() const { return qix::clip(padded()); }
    std::string str() const { return std::string(clip()); }
    bool blank() const { return clip().empty(); }
    int length() const { return static_cast<int>(clip().size()); }

    // Character at a 1-based position; a blank beyond the width.
    char at(int pos) const { return pos >= 1 && pos <= width ? chars_[pos - 1] : ' '; }
    void set(int pos, char c) {
        if (pos >= 1 && pos <= width) chars_[pos - 1] = c;
    }
    // Characters from..from+count-1 (1-based), padding included, cut at the width.
    std::string_view sub(int from, int count) const {
        if (from < 1 || from > width || count <= 0) return {};
        return padded().substr(from - 1,
                               static_cast<std::size_t>(std::min(count, width - from + 1)));
    }
    bool contains(std::string_view s) const { return padded().find(s) != std::string_view::npos; }

    TextRef ref() { return {chars_.data(), width}; }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.clip() == b.clip(); }
    friend bool operator==(const FixedText& a, std::string_view b) {
        return a.clip() == qix::clip(b);
    }
    friend bool operator==(const FixedText& a, const char* b) { return a == std::string_view(b); }

  private:
    std::array<char, N> chars_;
};

// Joins clipped pieces, the way the system's `&` does.
template <typename... Parts> std::string cat(const Parts&... parts) {
    std::string out;
    auto piece = [](const auto& p) -> std::string_view {
        if constexpr (requires { p.clip(); })
            return p.clip();
        else
            return std::string_view(p);
    };
    (out.append(piece(parts)), ...);
    return out;
}

} // namespace qix
