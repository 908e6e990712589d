// The tests typed at a terminal: a test program whose tests start zip and unzip where they
// would ask at the terminal (a password, whether to go on after a full disk), run in a real
// terminal where nobody types, ends on its own and passes, as it does with no terminal at all.
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

namespace {

using testkit::TmuxScreen;
using namespace std::chrono_literals;

TEST(TestsAtATerminal, NoProgramATestStartsWaitsAtTheTerminal) {
    if (!TmuxScreen::available()) GTEST_SKIP() << "tmux is not installed";
    TmuxScreen t({QIX_BINARY_DIR "/tests/test_archivers",
                  "--gtest_filter=Pkzip.PasswordsWithQuotesBackslashesAndSignsReachZipWhole:"
                  "Pkunzip.AFullDiskKeepsTheOldFileWhole"});
    EXPECT_EQ(t.wait_exit(30s), 0) << t.screen_text();
}

} // namespace
