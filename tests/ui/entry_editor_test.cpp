// The entry editor's keys, as a table: start text, keys, the text and cursor after them.
#include "frame/ui/entry_editor.h"

#include "pc/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace key = pc::key;
using ui::EntryEditor;
using Outcome = EntryEditor::Outcome;

// Rows are filled by position, so a case that needs one of the later fields has to spell out the
// defaults before it: the overwrite cases write Outcome::Editing and 0 just to reach insert =
// false. The cursor counts from 0, so a field of width 5 has its last cell at 4.
struct Case {
    const char* what;
    const char* start;
    int width;
    int attrs;
    std::vector<int> keys;
    const char* text; // the editor's text after the keys, full width
    int cursor;
    // What the last key returned; the results of earlier keys in the case are not compared.
    Outcome outcome = Outcome::Editing;
    // Refusals added up over the whole key list, unlike outcome, which keeps the last result.
    int refused = 0;
    bool insert = true; // the global mode
    ui::Picture picture = ui::Picture::Text;
};

// The braces pick vector's iterator-range constructor, as string iterators cannot become int
// elements. Each character is its own key code, so typed("122526") gives six keys.
std::vector<int> typed(const std::string& s) {
    return {s.begin(), s.end()};
}

// As long as the width of 20 in the Tab cases, because the text is compared with its padding.
constexpr const char* BLANK20 = "                    ";

// Three rows traced. Typing: "ac" in width 5 is "ac   ", RIGHT puts the cursor on 1, an inserted
// 'b' gives "abc  " and cursor 2. Tab: the stops from 0 are 8 and 16; the next, 24, lies past cell
// 19, so the cursor goes to 19, or under AUTO_COMPLETE stays on 16 while the field completes.
// Date: two RIGHTs go from 0 to 1 and over the slash to 3, Backspace steps back over it and blanks
// cell 1, and '3' refills that cell and lands on 3 again.
const Case CASES[] = {
    {"typing inserts at the cursor", "ac", 5, 0, {key::RIGHT, 'b'}, "abc  ", 2},
    {"typing overwrites in overwrite mode",
     "ac",
     5,
     0,
     {key::RIGHT, 'b'},
     "ab   ",
     2,
     Outcome::Editing,
     0,
     false},
    {"Ins toggles the mode", "ac", 5, 0, {key::INS, 'x'}, "xc   ", 1},
    {"a field's own overwrite bit wins over the global mode",
     "ac",
     5,
     ui::entry::OVERWRITE,
     {'x'},
     "xc   ",
     1},
    {"a field's own insert bit wins over the global mode",
     "ac",
     5,
     ui::entry::INSERT,
     {'x'},
     "xac  ",
     1,
     Outcome::Editing,
     0,
     false},
    {"insert is refused with a beep when the last cell is taken",
     "abcde",
     5,
     0,
     {'x'},
     "abcde",
     0,
     Outcome::Editing,
     1},
    {"typing in the last cell keeps the cursor there; only the refused key beeps",
     "abcd",
     5,
     0,
     {key::END, 'e', 'f'},
     "abcde",
     4,
     Outcome::Editing,
     1},
    {"overwriting the last cell takes the key without a beep",
     "abcde",
     5,
     0,
     {key::END, 'x', 'y'},
     "abcdy",
     4,
     Outcome::Editing,
     0,
     false},
    {"typing in the last cell completes under auto-complete",
     "abcd",
     5,
     ui::entry::AUTO_COMPLETE,
     {key::END, 'e'},
     "abcde",
     4,
     Outcome::Complete},
    {"upper case converts typed letters and the start text",
     "ab",
     5,
     ui::entry::UPPER,
     {'c'},
     "CAB  ",
     1},
    {"Backspace deletes left of the cursor",
     "abc",
     5,
     0,
     {key::RIGHT, key::RIGHT, key::BACKSPACE},
     "ac   ",
     1},
    {"Backspace at the start is refused",
     "abc",
     5,
     0,
     {key::BACKSPACE},
     "abc  ",
     0,
     Outcome::Editing,
     1},
    {"Del deletes at the cursor", "abc", 5, 0, {key::RIGHT, key::DEL}, "ac   ", 1},
    {"Left at the start is refused", "abc", 5, 0, {key::LEFT}, "abc  ", 0, Outcome::Editing, 1},
    {"Right past the end beeps",
     "",
     3,
     0,
     {key::RIGHT, key::RIGHT, key::RIGHT},
     "   ",
     2,
     Outcome::Editing,
     1},
    {"Right past the end completes under auto-complete",
     "",
     3,
     ui::entry::AUTO_COMPLETE,
     {key::RIGHT, key::RIGHT, key::RIGHT},
     "   ",
     2,
     Outcome::Complete},
    {"End goes behind the last non-blank", "ab cd", 10, 0, {key::END}, "ab cd     ", 5},
    {"End in a full field stays on its last cell", "abcde", 5, 0, {key::END}, "abcde", 4},
    {"Home goes to the start", "abc", 5, 0, {key::END, key::HOME}, "abc  ", 0},
    {"Tab goes to the next multiple of 8", "", 20, 0, {key::TAB, key::TAB}, BLANK20, 16},
    {"Tab past the end stays on the last cell",
     "",
     20,
     0,
     {key::TAB, key::TAB, key::TAB},
     BLANK20,
     19},
    {"Tab past the end completes under auto-complete",
     "",
     20,
     ui::entry::AUTO_COMPLETE,
     {key::TAB, key::TAB, key::TAB},
     BLANK20,
     16,
     Outcome::Complete},
    {"Shift-Tab goes to the previous multiple of 8",
     "",
     20,
     0,
     {key::TAB, key::TAB, key::RIGHT, key::SHIFT_TAB, key::SHIFT_TAB},
     BLANK20,
     8},
    {"Ctrl-Right goes to the next word",
     "one two  three",
     14,
     0,
     {key::CTRL_RIGHT, key::CTRL_RIGHT},
     "one two  three",
     9},
    {"Ctrl-Right after the last word goes behind it",
     "one two",
     10,
     0,
     {key::CTRL_RIGHT, key::CTRL_RIGHT},
     "one two   ",
     7},
    {"Ctrl-Left goes to the start of the word before",
     "one two  three",
     14,
     0,
     {key::END, key::CTRL_LEFT, key::CTRL_LEFT},
     "one two  three",
     4},
    {"Ctrl-Home blanks the whole field", "abc", 5, 0, {key::RIGHT, key::CTRL_HOME}, "     ", 0},
    {"Ctrl-End blanks from the cursor", "abcd", 5, 0, {key::RIGHT, key::CTRL_END}, "a    ", 1},
    {"Enter completes", "abc", 5, 0, {key::ENTER}, "abc  ", 0, Outcome::Complete},
    {"Down completes", "abc", 5, 0, {key::DOWN}, "abc  ", 0, Outcome::Complete},
    {"Ctrl-Enter completes", "abc", 5, 0, {key::CTRL_ENTER}, "abc  ", 0, Outcome::Complete},
    {"a required field stays open while blank, silently",
     "",
     5,
     ui::entry::REQUIRED,
     {key::ENTER},
     "     ",
     0},
    {"Esc after a change restores the start text and stays",
     "abc",
     5,
     0,
     {'x', key::ESC},
     "abc  ",
     0},
    {"Esc without a change backs out",
     "abc",
     5,
     0,
     {key::RIGHT, key::ESC},
     "abc  ",
     1,
     Outcome::BackOut},
    {"Up restores and backs out", "abc", 5, 0, {'x', key::UP}, "abc  ", 1, Outcome::BackOut},
    {"other keys do nothing", "abc", 5, 0, {key::F5, key::PGDN}, "abc  ", 0},
    {"the date picture skips its slashes and fills without a beep", "", 8, 0, typed("122526"),
     "12/25/26", 7, Outcome::Editing, 0, true, ui::Picture::Date},
    {"the date picture takes digits and blanks only", "", 8, 0, typed(" 1x"), " 1/  /  ", 3,
     Outcome::Editing, 1, true, ui::Picture::Date},
    {"the date picture overwrites, and Backspace blanks a digit",
     "12/25/26",
     8,
     0,
     {key::RIGHT, key::RIGHT, key::BACKSPACE, '3'},
     "13/25/26",
     3,
     Outcome::Editing,
     0,
     true,
     ui::Picture::Date},
    {"Ctrl-Home in a date keeps the slashes",
     "12/25/26",
     8,
     0,
     {key::CTRL_HOME},
     "  /  /  ",
     0,
     Outcome::Editing,
     0,
     true,
     ui::Picture::Date},
};

