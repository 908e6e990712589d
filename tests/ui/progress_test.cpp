// SHOW_PROGRESS as the terminal meets it: what was drawn is sent while work goes on, never
// more often than 30 times a second, and the working screen is sent as it opens.
#include "frame/ui/ui.h"
#include "frame/ui/working_screen.h"
#include "pc/headless_console.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono;

class CountingConsole : public pc::HeadlessConsole {
  public:
    int sent = 0;
    std::string first_row; // as it was last sent
    void present() override {
        ++sent;
        first_row.clear();
        for (int col = 1; col <= pc::COLS; ++col)
            first_row += static_cast<char>(screen().get(1, col).ch);
    }
};

TEST(Progress, TheScreenIsSentWhileWorkGoesOnAtMostThirtyTimesASecond) {
    CountingConsole console;
    ui::Ui ui{console};
    ui.SHOW_TEXT(1, 1, "Copying...");
    ui.SHOW_PROGRESS();
    EXPECT_EQ(console.sent, 1) << "the first change at once";
    EXPECT_EQ(console.first_row.substr(0, 10), "Copying...");

    const auto start = steady_clock::now();
    for (int i = 0; i < 200000; ++i) ui.SHOW_PROGRESS();
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start).count();
    EXPECT_LE(console.sent, 2 + elapsed / 33) << elapsed << " ms";

    std::this_thread::sleep_for(40ms);
    const int before = console.sent;
    ui.SHOW_PROGRESS();
    EXPECT_EQ(console.sent, before + 1) << "after a pause, at once";
}

TEST(Progress, TheWorkingScreenIsSentAsItOpens) {
    CountingConsole console;
    ui::Ui ui{console};
    std::this_thread::sleep_for(40ms);
    const ui::WorkingScreen working(ui);
    EXPECT_EQ(console.sent, 1);
    EXPECT_EQ(console.first_row.substr(35, 10), "Working...");
}

} // namespace
