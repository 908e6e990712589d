// A program of its own for the unzip tests: drive C: on a temporary tree, scripted keys, and a
// stand-in browser that records what the screen showed each time it was started and hands
// back the names it was given.
#pragma once

#include "frame/state/program.h"
#include "pc/headless_console.h"
#include "pc/key_codes.h"
#include "tests/testkit/temp_tree.h"
#include "unzip/dzip_menu.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace unzip_test {

// A key code, or a text typed key by key.
struct Key {
    std::variant<int, std::string_view> k;
    Key(int code) : k(code) {}
    Key(const char* text) : k(std::string_view(text)) {}
};

// What the user saw when the browser was started.
struct Shot {
    std::string cmd_line, show1, show2;
    pc::TextScreen screen;
};

inline const std::string FIXTURE_PROGRAMS = QIX_BINARY_DIR "/tests/fixtures/dos";

// Keeps what the screen showed when the scripted keys ran out, before the windows close.
struct RecordingConsole : pc::HeadlessConsole {
    pc::TextScreen at_end;

  protected:
    pc::KeyEvent device_key(bool wait) override {
        if (wait && keys_left() == 0) at_end = screen();
        return HeadlessConsole::device_key(wait);
    }
};

struct UnzipWorld {
    testkit::TempTree tree;
    RecordingConsole console;
    // U: holds the fixture programs under the archivers' names.
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}, {'U', FIXTURE_PROGRAMS}}, tree.root()};
    frame::Program p{console, fs};
    std::vector<Shot> shots;
    std::deque<std::string> picks; // the browser's hand-backs, one per start; then nothing

    UnzipWorld() {
        p.cfg.ZPTH = "C:\\UTIL\\";
        p.DIRECT = [this](frame::Program& q) {
            shots.push_back(
                {q.CMD_LINE.str(), q.opt.CMD_SHOW1.str(), q.opt.CMD_SHOW2.str(), console.screen()});
            if (picks.empty()) return;
            q.opt.PICKED_FILES = picks.front();
            picks.pop_front();
        };
    }

    // Works the unzip menu with the keys, then leaves it with Esc.
    void work_then_leave(std::initializer_list<Key> keys);

    void press(std::initializer_list<Key> keys) {
        for (const Key& key : keys) {
            if (const int* code = std::get_if<int>(&key.k))
                console.keys({*code});
            else
                console.type(std::get<std::string_view>(key.k));
        }
    }
};

inline void UnzipWorld::work_then_leave(std::initializer_list<Key> keys) {
    press(keys);
    console.keys({pc::key::ESC});
    unzip::DZIP_MENU(p);
    EXPECT_EQ(console.keys_left(), 0);
}

// The text and colour of the cells from (row, col) on.
inline std::string text_at(const pc::TextScreen& s, int row, int col, int len) {
    std::string out;
    for (int c = col; c < col + len; ++c) out.push_back(static_cast<char>(s.get(row, c).ch));
    return out;
}

struct CellCheck {
    int row, col;
    std::string_view text;
    int attr; // ANY: the colour is not checked
};
constexpr int ANY = -1;

inline void expect_cells(const pc::TextScreen& s, std::initializer_list<CellCheck> checks) {
    for (const CellCheck& c : checks) {
        const int len = static_cast<int>(c.text.size());
        EXPECT_EQ(text_at(s, c.row, c.col, len), c.text) << "at " << c.row << "," << c.col;
        for (int i = 0; i < len && c.attr != ANY; ++i)
            EXPECT_EQ(s.get(c.row, c.col + i).attr, c.attr)
                << "colour at " << c.row << "," << c.col + i;
    }
}

constexpr char MARK = '\xFB';

// A mark text from a pattern: '+' marked, anything else blank.
inline std::string marks(std::string_view pattern) {
    std::string out(pattern);
    for (char& c : out) c = c == '+' ? MARK : ' ';
    return out;
}

} // namespace unzip_test
