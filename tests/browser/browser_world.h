// What the browser tests share: drive C: on a temporary tree with the current directory
// C:\WORK, a scripted keyboard, and the screen as the user saw it before each key.
#pragma once

#include "browser/direct.h"
#include "frame/state/program.h"
#include "tests/zip/zip_test_kit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace browsertest {

using ziptest::attr;
using ziptest::text;

constexpr char CHECK = '\xFB';

struct BrowserTest : ::testing::Test {
    testkit::TempTree tree;
    std::string work = tree.dir("WORK");
    ziptest::SeeingConsole console;
    std::string d_root = tree.dir("d");
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}, {'D', d_root}}, work};
    frame::Program p{console, fs};

    void SetUp() override {
        p.BROWSE_SPEC = "*.*";
        p.BROWSE_SORT() = 1;
    }
    // Starts the browser with the keys; true when it ended before the keys ran out.
    bool browse(std::initializer_list<int> keys) {
        console.keys(keys);
        try {
            browser::DIRECT(p);
            return true;
        } catch (const pc::OutOfKeys&) {
            return false;
        }
    }
    // Makes the root of drive D: current, holding `count` files F01.TXT, F02.TXT, ... and
    // nothing else.
    void root_with_files(int count) {
        for (const auto& e : std::filesystem::directory_iterator(d_root))
            std::filesystem::remove_all(e.path());
        fs.change_drive('D');
        for (int i = 1; i <= count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "d/F%02d.TXT", i);
            tree.file(name, "");
        }
    }
    // The screen as it was before the last key of the script was taken.
    const pc::TextScreen& last_screen() const {
        return console.before_key(console.keys_awaited() - 1);
    }
};

// The narrow window's list row r (1-15) from the bar's first column, without trailing blanks.
inline std::string row_text(const pc::TextScreen& s, int r) {
    return std::string(qix::clip(text(s, 4 + r, 27, 28)));
}
// The list row under the highlight bar, 0 when none is.
inline int bar_row(const pc::TextScreen& s) {
    for (int r = 1; r <= 15; ++r)
        if (attr(s, 4 + r, 27) == 0x30) return r;
    return 0;
}

} // namespace browsertest
