// The names users know the keys by, for the key tester: "Esc", "Ctrl-Enter", "Shift-F5",
// "Ctrl-A", or the character itself (a code page 437 byte).
#pragma once

#include <string>

namespace pc {

std::string key_name(int code);

} // namespace pc
