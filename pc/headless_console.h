// A console without a terminal: keys come from a script, the screen is read back as cells.
// Running out of keys is an error (never a hang), so a test that expects more input fails.
#pragma once

#include "pc/console.h"

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pc {

struct OutOfKeys : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class HeadlessConsole : public Console {
  public:
    HeadlessConsole() = default;

    // In a script: the user has not typed the next key yet, so a look at the keyboard (a
    // peek) finds nothing there however often it looks; a wait for a key reads on past it.
    static constexpr int NOT_YET = 0;

    // Queues keys: key codes, or the characters of a text as printable keys.
    void keys(std::initializer_list<int> codes) {
        for (int c : codes) script_.push_back({c});
    }
    void type(std::string_view text) {
        for (unsigned char c : text) script_.push_back({c});
    }
    // Queues a text pasted into the terminal, as the terminal layer hands it over: each of its
    // characters marked pasted.
    void paste(std::string_view text) {
        for (unsigned char c : text) script_.push_back({c, true});
    }
    int keys_left() const { return static_cast<int>(script_.size()); }

    // The screen as the user sees it: text of a row (1-based), cut at [col, col+len).
    std::string text(int row, int col = 1, int len = COLS - 0) const;
    std::uint8_t attr(int row, int col) const { return screen_const().get(row, col).attr; }
    std::uint8_t ch(int row, int col) const { return screen_const().get(row, col).ch; }

    void present() override { ++presents_; }
    void beep() override { ++beeps_; }
    void hand_over() override { ++hand_overs_; }
    void take_back() override { ++take_backs_; }
    void invalidate() override {}

    int beeps() const { return beeps_; }
    int hand_overs() const { return hand_overs_; }
    int take_backs() const { return take_backs_; }

  protected:
    KeyEvent device_key(bool wait) override;

  private:
    const TextScreen& screen_const() const { return const_cast<HeadlessConsole*>(this)->screen(); }
    std::deque<KeyEvent> script_;
    int presents_ = 0;
    int beeps_ = 0;
    int hand_overs_ = 0;
    int take_backs_ = 0;
};

} // namespace pc
