// Parsing a DOS archiver's command tail: switches ("-mu", "-ex", "-vbsrc", "-s<password>")
// run together or apart, and the other words in order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace archivers {

// What may follow a switch letter inside one word.
struct SwitchRule {
    std::string modifiers;   // letters that belong to this switch ("uf" for -m)
    bool takes_rest = false; // the rest of the word is its argument (-s, -t, -x, -b, -$)
};
using SwitchGrammar = std::map<char, SwitchRule>;

struct Switch {
    char letter = 0;
    std::string arg; // modifiers or the argument
};

struct CommandTail {
    std::vector<Switch> switches;
    std::vector<std::string> words;    // archive name, file specs, destinations, @lists
    std::vector<std::string> excludes; // -x specs and the words after an -x up to the next switch
};

// Fails (nullopt, with the offending switch in bad) on an unknown switch letter.
std::optional<CommandTail> parse_tail(std::string_view tail, const SwitchGrammar& grammar,
                                      std::string& bad);

std::vector<std::string> split_words(std::string_view tail);

// The modifiers of the last occurrence of a switch, or nullopt.
std::optional<std::string> find_switch(const CommandTail& t, char letter);

} // namespace archivers
