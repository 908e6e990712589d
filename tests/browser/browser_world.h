// What the browser tests share: drive C: on a temporary tree with the current directory
// C:\WORK, a scripted keyboard, and the screen as the user saw it before each key.
#pragma once

#include "browser/direct.h"
#include "frame/state/program.h"
#include "tests/zip/zip_test_kit.h"

#include <gtest/gtest.h>

#include <string>

namespace browsertest {

using ziptest::attr;
using ziptest::text;

constexpr char CHECK = '\xFB';

struct BrowserTest : ::testing::Test {
    testkit::TempTree tree;
    std::string work = tree.dir("WORK");
    ziptest::SeeingConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, work};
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
    // The screen as it was before the last key of the script was taken.
    const pc::TextScreen& last_screen() const {
        return console.before_key(console.keys_awaited() - 1);
    }
};

} // namespace browsertest
