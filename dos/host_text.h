// Host names are UTF-8; the system shows and keeps code page 437. Names with a character the
// code page lacks (or a control character) have no DOS form of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The code page 437 form of a UTF-8 host name; nullopt when some character has none.
std::optional<std::string> cp437_from_host(std::string_view utf8);
// The same with "_" for each character the code page lacks (for building an alias).
std::string cp437_lossy(std::string_view utf8);
// The same for the screen: SHOWN_LACKING stands for each character the code page lacks.
constexpr char SHOWN_LACKING = '?';
std::string cp437_shown(std::string_view utf8);
// Whether the bytes are well-formed UTF-8 (shortest forms, no surrogates).
bool is_utf8(std::string_view s);
// The UTF-8 form of a code page 437 name, for creating it on the host.
std::string host_from_cp437(std::string_view cp437);
// Upper case as DOS knows it: ASCII letters and the accented letters that have a capital.
char upper_437(char c);
std::string upper_437(std::string_view s);

} // namespace dos
