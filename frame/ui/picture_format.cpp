#include "frame/ui/picture_format.h"

#include <cctype>
#include <cstdlib>

namespace ui {

namespace {

struct NumberPicture {
    int width = 0;
    int decimals = 0;
    bool grouped = false;
};

NumberPicture parse(std::string_view p) {
    NumberPicture out;
    std::size_t i = 0;
    if (p.size() >= 2 && p[0] == '@' && (p[1] == 'n' || p[1] == 'N')) i = 2;
    auto number = [&] {
        int n = 0;
        while (i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])))
            n = n * 10 + (p[i++] - '0');
        return n;
    };
    out.width = number();
    if (i < p.size() && p[i] == '.') {
        ++i;
        out.decimals = number();
    }
    out.grouped = i < p.size() && p[i] == ',';
    return out;
}

std::string group(std::string digits) {
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

} // namespace

std::string format_picture(std::string_view picture, std::int64_t value) {
    const NumberPicture p = parse(picture);
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t scale = 1;
    for (int d = 0; d < p.decimals; ++d) scale *= 10;
    std::string whole = std::to_string(magnitude / scale);
    if (p.grouped) whole = group(whole);
    std::string text = (negative ? "-" : "") + whole;
    if (p.decimals > 0) {
        std::string frac = std::to_string(magnitude % scale);
        text += "." + std::string(static_cast<std::size_t>(p.decimals) - frac.size(), '0') + frac;
    }
    if (static_cast<int>(text.size()) > p.width) return std::string(p.width, '#');
    return std::string(static_cast<std::size_t>(p.width) - text.size(), ' ') + text;
}

} // namespace ui
