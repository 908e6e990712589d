// A terminal's description from the terminfo database (ncurses' tinfo reader), as far as the
// program uses it: the strings it sends, the keys it decodes and the colours it may draw with.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pc {

struct Terminfo {
    bool found = false; // the database has an entry for the name
    int colours = -1;   // max_colors; -1 when the terminal has none
    bool xterm_extensions = false;
    // Every string capability the program looks at that the entry has, by its terminfo name,
    // padding taken out; parameterised ones (cup, Ss) as they stand.
    std::map<std::string, std::string, std::less<>> strings;

    // The capability, empty when the terminal lacks it.
    std::string get(std::string_view name) const;
};

// The entry for a terminal type; found is false when the database has none.
Terminfo read_terminfo(const std::string& term);

// A parameterised capability with one number filled in (tparm), empty when it has none.
std::string with_parameter(const std::string& capability, int value);

} // namespace pc
