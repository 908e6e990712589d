// What the zip screen tests share: a program on drives of its own, and a console that keeps
// the screen as the user saw it each time a key was awaited.
#pragma once

#include "frame/state/program.h"
#include "pc/headless_console.h"
#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ziptest {

constexpr char CHECK = '\xFB';

class SeeingConsole : public pc::HeadlessConsole {
  public:
    // The screen before key k (0-based) was taken from the script.
    const pc::TextScreen& before_key(int k) const { return seen_.at(static_cast<std::size_t>(k)); }
    int keys_awaited() const { return static_cast<int>(seen_.size()); }
    // How often the whole screen had been sent again before key k: a full repaint after a
    // run would wipe the program's output from the terminal.
    int repaints_before_key(int k) const { return repaints_seen_.at(static_cast<std::size_t>(k)); }
    int hand_overs_before_key(int k) const {
        return hand_overs_seen_.at(static_cast<std::size_t>(k));
    }

    void invalidate() override { ++repaints_; }

    // Called with the key's index each time a key is awaited, to look at the world then.
    std::function<void(int)> on_key_wait;

  protected:
    pc::KeyEvent device_key(bool wait) override {
        if (wait) {
            if (on_key_wait) on_key_wait(static_cast<int>(seen_.size()));
            seen_.push_back(screen());
            repaints_seen_.push_back(repaints_);
            hand_overs_seen_.push_back(hand_overs());
        }
        return HeadlessConsole::device_key(wait);
    }

  private:
    std::vector<pc::TextScreen> seen_;
    std::vector<int> repaints_seen_, hand_overs_seen_;
    int repaints_ = 0;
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

    frame::OptionEntry& entry(int n) { return p.opt.entry(n); }
    std::string fragment(int n) { return entry(n).FRAGMENT.str(); }
    void keys(std::initializer_list<int> k) { console.keys(k); }
    void type(std::string_view t) { console.type(t); }
    // The screen as it was before the last key of the script was taken.
    const pc::TextScreen& before_last_key() const {
        return console.before_key(console.keys_awaited() - 1);
    }
};

} // namespace ziptest
