// The 26 option lines of the zip menu, in the order the menu counts them (row by row, left
// then right), with the option-table entry each one works and what choosing it does.
#pragma once

#include "frame/state/program.h"

#include <array>
#include <string_view>
#include <variant>

namespace zip {

using Dialog = void (*)(frame::Program&);
struct Toggle {
    std::string_view switch_text;
};
struct RunProgram { // PKZIP at once, with this switch
    std::string_view switch_text;
};
using LineAction = std::variant<Dialog, Toggle, RunProgram>;

struct OptionLine {
    std::string_view text;
    int entry;
    LineAction action;
};

constexpr int ZIP_OPTION_LINES = 26;
extern const std::array<OptionLine, ZIP_OPTION_LINES> ZIP_LINES;

} // namespace zip
