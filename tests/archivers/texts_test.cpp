// What the DOS programs print about themselves fits the PC screen: 80 columns, and one screen
// above the "Press any key to continue.." line, so nothing wraps or scrolls away.
#include "tests/archivers/archiver_run.h"

#include <filesystem>
#include <gtest/gtest.h>

using archiver_tests::Desk;

TEST(Texts, HelpLicenceAndUsageFitTheScreen) {
    Desk d;
    int programs = 0;
    for (const auto& e : std::filesystem::directory_iterator(QIX_BINARY_DIR "/archivers")) {
        const std::string exe = e.path().filename().string();
        if (!exe.ends_with(".EXE")) continue;
        ++programs;
        for (const char* tail : {" -h", " -l", ""}) {
            const std::string out = d.run(exe, tail).output;
            std::istringstream lines(out);
            int count = 0;
            for (std::string line; std::getline(lines, line); ++count)
                EXPECT_LE(line.size(), 80u) << exe << tail << ": " << line;
            EXPECT_LE(count, 23) << exe << tail << ":\n" << out;
        }
    }
    EXPECT_GE(programs, 3);
}
