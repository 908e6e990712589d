// Building encoded paint texts.
#pragma once

#include "frame/ui/cp437.h"

#include <string>
#include <string_view>

namespace ui {

// c repeated n times (runs longer than 255 are split).
inline std::string rep(char c, int n) {
    std::string out;
    while (n > 0) {
        const int k = n > 255 ? 255 : n;
        out += '\xFF';
        out += c;
        out += static_cast<char>(k);
        n -= k;
    }
    return out;
}

// n cells left as they are.
inline std::string skip(int n) {
    return rep('\0', n);
}

} // namespace ui
