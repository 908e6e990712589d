// unzip's output with the archive's host name shown as its DOS name, however the output
// arrives in pieces.
#include "archivers/common/shown_name.h"
#include "tests/archivers/archiver_run.h"

#include <gtest/gtest.h>

namespace {

// The output fed in pieces of `piece` bytes; what is shown after each piece, joined.
std::string shown(const std::string& output, std::size_t piece) {
    archivers::ShownName s("../src/a.zip", "..\\SRC\\A.ZIP");
    std::string out;
    for (std::size_t i = 0; i < output.size(); i += piece) out += s.feed(output.substr(i, piece));
    return out + s.finish();
}

} // namespace

TEST(ShownName, TheArchiveIsShownByItsDosNameWherePiecesEnd) {
    struct Case {
        std::string output, shown;
    } cases[] = {
        {"Archive:  ../src/a.zip\n  inflating: a.txt\n",
         "Archive:  ..\\SRC\\A.ZIP\n  inflating: a.txt\n"},
        {"No errors detected in compressed data of ../src/a.zip.\n",
         "No errors detected in compressed data of ..\\SRC\\A.ZIP.\n"},
        {"[../src/a.zip] a.txt password: ", "[..\\SRC\\A.ZIP] a.txt password: "},
        // A member whose name holds the archive's is not the archive.
        {"  inflating: x../src/a.zip\n  inflating: ../src/a.zipped\n",
         "  inflating: x../src/a.zip\n  inflating: ../src/a.zipped\n"},
        {"at the end ../src/a.zip", "at the end ..\\SRC\\A.ZIP"},
    };
    for (const Case& c : cases)
        for (std::size_t piece : {1u, 3u, 7u, 1000u})
            EXPECT_EQ(shown(c.output, piece), c.shown) << c.output << " in pieces of " << piece;
}

TEST(ShownName, APromptIsShownBeforeItsAnswer) {
    archivers::ShownName s("../src/a.zip", "A.ZIP");
    EXPECT_EQ(s.feed("replace a.txt? [y]es, [n]o: "), "replace a.txt? [y]es, [n]o: ");
    // Only an end that may be the start of the name waits.
    EXPECT_EQ(s.feed("Archive:  ../s"), "Archive:  ");
    EXPECT_EQ(s.feed("rc/a.zip\n"), "A.ZIP\n");
}

TEST(Pkunzip, TheArchiveIsNamedAsTheUserNamedIt) {
    archiver_tests::Desk d;
    d.tree.file("src/a.txt", "alpha\n");
    archivers::Run zip({"zip", "-q", d.tree.path("src/a.zip"), "a.txt"});
    zip.cwd = d.tree.path("src");
    ASSERT_EQ(archivers::run(zip).status, 0);
    for (const char* tail : {" ..\\SRC\\A OUT\\", " -t ..\\SRC\\A"}) {
        const auto out = d.pkunzip(tail);
        EXPECT_EQ(out.status, 0) << out.output;
        EXPECT_NE(out.output.find("Archive:  ..\\SRC\\A.ZIP\n"), std::string::npos) << out.output;
        EXPECT_EQ(out.output.find("/"), std::string::npos) << out.output;
    }
}
