// The state both option menus share: the option table, the composed command line and the
// hand-over variables of the dialogs, the browser and the lister. Lives for the whole run.
// AUTH_SWITCH is the working copy of the settings field CFG:AUTHENT (Program::AUTH_SWITCH).
#pragma once

#include "common/fixed_text.h"

#include <array>
#include <cstdint>

namespace frame {

struct OptionEntry {
    qix::FixedText<50> FRAGMENT;
    std::uint8_t SELECTED = 0;
};

struct OptionState {
    std::array<OptionEntry, 27> OPTION_TABLE{}; // entries 1..26; [0] unused
    qix::FixedText<48> CMD_PREFIX; // the longest program path (37) and "PKZIP -^ -!" fit whole
    qix::FixedText<70> CMD_SHOW1;
    qix::FixedText<70> CMD_SHOW2; // 50 characters on the zip side, 70 on the unzip side
    qix::FixedText<40> ZIP_NAME;
    qix::FixedText<100> FILE_LIST;
    qix::FixedText<120> EXCLUDE_SWITCH;
    qix::FixedText<120> PICKED_FILES;
    std::uint8_t OPT_NO_PASSWORD = 0;
    std::uint8_t OPT_NO_MASK = 0;
    std::uint8_t OPT_NO_ZIPNAME = 0;
    std::uint8_t OPT_NO_FILES = 0;
    std::uint8_t UNZIP_SIDE = 0;
    std::uint8_t FROM_LISTER = 0;
    std::uint8_t EXCLUDE_PICK = 0;
    // Mark cell of entry n: the check mark or a blank; blank before the first composition.
    std::array<char, 27> MARK = [] {
        std::array<char, 27> m;
        m.fill(' ');
        return m;
    }();

    OptionEntry& entry(int n) { return OPTION_TABLE[static_cast<std::size_t>(n)]; }
};

} // namespace frame
