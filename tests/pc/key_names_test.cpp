/*
 * Checks the display name of a key code for special, modified, control and typed keys, and the
 * fallback for an unknown code.
 */
#include "pc/key_names.h"

#include "pc/key_codes.h"

#include <gtest/gtest.h>

namespace {

using namespace pc::key;

TEST(KeyNames, NamesForEveryKind) {
    const struct {
        int code;
        const char* name;
    } rows[] = {{ESC, "Esc"},
                {CTRL_ENTER, "Ctrl-Enter"},
                {F10, "F10"},
                {SHIFT_F1, "Shift-F1"},
                {CTRL_F1 + 4, "Ctrl-F5"},
                {ALT_F1, "Alt-F1"},
                {1, "Ctrl-A"},
                {' ', "Space"},
                {'x', "x"},
                {0x82, "\x82"},
                {9999, "?"}};
    // Codes of modified F-keys run on from F1, so CTRL_F1 + 4 is Ctrl-F5. 0x82 comes back as its
    // code page byte, not as UTF-8.
    for (const auto& r : rows) EXPECT_EQ(pc::key_name(r.code), r.name) << r.code;
}

} // namespace
