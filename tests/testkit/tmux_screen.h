// Drives a program in a real terminal: tmux on its own socket, 80x25, no status line. Sends
// keys by tmux's names (Escape, Enter, F10, C-j, BTab, ...), waits for the screen with a
// timeout (never hangs), and reads it back with colours as cells.
#pragma once

#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

using namespace std::chrono_literals;

struct ScreenCell {
    char32_t ch = U' ';
    int fg = -1; // PC colour 0-15; -1 is the terminal's default colour
    int bg = -1;
    // The PC attribute, when both colours are PC colours.
    std::optional<std::uint8_t> attr() const;
};

class TmuxScreen {
  public:
    struct Options {
        // Added to the program's environment: HOME is a fresh directory unless given here,
        // LANG is C.UTF-8 and COLORTERM truecolor (exact colours to read back) unless given.
        std::map<std::string, std::string> env;
        std::string cwd; // the helper's own directory when empty
        int rows = 25;
        int cols = 80;
    };

    // Whether tmux can be run here; a test skips when it cannot.
    static bool available();

    explicit TmuxScreen(const std::vector<std::string>& command);
    TmuxScreen(const std::vector<std::string>& command, const Options& options);
    ~TmuxScreen();
    TmuxScreen(const TmuxScreen&) = delete;
    TmuxScreen& operator=(const TmuxScreen&) = delete;

    // Key presses by tmux's key names, in order.
    void keys(std::initializer_list<std::string_view> names);
    // Text typed as it stands (UTF-8).
    void type(std::string_view text);
    // Text pasted as tmux pastes it: line breaks as CR, in the bracketed-paste markers where the
    // program asked for them.
    void paste(std::string_view text);
    // Gives the terminal another size (the program gets SIGWINCH).
    void resize(int cols, int rows);

    // Waits until the screen shows text somewhere; false when the time runs out.
    bool wait_for(std::string_view text, std::chrono::milliseconds timeout = 5s);
    // Waits until the screen has not changed for quiet; false when the time runs out first
    // (never stable while blinking cells are shown).
    bool wait_stable(std::chrono::milliseconds quiet = 300ms,
                     std::chrono::milliseconds timeout = 5s);
    // Waits until the program has ended; its exit status (128 + the signal that ended it), or
    // std::nullopt on timeout.
    std::optional<int> wait_exit(std::chrono::milliseconds timeout = 5s);

    // The screen as cells, [row - 1][col - 1].
    std::vector<std::vector<ScreenCell>> cells();
    // One row (1-based) as UTF-8 text, trailing blanks kept; the whole screen, rows joined
    // by newlines.
    std::string row_text(int row);
    // len columns of a row from col (1-based), as UTF-8.
    std::string text(int row, int col, int len);
    std::string screen_text();
    // Whether the screen shows text somewhere now.
    bool shows(std::string_view text) { return screen_text().find(text) != std::string::npos; }
    // The first start's two setup screens taken as they come (Ctrl-Enter on each), up to the
    // main menu; false, with the screen, when one does not come.
    ::testing::AssertionResult through_first_setup();

    // A tmux format (such as "#{insert_flag}") as the pane's terminal state gives it.
    std::string pane_state(const std::string& format);

    // The directory that is HOME unless the options gave one.
    const TempTree& home() const { return dir_; }

  private:
    std::string tmux(const std::vector<std::string>& args, bool check = true);
    std::string capture(bool with_colours);

    TempTree dir_;
    std::string socket_;
    int rows_;
    int cols_;
};

// Parses `tmux capture-pane -e -p` output into cells.
std::vector<std::vector<ScreenCell>> parse_capture(std::string_view capture, int rows, int cols);

} // namespace testkit
