// What the file command tests share: drives C: and D: on a temporary tree, the browser started
// in C:\WORK over A.TXT, B.TXT, C.TXT and the directory SUB (listed as \.., \SUB, A.TXT,
// B.TXT, C.TXT), a keyboard script of keys and typed text, and the screens the user saw.
#pragma once

#include "browser/direct.h"
#include "frame/state/program.h"
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace browsertest {

namespace key = pc::key;
using ziptest::attr;
using ziptest::text;

// In a script: the next key comes once the screen waits for it, so a pass over tagged files
// that looks for a waiting Esc finds none.
constexpr int LATER = pc::HeadlessConsole::NOT_YET;

struct FileOps : ::testing::Test {
    testkit::TempTree tree;
    std::string c = tree.dir("c");
    std::string d = tree.dir("d");
    std::string work = tree.dir("c/WORK");
    ziptest::SeeingConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', c}, {'D', d}}, work};
    frame::Program p{console, fs};

    void SetUp() override {
        tree.file("c/WORK/A.TXT", "a");
        tree.file("c/WORK/B.TXT", "b");
        tree.file("c/WORK/C.TXT", "c");
        tree.dir("c/WORK/SUB");
        p.BROWSE_SPEC = "*.*";
        p.BROWSE_SORT() = 1;
    }

    void keys(std::initializer_list<int> k) { console.keys(k); }
    void type(std::string_view t) { console.type(t); }
    // Runs the browser over the script; true when it ended before the keys ran out.
    bool browse() {
        from_wait = console.keys_awaited();
        try {
            browser::DIRECT(p);
            return true;
        } catch (const pc::OutOfKeys&) {
            return false;
        }
    }
    // The screens of the last browse() start at this wait for a key.
    int from_wait = 0;
    // The first screen of the last browse(), as the user saw it waiting for a key, on which
    // `text` stands at row, col; null when none showed it.
    const pc::TextScreen* seen(int row, int col, std::string_view t) const {
        for (int k = from_wait; k < console.keys_awaited(); ++k)
            if (text(console.before_key(k), row, col, static_cast<int>(t.size())) == t)
                return &console.before_key(k);
        return nullptr;
    }
    // How many waits for a key showed the text at row, col.
    int waits_showing(int row, int col, std::string_view t) const {
        int n = 0;
        for (int k = from_wait; k < console.keys_awaited(); ++k)
            n += text(console.before_key(k), row, col, static_cast<int>(t.size())) == t;
        return n;
    }
    // Whether any wait showed the text anywhere on the screen.
    bool ever_shown(std::string_view t) const {
        for (int k = from_wait; k < console.keys_awaited(); ++k)
            for (int row = 1; row <= pc::ROWS; ++row)
                if (text(console.before_key(k), row, 1, pc::COLS).find(t) != std::string::npos)
                    return true;
        return false;
    }
    const pc::TextScreen& last_screen() const {
        return console.before_key(console.keys_awaited() - 1);
    }
    // The narrow layout's directory field and "Files Tagged" value on a screen.
    static std::string dir_field(const pc::TextScreen& s) { return text(s, 3, 27, 28); }
    static std::string tagged_field(const pc::TextScreen& s) { return text(s, 24, 51, 3); }
};

} // namespace browsertest