TEST(EntryEditor, Keys) {
    for (const Case& c : CASES) {
        // A fresh copy for each case: the editor works on the caller's variable, so INS in one
        // case would otherwise change the mode in which the next one starts.
        bool insert = c.insert;
        EntryEditor ed(c.start, c.width, c.attrs, c.picture, insert);
        // Also the result for a case without keys, as the loop below then never assigns it.
        Outcome outcome = Outcome::Editing;
        int refused = 0;
        // The keys are fed to the end of the list whatever the outcome so far, so a case that
        // expects Complete or BackOut must have the key that causes it last.
        for (int k : c.keys) {
            const EntryEditor::Result r = ed.key(k);
            refused += r.refused;
            outcome = r.outcome;
        }
        // All rows run inside one test, so the description is added to each failure to tell which
        // row it came from. EXPECT rather than ASSERT lets the remaining rows run.
        EXPECT_EQ(ed.text(), c.text) << c.what;
        EXPECT_EQ(ed.cursor(), c.cursor) << c.what;
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(refused, c.refused) << c.what;
    }
}

// Both editors are given the same variable. The second therefore starts with the global mode at
// overwrite, left there by the first one's INS, and has to take insert from its own bit.
TEST(EntryEditor, InsToggleIsGlobalUnlessTheFieldHasItsOwnMode) {
    bool insert = true;
    EntryEditor plain("", 5, 0, ui::Picture::Text, insert);
    plain.key(key::INS);
    EXPECT_FALSE(insert);
    EXPECT_FALSE(plain.inserting());
    EntryEditor own("", 5, ui::entry::INSERT, ui::Picture::Text, insert);
    own.key(key::INS);
    // Had this INS reached the shared variable, it would have turned it from false back to true.
    // It flips the field's own mode instead, from insert to overwrite.
    EXPECT_FALSE(insert);
    EXPECT_FALSE(own.inserting());
}

TEST(EntryEditor, LeftJustifyRemovesLeadingBlanksOnCompletion) {
    bool insert = true;
    EntryEditor ed("  ab", 6, ui::entry::LEFT_JUSTIFY, ui::Picture::Text, insert);
    // No key comes first, so this is the start text alone. The two leading blanks go and the
    // padding on the right grows from two cells to four, which keeps the full width of 6.
    EXPECT_EQ(ed.finished(), "ab    ");
}

} // namespace
