/*
 * Turns an integer into right-aligned text of a given width. Both picture notations are parsed
 * into a NumberPicture, from which format builds the text; fit_number goes straight to format with
 * nothing but a width. format falls back to shorter and shorter forms, and the last of them, from
 * shortened, is at most as long as the width, which the padding relies on.
 */
#include "frame/ui/picture_format.h"

#include <cctype>

namespace ui {

namespace {

struct NumberPicture {
    int width = 0;
    int decimals = 0;
    bool grouped = false;
    int digits = 1; // whole-part digits always shown, with leading zeros
};

// "@n9", "@n02", "@n3.1", "@n7,".
NumberPicture parse_short(std::string_view p) {
    NumberPicture out;
    std::size_t i = 2;
    auto number = [&] {
        int n = 0;
        while (i < p.size() && std::isdigit(static_cast<unsigned char>(p[i])))
            n = n * 10 + (p[i++] - '0');
        return n;
    };
    // A zero counts as a flag only with a digit after it: "@n02" is 2 wide with 2 digits shown,
    // while "@n0" is merely a width of 0.
    const bool zeros =
        i + 1 < p.size() && p[i] == '0' && std::isdigit(static_cast<unsigned char>(p[i + 1]));
    out.width = number();
    if (zeros) out.digits = out.width;
    if (i < p.size() && p[i] == '.') {
        ++i;
        out.decimals = number();
    }
    out.grouped = i < p.size() && p[i] == ',';
    return out;
}

// "###,##9", "99", "##9.9": # a digit or a leading blank, 9 a digit always shown, the comma
// only between digits.
NumberPicture parse_form(std::string_view p) {
    NumberPicture out;
    // The comma and the point take up cells too, so "###,##9" is 7 wide.
    out.width = static_cast<int>(p.size());
    out.grouped = p.find(',') != std::string_view::npos;
    const std::size_t dot = p.find('.');
    const std::string_view whole = p.substr(0, dot);
    if (dot != std::string_view::npos) out.decimals = static_cast<int>(p.size() - dot - 1);
    // Counts the nines at the end of the whole part: in "##99.9" the last other character is at 1,
    // so 4 - 1 - 1 = 2 digits.
    out.digits = static_cast<int>(whole.size() - whole.find_last_not_of('9') - 1);
    if (whole.find_first_not_of('9') == std::string_view::npos)
        out.digits = static_cast<int>(whole.size());
    return out;
}

NumberPicture parse(std::string_view p) {
    if (p.size() >= 2 && p[0] == '@' && (p[1] == 'n' || p[1] == 'N')) return parse_short(p);
    return parse_form(p);
}

std::string group(std::string digits) {
    // Works from the right, so earlier insertions do not shift later places: 1234567 gets commas
    // at 4 and then 1. Stopping at 0 avoids a leading comma in 123456.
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
        // Below 1000 no unit helps, and the field is filled with '#'.
        if (q == 0) break;
        if (q >= 1000 && u != 'E') continue;
        if (q < 10) {
            // The remainder is cut to one digit: 1290000 has 290000 / 100000 = 2 left over and
            // gives "1.2M", or "1M" when only 2 or 3 cells are free.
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
    // Negated as unsigned, because the lowest 64-bit value has no positive counterpart in the
    // signed type.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::uint64_t scale = 1;
    for (int d = 0; d < p.decimals; ++d) scale *= 10;
    // Kept apart from the digits, since a whole part of 0 would lose it: -5 with one decimal is
    // "-0.5".
    const std::string sign = negative ? "-" : "";
    const std::string digits = std::to_string(magnitude / scale);
    // Taken before the leading zeros are added, as the form to fall back on without them.
    const std::string plain = p.grouped ? group(digits) : digits;
    std::string whole = digits;
    if (static_cast<int>(whole.size()) < p.digits)
        whole.insert(0, static_cast<std::size_t>(p.digits) - whole.size(), '0');
    if (p.grouped) whole = group(whole);
    std::string text = sign + whole;
    if (p.decimals > 0) {
        const std::string frac = std::to_string(magnitude % scale);
        // The fraction needs its own leading zeros: 105 with two decimals leaves 5, which must
        // read "1.05" and not "1.5".
        text += "." + std::string(static_cast<std::size_t>(p.decimals) - frac.size(), '0') + frac;
    }
    // Too wide: the decimals go, then the leading zeros, then the number is shortened.
    if (!fits(text, p.width)) text = sign + whole;
    if (!fits(text, p.width)) text = sign + plain;
    // Works on the whole part, the decimals being gone by now: 70500 in 4 cells becomes "70k" with
    // one blank before it.
    if (!fits(text, p.width)) text = shortened(negative, magnitude / scale, p.width);
    return std::string(static_cast<std::size_t>(p.width) - text.size(), ' ') + text;
}

} // namespace

std::string format_picture(std::string_view picture, std::int64_t value) {
    return format(parse(picture), value);
}

// A negative width counts as 0 and gives an empty text.
std::string fit_number(std::int64_t value, int width) {
    return format(NumberPicture{.width = width < 0 ? 0 : width}, value);
}

} // namespace ui
