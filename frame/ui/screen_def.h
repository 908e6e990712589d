// Screen definitions are data: a header and a list of elements, positions inside the screen,
// 1-based. The engine (ui.h) is the only code that draws them and runs their input.
#pragma once

#include "common/fixed_text.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ui {

// An element marked to take, cell by cell, the colour already on the screen under it.
constexpr int UNDER = -1;

// Entry-field attribute bits.
namespace entry {
constexpr int REQUIRED = 0x01;
constexpr int UPPER = 0x02;
constexpr int LEFT_JUSTIFY = 0x04;
constexpr int NUM_LOCK = 0x08;
constexpr int AUTO_COMPLETE = 0x10; // moving past the end completes the field
constexpr int OVERWRITE = 0x20;
constexpr int INSERT = 0x40;
// Refuses "|", "<" and ">", which the command interpreter would read as a pipe or redirection.
constexpr int NO_OPERATORS = 0x80;
// What a hidden (password) entry shows for each typed character.
constexpr char HIDDEN_CHAR = '*';
} // namespace entry

struct Fill {
    int row, col, rows, cols;
    int colour;
};

// Encoded text (see paint_text.h): 0xFF c n is c repeated n times, 0x00 leaves a cell as it is.
struct Paint {
    int row, col;
    int colour;
    std::string text;
    int repeat = 1; // the same line on this many consecutive rows
};

// Display-only text showing a variable of the procedure.
struct TextField {
    int row, col;
    int colour;
    int length;
    qix::TextRef var;
};

// Display-only number in a numeric picture ("@n9", "@n3.1", "@n7,").
struct PictureField {
    int row, col;
    int colour;
    std::string picture;
    const std::int64_t* value;
};

enum class Picture { Text, Date }; // a string of the field's width, or mm/dd/yy

struct Entry {
    int row, col;
    int colour;      // UNDER for most fields
    int edit_colour; // shown in this colour while edited
    int width;
    qix::TextRef var;
    int attrs = 0;
    std::string help = {};
    Picture picture = Picture::Text;
    bool hidden = false; // shows one placeholder character for each typed character
};

struct MenuItem {
    int row, col;
    int colour;
    int bar; // colour while under the selection bar
    std::string text;
    std::string help = "";
    char letter = 0;              // selection letter when not the first character
    std::string description = ""; // shown while under the bar (the browser's command bar)
};

struct Menu {
    std::string help = {};
    qix::TextRef var; // optional: the bar starts on the item whose text equals it
    std::vector<MenuItem> items;
    bool choose_on_letter = false;
    int description_row = 0, description_col = 0, description_colour = 0;
};

struct Point {
    int row, col;
    int colour;
    qix::TextRef var;
};

// A field without a variable: completed the moment input reaches it.
struct Placeholder {};

// A scrolling list worked by its procedure: ends the input on any key, with LAST_KEY.
// ListView (list_view.h) draws its rows and its highlight bar.
struct List {
    int row, col, rows, cols; // the rows' area: the bar's width, what a one-line scroll moves
    std::string help = {};
    int colour = UNDER;    // blank cells, and cells that name no colour of their own
    int bar_colour = 0x30; // the whole width of the bar's row
};

using Element =
    std::variant<Fill, Paint, TextField, PictureField, Entry, Menu, Point, Placeholder, List>;

enum class Kind { Window, Plain };

struct ScreenDef {
    Kind kind = Kind::Window;
    int colour = UNDER; // the screen's own colour, or none
    int rows = 0;       // 0 = 25
    int cols = 0;       // 0 = 80
    int row = 0;        // requested position; 0 = not given
    int col = 0;
    // Opens in the middle of the screen (centre_window in placement.h), whatever row, col
    // and the field last worked say: the windows the screens call "centred".
    bool centred = false;
    std::string help = {};
    std::vector<Element> elements = {};
};

} // namespace ui
