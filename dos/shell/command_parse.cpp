/*
 * Takes a command line apart in stages. parse_command_line cuts it at each "|", and parse_segment
 * then lifts the redirections out of each piece, so what is left is the command's own text.
 * split_command and split_words divide that text further. A syntax error at either of the first
 * two stages makes the whole line nullopt, with no partial result.
 */
#include "dos/shell/command_parse.h"

namespace dos {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_operator(char c) {
    return c == '<' || c == '>' || c == '|';
}
// Where DOS ends a command word: the switch character and the separators.
bool ends_command_word(char c) {
    return is_blank(c) || is_operator(c) || c == '/' || c == ',' || c == ';' || c == '=' ||
           c == '+';
}

// Takes one redirection at text[pos] (the operator); returns false when it has no target.
bool take_redirection(std::string_view text, std::size_t& pos, CommandSegment& seg) {
    Redirection r{Redirection::Kind::Input, {}};
    if (text[pos] == '>') {
        const bool append = pos + 1 < text.size() && text[pos + 1] == '>';
        r.kind = append ? Redirection::Kind::Append : Redirection::Kind::Output;
        pos += append ? 2 : 1;
    } else {
        ++pos;
    }
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !is_blank(text[pos]) && !is_operator(text[pos])) ++pos;
    // The target ends at a blank or at the next operator: in "sort<in>out" it is "in", and pos is
    // left on ">" for parse_segment to take as a new redirection.
    r.target = text.substr(start, pos - start);
    // Also catches an operator straight after another: ">>>X" is read as an append whose target is
    // empty.
    if (r.target.empty()) return false;
    seg.redirections.push_back(std::move(r));
    return true;
}

std::optional<CommandSegment> parse_segment(std::string_view text) {
    CommandSegment seg;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == '<' || text[pos] == '>') {
            if (!take_redirection(text, pos, seg)) return std::nullopt;
        } else {
            // Blanks around a redirection stay in the text, so "DIR >X /W" leaves "DIR  /W" with
            // two blanks.
            seg.text += text[pos++];
        }
    }
    return seg;
}

} // namespace

std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<std::vector<CommandSegment>> parse_command_line(std::string_view line) {
    std::vector<CommandSegment> segments;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        const std::string_view part = line.substr(
            start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        auto seg = parse_segment(part);
        if (!seg) return std::nullopt;
        segments.push_back(std::move(*seg));
        if (bar == std::string_view::npos) break;
        // For a line ending in "|" start equals the line's size, where substr still gives an empty
        // piece; the check below then rejects it.
        start = bar + 1;
    }
    // A lone command may be empty, as in a blank line or a bare ">X". In a pipe the check looks at
    // the text without its redirections, so "DIR | >X" is an error.
    if (segments.size() > 1)
        for (const CommandSegment& s : segments)
            if (trim_blanks(s.text).empty()) return std::nullopt;
    return segments;
}

CommandWord split_command(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && is_blank(text[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !ends_command_word(text[pos])) ++pos;
    // The character that ended the word stays in the tail: "DIR/W" gives "DIR" and "/W".
    return {std::string(text.substr(start, pos - start)), std::string(text.substr(pos))};
}

std::vector<std::string> split_words(std::string_view tail) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < tail.size()) {
        while (pos < tail.size() && is_blank(tail[pos])) ++pos;
        const std::size_t start = pos;
        while (pos < tail.size() && !is_blank(tail[pos])) ++pos;
        // Trailing blanks end in an empty stretch, which is dropped here; PRINT calls front() on
        // each word and relies on none being empty.
        if (pos > start) words.emplace_back(tail.substr(start, pos - start));
    }
    return words;
}

} // namespace dos
