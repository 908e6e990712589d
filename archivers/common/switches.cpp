/*
 * Turns a command tail into switches, plain words and exclude specs, guided by the caller's
 * grammar. The tail is first cut at blanks, then each word is either filed as it is or read letter
 * by letter as a run of switches. find_switch later queries the result.
 */
#include "archivers/common/switches.h"

namespace archivers {

std::vector<std::string> split_words(std::string_view tail) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : tail) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) out.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

std::optional<CommandTail> parse_tail(std::string_view tail, const SwitchGrammar& grammar,
                                      std::string& bad) {
    CommandTail t;
    bool after_exclude = false;
    for (const std::string& w : split_words(tail)) {
        // A lone "-" or "/" is too short to be a switch and is kept as an ordinary word.
        if (w.size() < 2 || (w[0] != '-' && w[0] != '/')) {
            (after_exclude ? t.excludes : t.words).push_back(w);
            continue;
        }
        after_exclude = false;
        std::size_t i = 1;
        // Each turn takes one letter and what belongs to it. With modifiers "uf" for m and a rule
        // for r, "-mur" gives m with "u", then r.
        while (i < w.size()) {
            const auto rule = grammar.find(w[i]);
            if (rule == grammar.end()) {
                // Reports the part from the unknown letter on, with "-" even when the word began
                // with "/".
                bad = "-" + w.substr(i);
                return std::nullopt;
            }
            Switch s{w[i], {}};
            ++i;
            if (rule->second.takes_rest) {
                s.arg = w.substr(i);
                i = w.size();
            } else {
                while (i < w.size() && rule->second.modifiers.find(w[i]) != std::string::npos)
                    s.arg += w[i++];
            }
            if (s.letter == 'x') {
                if (!s.arg.empty()) t.excludes.push_back(s.arg);
                // Following plain words become excludes until the next switch word clears this at
                // its start; later letters in the same word leave it set.
                after_exclude = true;
            }
            t.switches.push_back(std::move(s));
        }
    }
    return t;
}

std::optional<std::string> find_switch(const CommandTail& t, char letter) {
    std::optional<std::string> found;
    // No early exit: a later occurrence overwrites an earlier one, even with an empty argument.
    for (const Switch& s : t.switches)
        if (s.letter == letter) found = s.arg;
    return found;
}

} // namespace archivers
