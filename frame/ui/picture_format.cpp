#include "frame/ui/picture_format.h"

#include <cctype>

namespace ui {

namespace {

struct NumberPicture {
    int width = 0;
    int decimals = 0;
    bool grouped = false;
    bool zeros = false; // leading zeros instead of leading blanks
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
    out.zeros =
        i + 1 < p.size() && p[i] == '0' && std::isdigit(static_cast<unsigned char>(p[i + 1]));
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

bool fits(const std::string& text, int width) {
    return static_cast<int>(text.size()) <= width;
}

// The whole part in the unit that leaves it one to three digits: thousands, millions, ...
std::string shortened(bool negative, std::uint64_t whole, int width) {
    const std::string sign = negative ? "-" : "";
    std::uint64_t unit = 1;
    for (const char u : std::string_view("kMGTPE")) {
        unit *= 1000;
        const std::uint64_t q = whole / unit;
        if (q == 0) break;
        if (q >= 1000 && u != 'E') continue;
        if (q < 10) {
            const std::string tenths =
                sign + std::to_string(q) + "." + std::to_string(whole % unit / (unit / 10)) + u;
            if (fits(tenths, width)) return tenths;
        }
        const std::string units = sign + std::to_string(q) + u;
        if (fits(units, width)) return units;
        break;
    }
    return std::string(static_cast<std::size_t>(width), '#');
}

std::string format(const NumberPicture& p, std::int64_t value) {
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t scale = 1;
    for (int d = 0; d < p.decimals; ++d) scale *= 10;
    const std::string sign = negative ? "-" : "";
    std::string whole = std::to_string(magnitude / scale);
    if (p.grouped) whole = group(whole);
    std::string digits = whole;
    if (p.decimals > 0) {
        const std::string frac = std::to_string(magnitude % scale);
        digits += "." + std::string(static_cast<std::size_t>(p.decimals) - frac.size(), '0') + frac;
    }
    std::string text = sign + digits;
    if (fits(text, p.width)) {
        if (p.zeros)
            text =
                sign + std::string(static_cast<std::size_t>(p.width) - text.size(), '0') + digits;
    } else if (fits(sign + whole, p.width)) {
        text = sign + whole;
    } else {
        text = shortened(negative, magnitude / scale, p.width);
    }
    return std::string(static_cast<std::size_t>(p.width) - text.size(), ' ') + text;
}

} // namespace

std::string format_picture(std::string_view picture, std::int64_t value) {
    return format(parse(picture), value);
}

std::string fit_number(std::int64_t value, int width) {
    return format(NumberPicture{.width = width < 0 ? 0 : width}, value);
}

} // namespace ui
