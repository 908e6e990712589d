// F1 shows the topic of what is being worked: the list, the order and jump windows, the
// command bar's items and the drop-downs' items.
#include "tests/browser/browser_world.h"

#include "pc/key_codes.h"

#include <vector>

namespace browsertest {
namespace {

using namespace pc::key;

TEST_F(BrowserTest, F1ShowsTheTopicOfWhatIsWorked) {
    tree.file("WORK/A.TXT");
    std::string file;
    for (const char* t : {"DIRECTOR", "SRT_ORD", "JUMP", "TDIR", "TPRT", "DMAKD", "UNTGALL"})
        file += std::string("@") + t + " " + t + "\nhelp of " + t + "\n";
    p.ui.set_help_reader([file](const std::string&) { return file; });
    p.ui.SET_HELP_FILE("QIX.HLP");
    struct Case {
        std::vector<int> keys;
        const char* topic;
        int windows; // open over the list: each Esc closes one
    } cases[] = {
        {{}, "DIRECTOR", 0},
        {{'s'}, "SRT_ORD", 1},
        {{'j'}, "JUMP", 1},
        {{'/'}, "TDIR", 1},
        {{'/', END}, "TPRT", 1},
        {{'/', 'd', DOWN}, "DMAKD", 2},
        {{'/', 't', DOWN}, "UNTGALL", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        p.BROWSE_SORT() = 1; // Esc in the order window leaves it unset
        const int before = console.keys_awaited();
        for (int k : c.keys) console.keys({k});
        console.keys({F1, ESC});
        for (int w = 0; w < c.windows; ++w) console.keys({ESC});
        EXPECT_TRUE(browse({ESC}));
        bool shown = false;
        const auto& s = console.before_key(before + static_cast<int>(c.keys.size()) + 1);
        for (int r = 1; r <= 25; ++r)
            shown = shown ||
                    text(s, r, 1, 80).find(std::string("help of ") + c.topic) != std::string::npos;
        EXPECT_TRUE(shown);
    }
}

} // namespace
} // namespace browsertest
