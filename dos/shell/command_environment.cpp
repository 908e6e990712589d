/*
 * Keeps variables as a plain list of pairs, copied from the host's environ at the start and
 * searched from the front, so lookups are linear and the first match wins. set edits that list in
 * place or adds at its end, and strings turns it back into the form a new program is started with.
 */
#include "dos/shell/command_environment.h"

#include <algorithm>
#include <cctype>

extern char** environ;

namespace dos {

namespace {

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

} // namespace

Environment Environment::from_host() {
    Environment env;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view s = *e;
        const std::size_t eq = s.find('=');
        // Strings without a name in front of "=" are skipped.
        if (eq == std::string_view::npos || eq == 0) continue;
        env.entries_.emplace_back(s.substr(0, eq), s.substr(eq + 1));
    }
    return env;
}

const std::string* Environment::get(std::string_view name) const {
    for (const Entry& e : entries_)
        if (same_name(e.first, name)) return &e.second;
    return nullptr;
}

void Environment::set(std::string_view name, std::string_view value) {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return same_name(e.first, name); });
    if (value.empty()) {
        if (it != entries_.end()) entries_.erase(it);
    } else if (it != entries_.end()) {
        // The entry keeps its place and the spelling of its name; only the value changes.
        it->second = value;
    } else {
        entries_.emplace_back(name, value);
    }
}

std::vector<std::string> Environment::strings() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.first + "=" + e.second);
    return out;
}

} // namespace dos
