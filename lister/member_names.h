// Member names as they reach command lines. They come from the archive, which may be
// hostile: a name is checked before it is put on a command line, and names that would split
// into two words or read as a switch or a list file go through a list file instead.
#pragma once

#include <string_view>

namespace lister {

// `|`, `<` or `>` (the interpreter's redirections) or a control character: such a name would
// change what any command line that holds it does.
bool carries_operator(std::string_view name);
// A blank, or a leading "-", "/" or "@": on a command line it would be two names, a switch
// or a list file. One name a line in a list file, it is just a name.
bool needs_list_file(std::string_view name);
// Neither of the above, nor a wildcard: safe to name on PKUNZIP's command line for R and V.
bool safe_on_command_line(std::string_view name);

// The last part of a stored name, after its directories: what PKUNZIP writes without them.
std::string_view base_name(std::string_view stored);

} // namespace lister
