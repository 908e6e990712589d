// What the lister's screen tests share: drive C: on a temporary tree with C:\WORK current and
// the temporary directory C:\TMP\, drive D: holding the real archiver programs and E: the
// stand-ins that write down their command tail, a scripted keyboard, and the screen as the
// user saw it before each key.
#pragma once

#include "archivers/common/spawn.h"
#include "lister/listit.h"
#include "tests/lister/reader/zip_bytes.h"
#include "tests/zip/zip_test_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace listertest {

using ziptest::attr;
using ziptest::text;

constexpr char CHECK = '\xFB';
constexpr int BAR = 0x30;
// Screen rows: the window opens at row 3, its list rows are its rows 5 to 19.
constexpr int list_row(int r) {
    return 6 + r;
}
constexpr int TOTALS = 23;

struct ListerTest : ::testing::Test {
    testkit::TempTree tree;
    std::string work = tree.dir("WORK");
    std::string tmp = tree.dir("TMP");
    ziptest::SeeingConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()},
                                       {'D', std::string(QIX_BINARY_DIR) + "/archivers"},
                                       {'E', std::string(QIX_BINARY_DIR) + "/tests/fixtures/dos"}},
                       work};
    frame::Program p{console, fs};

    ListerTest() {
        p.cfg.TMPATH = "C:\\TMP\\";
        p.cfg.ZPTH = "D:\\";
    }
    void archive(const std::vector<zipbytes::Local>& members, const std::string& name = "ARC.ZIP") {
        tree.file("WORK/" + name, zipbytes::zip_archive(members));
    }
    // Members of these names, each holding its name as its data.
    void archive_of(const std::vector<std::string>& names) {
        std::vector<zipbytes::Local> members;
        for (const std::string& n : names)
            members.push_back({.packed = static_cast<std::uint32_t>(n.size()),
                               .unpacked = static_cast<std::uint32_t>(n.size()),
                               .name = n,
                               .data = n,
                               .real_unpacked = n.size()});
        archive(members);
    }
    // Runs the lister on the archive with the keys; true when it ended before they ran out.
    bool list(std::initializer_list<int> keys, const std::string& name = "ARC.ZIP") {
        p.opt.PICKED_FILES = name;
        p.opt.FROM_LISTER = 0;
        console.keys(keys);
        try {
            lister::LISTIT(p);
            return true;
        } catch (const pc::OutOfKeys&) {
            return false;
        }
    }
    const pc::TextScreen& before(int key) const { return console.before_key(key); }
    const pc::TextScreen& last_screen() const {
        return console.before_key(console.keys_awaited() - 1);
    }
    // The name column of list row r (8 characters, trailing blanks dropped).
    static std::string name_on(const pc::TextScreen& s, int r) {
        return std::string(qix::clip(text(s, list_row(r), 6, 8)));
    }
    static int bar_row(const pc::TextScreen& s) {
        for (int r = 1; r <= 15; ++r)
            if (attr(s, list_row(r), 40) == BAR) return r;
        return 0;
    }
};

} // namespace listertest
