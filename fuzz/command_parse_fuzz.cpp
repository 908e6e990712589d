// Command lines through the interpreter's parser: no operator survives into a command's text
// or a redirection's target, the parsed form written out again parses the same, and the
// command word and tail put back together are the text they came from.
#include "dos/shell/command_builtins.h"
#include "dos/shell/command_parse.h"
#include "fuzz/fuzz_kit.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzz_kit::check;

bool has_operator(std::string_view s) {
    return s.find_first_of("<>|") != std::string_view::npos;
}

const char* operator_text(dos::Redirection::Kind kind) {
    switch (kind) {
    case dos::Redirection::Kind::Input:
        return " <";
    case dos::Redirection::Kind::Output:
        return " >";
    case dos::Redirection::Kind::Append:
        return " >>";
    }
    return "";
}

// Builds a line that should parse back to the same segments in the same order, so the second parse
// can be compared with the first index by index.
std::string written_out(const std::vector<dos::CommandSegment>& segments) {
    std::string line;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i) line += '|';
        line += segments[i].text;
        // The blank that starts each operator keeps it apart from what precedes it: text "dir"
        // with output to "a" and append to "b" gives "dir >a >>b".
        for (const auto& r : segments[i].redirections) line += operator_text(r.kind) + r.target;
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const auto segments = dos::parse_command_line(line);
    // A refused line has no parsed form to hold to the rules, so the run ends normally.
    if (!segments) return 0;
    for (const dos::CommandSegment& seg : *segments) {
        check(!has_operator(seg.text));
        for (const auto& r : seg.redirections)
            check(!r.target.empty() && !has_operator(r.target) &&
                  r.target.find_first_of(" \t") == std::string::npos);
        const dos::CommandWord word = dos::split_command(seg.text);
        const std::string rejoined = word.name + word.tail;
        // Only blanks may stand before the word: "  dir /w" must rejoin as "dir /w", leaving two.
        // ends_with comes first because it proves rejoined is no longer than the text; otherwise
        // the subtraction would wrap.
        check(seg.text.ends_with(rejoined) &&
              dos::trim_blanks(seg.text.substr(0, seg.text.size() - rejoined.size())).empty());
        for (const std::string& w : dos::split_words(word.tail))
            check(!w.empty() && w.find_first_of(" \t") == std::string::npos);
        // The result is dropped; the call only has to return for whatever word the input gives.
        dos::match_builtin(word);
    }
    const auto again = dos::parse_command_line(written_out(*segments));
    // Equal sizes here are what let the loop below index both lists with one i.
    check(again && again->size() == segments->size());
    for (std::size_t i = 0; i < segments->size(); ++i) {
        const auto& a = (*segments)[i];
        const auto& b = (*again)[i];
        // Trimmed, since the blank written before an operator may come back as part of the text.
        check(dos::trim_blanks(a.text) == dos::trim_blanks(b.text) &&
              a.redirections.size() == b.redirections.size());
        for (std::size_t k = 0; k < a.redirections.size(); ++k)
            check(a.redirections[k].kind == b.redirections[k].kind &&
                  a.redirections[k].target == b.redirections[k].target);
    }
    return 0;
}
