/*
 * Copies one terminfo entry into a Terminfo, so that later lookups need neither ncurses nor the
 * lock. read_terminfo loads the entry, takes its values out and puts the previous current terminal
 * back; with_parameter later fills a number into one of the copied strings. Both hold the same
 * mutex throughout their ncurses calls.
 */
#include "pc/terminfo.h"

#include <mutex>
#include <regex>
#include <term.h>
#include <unistd.h>

#undef lines
#undef columns

namespace pc {
namespace {

// The string capabilities the program sends or decodes.
constexpr const char* STRING_NAMES[] = {
    "cup",   "clear", "hpa",   "smcup", "rmcup", "smkx",  "rmkx",  "civis", "cnorm",
    "smam",  "rmam",  "BE",    "BD",    "PS",    "PE",    "Ss",    "Se",    "kcuu1",
    "kcud1", "kcub1", "kcuf1", "khome", "kend",  "kich1", "kdch1", "kpp",   "knp",
    "kcbt",  "kent",  "kf1",   "kf2",   "kf3",   "kf4",   "kf5",   "kf6",   "kf7",
    "kf8",   "kf9",   "kf10",  "kHOM5", "kEND5", "kPRV5", "kNXT5", "kLFT5", "kRIT5",
};

// setupterm keeps one current terminal for the whole process.
std::mutex database;

// Delays such as "$<5>" are for terminals slower than any the program runs on.
std::string without_padding(const char* s) {
    static const std::regex padding(R"(\$<[0-9.]+[*/]*>)");
    return std::regex_replace(s, padding, "");
}

bool present(const char* s) {
    // tigetstr answers -1 for a name that is no string capability and null for one the entry
    // lacks; neither may be read as text.
    return s != nullptr && s != reinterpret_cast<const char*>(-1) && *s != '\0';
}

} // namespace

std::string Terminfo::get(std::string_view name) const {
    const auto it = strings.find(name);
    return it == strings.end() ? std::string() : it->second;
}

Terminfo read_terminfo(const std::string& term) {
    Terminfo info;
    if (term.empty()) return info;
    const std::lock_guard lock(database);
    int error = 0;
    TERMINAL* const before = cur_term;
    if (setupterm(term.c_str(), STDOUT_FILENO, &error) != 0) {
        set_curterm(before);
        return info;
    }
    info.found = true;
    const int colours = tigetnum(const_cast<char*>("colors"));
    info.colours = colours > 0 ? colours : -1;
    info.xterm_extensions = tigetflag(const_cast<char*>("XT")) > 0;
    for (const char* name : STRING_NAMES) {
        const char* value = tigetstr(const_cast<char*>(name));
        if (present(value)) info.strings[name] = without_padding(value);
    }
    TERMINAL* const read = set_curterm(before);
    // Deleting the terminal frees the strings tigetstr pointed into, so the copies had to be made
    // first.
    del_curterm(read);
    return info;
}

std::string with_parameter(const std::string& capability, int value) {
    if (capability.empty()) return {};
    const std::lock_guard lock(database);
    // tiparm's result lies in storage the next call reuses, so it is copied while the lock is
    // held.
    const char* out = tiparm(capability.c_str(), value);
    return out ? out : "";
}

} // namespace pc
