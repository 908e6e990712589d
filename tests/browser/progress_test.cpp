// Long work shows itself: the destination window's cells reach the terminal while a pass
// goes on, not only when the next key is awaited, and a copy shows how far it has come.
#include "browser/direct.h"
#include "frame/state/program.h"
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace key = pc::key;
using ziptest::text;

constexpr int LATER = pc::HeadlessConsole::NOT_YET;
// The destination window's cells on the screen: status, file, percentage, files marked.
constexpr int STATUS_ROW = 13, STATUS_COL = 15, FILE_COL = 35, PERCENT_COL = 49;
constexpr int MARKED_ROW = 15, MARKED_COL = 19;

// Keeps every screen sent to the terminal. The first sends while a copy goes on take as
// long as a slow terminal's, so that each change of the work is sent rather than passed over
// as too soon after the last.
class SendingConsole : public ziptest::SeeingConsole {
  public:
    std::vector<pc::TextScreen> sent;
    int slow_sends = 8;
    void present() override {
        sent.push_back(screen());
        if (slow_sends > 0 && ziptest::text(screen(), STATUS_ROW, STATUS_COL, 10) == "Copying...") {
            --slow_sends;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    }
};

struct Progress : ::testing::Test {
    testkit::TempTree tree;
    std::string c = tree.dir("c");
    std::string d = tree.dir("d");
    std::string work = tree.dir("c/WORK");
    SendingConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', c}, {'D', d}}, work};
    frame::Program p{console, fs};

    void SetUp() override {
        p.BROWSE_SPEC = "*.*";
        p.BROWSE_SORT() = 1;
    }
    bool browse() {
        try {
            browser::DIRECT(p);
            return true;
        } catch (const pc::OutOfKeys&) {
            return false;
        }
    }
    // The screens sent that show the text at row, col.
    std::vector<const pc::TextScreen*> sent_showing(int row, int col, std::string_view t) const {
        std::vector<const pc::TextScreen*> out;
        for (const pc::TextScreen& s : console.sent)
            if (text(s, row, col, static_cast<int>(t.size())) == t) out.push_back(&s);
        return out;
    }
};

TEST_F(Progress, EachFileOfATaggedPassIsSentAsItIsWorked) {
    for (const char* f : {"c/WORK/A.TXT", "c/WORK/B.TXT", "c/WORK/C.TXT"}) tree.file(f, "x");
    console.keys({key::DOWN, 'T', 'C'});
    console.type("D:\\");
    console.keys({key::ENTER, key::ENTER, LATER, key::ESC});
    EXPECT_TRUE(browse());
    struct Seen {
        const char *file, *marked;
    };
    for (const Seen& s : {Seen{"A.TXT", "Files marked    3"}, Seen{"B.TXT", "Files marked    2"},
                          Seen{"C.TXT", "Files marked    1"}}) {
        SCOPED_TRACE(s.file);
        bool sent = false;
        for (const pc::TextScreen* screen : sent_showing(STATUS_ROW, FILE_COL, s.file))
            sent = sent || (text(*screen, STATUS_ROW, STATUS_COL, 10) == "Copying..." &&
                            text(*screen, MARKED_ROW, MARKED_COL + 12, 17) == s.marked);
        EXPECT_TRUE(sent);
    }
    EXPECT_EQ(tree.read("d/C.TXT"), "x");
}

TEST_F(Progress, ALongCopyShowsHowFarItHasComeAfterTheName) {
    tree.file("c/WORK/BIG.BIN", std::string(4 << 20, 'b'));
    console.keys({key::DOWN, key::DOWN, 'C'});
    console.type("D:\\");
    console.keys({key::ENTER, key::ENTER, key::ESC});
    EXPECT_TRUE(browse());
    std::vector<int> percents;
    for (const pc::TextScreen* s : sent_showing(STATUS_ROW, FILE_COL, "BIG.BIN")) {
        const std::string cell = text(*s, STATUS_ROW, PERCENT_COL, 4);
        if (cell.back() == '%') percents.push_back(std::stoi(cell.substr(0, 3)));
    }
    ASSERT_GE(percents.size(), 2u);
    EXPECT_LT(percents.front(), 100);
    for (std::size_t i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]);
    EXPECT_LE(percents.back(), 100);
    EXPECT_EQ(tree.read("d/BIG.BIN").size(), 4u << 20);
}

} // namespace
