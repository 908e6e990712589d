// F1 in each unzip dialog opens the help topic the dialog names, from the topic sources.
#include "unzip/dialogs.h"

#include "pc/key_codes.h"
#include "tests/unzip/unzip_world.h"

#include <fstream>
#include <sstream>

namespace {

using namespace unzip_test;

std::string topic_source(const std::string& topic) {
    std::ifstream in(std::string(QIX_SOURCE_DIR) + "/help/topics/" + topic + ".txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The topic as the help file holds it: "@TOPIC title", then the text after the blank line.
std::string help_section(const std::string& topic) {
    const std::string src = topic_source(topic);
    const std::size_t title_end = src.find('\n');
    return "@" + topic + " " + src.substr(0, title_end) + "\n" + src.substr(title_end + 2);
}

std::string first_text_line(const std::string& topic) {
    const std::string src = topic_source(topic);
    const std::size_t from = src.find("\n\n") + 2;
    return src.substr(from, src.find('\n', from) - from);
}

bool screen_shows(const pc::TextScreen& s, const std::string& text) {
    for (int row = 1; row <= pc::ROWS; ++row)
        if (text_at(s, row, 1, pc::COLS).find(text) != std::string::npos) return true;
    return false;
}

TEST(UnzipHelp, EachDialogShowsItsOwnTopic) {
    const std::pair<void (*)(frame::Program&), std::string> cases[] = {
        {unzip::EXT_CON, "EXT_CON"},
        {unzip::EXT_FILES, "EXT_ORD"},
        {unzip::EXT_PRINT, "EXT_PTR"},
        {unzip::DZTECH_COM, "DZTECH"},
    };
    std::string file;
    for (const auto& [dialog, topic] : cases) file += help_section(topic);
    for (const auto& [dialog, topic] : cases) {
        SCOPED_TRACE(topic);
        UnzipWorld w;
        w.p.ui.set_help_reader([&file](const std::string&) { return std::optional(file); });
        w.p.ui.SET_HELP_FILE("QIX.HLP");
        w.console.keys({pc::key::F1});
        EXPECT_THROW(dialog(w.p), pc::OutOfKeys); // waiting in the help window
        const std::string line = first_text_line(topic);
        ASSERT_FALSE(line.empty());
        EXPECT_TRUE(screen_shows(w.console.at_end, line)) << line;
    }
}

} // namespace
