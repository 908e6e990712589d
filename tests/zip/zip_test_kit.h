// What the zip screen tests share: a program on drives of its own, and a console that keeps
// the screen as the user saw it each time a key was awaited.
#pragma once

#include "frame/program.h"
#include "pc/headless_console.h"
#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ziptest {

constexpr char CHECK = '\xFB';

class SeeingConsole : public pc::HeadlessConsole {
  public:
    // The screen before key k (0-based) was taken from the script.
    const pc::TextScreen& before_key(int k) const { return seen_.at(static_cast<std::size_t>(k)); }
    int keys_awaited() const { return static_cast<int>(seen_.size()); }

  protected:
    int device_key(bool wait) override {
        if (wait) seen_.push_back(screen());
        return HeadlessConsole::device_key(wait);
    }

  private:
    std::vector<pc::TextScreen> seen_;
};

inline std::string text(const pc::TextScreen& s, int row, int col, int len) {
    std::string out;
    for (int c = col; c < col + len; ++c) out.push_back(static_cast<char>(s.get(row, c).ch));
    return out;
}
inline int attr(const pc::TextScreen& s, int row, int col) {
    return s.get(row, col).attr;
}

struct ZipTest : ::testing::Test {
    testkit::TempTree tree;
    SeeingConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, tree.root()};
    frame::Program p{console, fs};

    zip::OptionEntry& entry(int n) { return p.opt.entry(n); }
    std::string fragment(int n) { return entry(n).FRAGMENT.str(); }
    void keys(std::initializer_list<int> k) { console.keys(k); }
    void type(std::string_view t) { console.type(t); }
    // The screen as it was before the last key of the script was taken.
    const pc::TextScreen& before_last_key() const {
        return console.before_key(console.keys_awaited() - 1);
    }
};

} // namespace ziptest
