/*
 * Judges names by their characters alone; nothing is changed or escaped here.
 */
#include "lister/member_names.h"

namespace lister {

bool carries_operator(std::string_view name) {
    // Cast to unsigned because bytes from 0x80 up can be negative as char and would count as
    // control characters.
    for (const char c : name)
        if (c == '|' || c == '<' || c == '>' || static_cast<unsigned char>(c) < 0x20) return true;
    return false;
}

bool needs_list_file(std::string_view name) {
    return name.find(' ') != std::string_view::npos ||
           (!name.empty() && (name.front() == '-' || name.front() == '/' || name.front() == '@'));
}

bool safe_on_command_line(std::string_view name) {
    return !name.empty() && !carries_operator(name) && !needs_list_file(name) &&
           name.find_first_of("*?") == std::string_view::npos;
}

std::string_view base_name(std::string_view stored) {
    // "DOCS/A.TXT" gives "A.TXT", and "DOCS/" gives an empty name.
    const std::size_t slash = stored.rfind('/');
    return slash == std::string_view::npos ? stored : stored.substr(slash + 1);
}

} // namespace lister
