/*
 * Scans the help text once, line by line, for the heading that matches the topic, then gathers the
 * lines below it up to the next heading. Both names go through upper_name, so case does not
 * matter.
 */
#include "frame/ui/help_file.h"

#include "common/fixed_text.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

constexpr std::size_t TOPIC_LENGTH = 8;

std::string upper_name(std::string_view s) {
    std::string out(qix::clip(s.substr(0, std::min(s.size(), TOPIC_LENGTH))));
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// A line "@NAME title" opens a section; "@@" at the start of a line stands for one "@".
bool is_heading(std::string_view line) {
    return line.size() >= 2 && line[0] == '@' && line[1] != '@' && line[1] != ' ';
}

} // namespace

std::optional<HelpTopic> find_help_topic(std::string_view file, std::string_view topic) {
    const std::string want = upper_name(topic);
    if (want.empty()) return std::nullopt;
    std::optional<HelpTopic> found;
    std::size_t at = 0;
    // A text ending in a newline gives one more empty line when at equals file.size(); the
    // trimming of blank lines at the end removes it.
    while (at <= file.size()) {
        std::size_t end = file.find('\n', at);
        if (end == std::string_view::npos) end = file.size();
        std::string_view line = file.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (is_heading(line)) {
            // The next heading ends the section, so of two sections with the same name the first
            // one counts.
            if (found) break;
            const std::size_t blank = std::min(line.find(' '), line.size());
            // upper_name cuts at 8 characters, so without the length test a heading PRINTERSETUP
            // would answer to the topic PRINTERS.
            if (upper_name(line.substr(1, blank - 1)) == want && blank - 1 <= TOPIC_LENGTH) {
                found.emplace();
                const std::size_t title = line.find_first_not_of(' ', blank);
                if (title != std::string_view::npos) found->title = qix::clip(line.substr(title));
            }
            continue;
        }
        if (!found) continue;
        if (line.size() >= 2 && line[0] == '@' && line[1] == '@') line.remove_prefix(1);
        found->lines.emplace_back(qix::clip(line));
    }
    if (found)
        while (!found->lines.empty() && found->lines.back().empty()) found->lines.pop_back();
    return found;
}

} // namespace ui
