// Reading a DOS command line: the commands of a pipe, their redirections, the command word
// and its tail. DOS knows no quoting: every "|", "<" and ">" is an operator.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dos {

struct Redirection {
    enum class Kind { Input, Output, Append };
    Kind kind;
    std::string target; // a DOS name, or a device such as NUL
};

// One command of a pipe: its text with the redirections taken out, as DOS passes it on.
struct CommandSegment {
    std::string text;
    std::vector<Redirection> redirections;
};

// The commands of a line in pipe order; nullopt for a syntax error (an operator without a
// target, an empty side of a pipe).
std::optional<std::vector<CommandSegment>> parse_command_line(std::string_view line);

// The command word and everything after it, untouched (leading blank included).
struct CommandWord {
    std::string name;
    std::string tail;
};
CommandWord split_command(std::string_view text);

// The words of a tail, split at blanks and tabs.
std::vector<std::string> split_words(std::string_view tail);

// A tail without its leading and trailing blanks and tabs.
std::string_view trim_blanks(std::string_view s);

} // namespace dos
