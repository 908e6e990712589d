// The help file: plain text, one section per topic (help/FORMAT.md describes it).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

struct HelpTopic {
    std::string title;              // blank: the window shows the topic's name
    std::vector<std::string> lines; // code page 437 text, trailing blank lines dropped
};

// The topic's section (names compared in upper case, up to 8 characters), or nullopt.
std::optional<HelpTopic> find_help_topic(std::string_view file, std::string_view topic);

} // namespace ui
