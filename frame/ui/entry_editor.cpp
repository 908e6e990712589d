/*
 * Edits a fixed-width copy of one field's text, one key at a time. key() finds a handler in a
 * table or passes a character to type(); the handler changes text_ and pos_ and returns a Result
 * saying whether editing goes on, completes or backs out, and whether to beep. Between keys text_
 * is exactly width_ characters long and pos_ rests on an editable cell, not on a date's slash. The
 * field's variable is not written here: the caller stores finished(). The free functions at the
 * end pad, upper-case and mask text for drawing too.
 */
#include "frame/ui/entry_editor.h"

#include "common/fixed_text.h"
#include "pc/key_codes.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// Blanks are the cells to fill in; the slashes at 2 and 5 are what literal() reports and the
// cursor skips.
constexpr std::string_view DATE_PICTURE = "  /  /  ";

// The cast matters: toupper is undefined for a negative char, which codes from 0x80 up can be.
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

struct EntryEditor::KeyAction {
    int key;
    Result (EntryEditor::*act)();
};

// This definition gives the array its size, so it has to stand before the loop in key().
const EntryEditor::KeyAction EntryEditor::ACTIONS[] = {
    {pc::key::LEFT, &EntryEditor::left},
    {pc::key::RIGHT, &EntryEditor::right},
    {pc::key::BACKSPACE, &EntryEditor::backspace},
    {pc::key::DEL, &EntryEditor::del},
    {pc::key::HOME, &EntryEditor::home},
    {pc::key::END, &EntryEditor::end},
    {pc::key::TAB, &EntryEditor::tab},
    {pc::key::SHIFT_TAB, &EntryEditor::back_tab},
    {pc::key::CTRL_LEFT, &EntryEditor::word_left},
    {pc::key::CTRL_RIGHT, &EntryEditor::word_right},
    {pc::key::CTRL_HOME, &EntryEditor::blank_all},
    {pc::key::CTRL_END, &EntryEditor::blank_rest},
    {pc::key::INS, &EntryEditor::toggle_insert},
    {pc::key::ENTER, &EntryEditor::complete},
    {pc::key::DOWN, &EntryEditor::complete},
    {pc::key::CTRL_ENTER, &EntryEditor::complete},
    {pc::key::ESC, &EntryEditor::escape},
    {pc::key::UP, &EntryEditor::restore_and_back_out},
};

EntryEditor::EntryEditor(std::string_view start, int width, int attrs, Picture picture,
                         bool& insert_mode)
    : width_(std::max(width, 1)), attrs_(attrs), picture_(picture), insert_mode_(insert_mode) {
    // A date ignores the width passed in. This must come before fit(), which cuts to width_.
    if (picture_ == Picture::Date) width_ = static_cast<int>(DATE_PICTURE.size());
    start_ = fit(start, width_);
    if (attrs_ & entry::UPPER) start_ = upper_case(start_);
    // Slashes are forced in whatever the variable held, so a blank value still starts as a proper
    // date.
    if (picture_ == Picture::Date)
        for (int i = 0; i < width_; ++i)
            if (literal(i)) start_[i] = DATE_PICTURE[i];
    text_ = start_;
}

bool EntryEditor::inserting() const {
    // A date is overwritten in every mode, since inserting would push its slashes along.
    if (picture_ == Picture::Date || (attrs_ & entry::OVERWRITE)) return false;
    if (attrs_ & entry::INSERT) return true;
    return insert_mode_;
}

std::string EntryEditor::finished() const {
    if (!(attrs_ & entry::LEFT_JUSTIFY)) return text_;
    const auto first = text_.find_first_not_of(' ');
    // An all-blank text has no first character and becomes width_ blanks again.
    return fit(first == std::string::npos ? "" : text_.substr(first), width_);
}

EntryEditor::Result EntryEditor::key(int code) {
    for (const KeyAction& a : ACTIONS)
        if (a.key == code) return (this->*a.act)();
    // Codes outside this range that the table lacks are ignored without a beep.
    if (code >= 0x20 && code <= 0xFF) return type(code);
    return {};
}

bool EntryEditor::literal(int pos) const {
    return picture_ == Picture::Date && pos >= 0 && pos < width_ && DATE_PICTURE[pos] != ' ';
}

bool EntryEditor::accepts(int ch) const {
    if ((attrs_ & entry::NO_OPERATORS) && (ch == '|' || ch == '<' || ch == '>')) return false;
    return picture_ != Picture::Date || ch == ' ' || std::isdigit(ch);
}

// The nearest editable position from pos in the direction of step.
int EntryEditor::settle(int pos, int step) const {
    while (literal(pos)) pos += step;
    // literal() is false outside the text, so the loop ends there and the clamp brings the
    // position back in. In a date, 2 settles to 3 going forward and to 1 going back.
    return std::clamp(pos, 0, last());
}

int EntryEditor::length() const {
    return static_cast<int>(qix::clip(text_).size());
}

void EntryEditor::erase_at(int pos) {
    if (picture_ == Picture::Date) {
        text_[pos] = ' ';
        return;
    }
    // The tail moves left and a blank fills the end, keeping the length: "abcd" without position 1
    // is "acd ". A date blanks the cell instead, so its slashes stay put.
    text_.erase(static_cast<std::size_t>(pos), 1);
    text_.push_back(' ');
}

void EntryEditor::blank_from(int pos) {
    for (int i = pos; i < width_; ++i) text_[i] = literal(i) ? DATE_PICTURE[i] : ' ';
}

EntryEditor::Result EntryEditor::type(int ch) {
    char c = static_cast<char>(ch);
    if (attrs_ & entry::UPPER) c = upper(c);
    // Checked after upper-casing; the cast keeps the value in the range isdigit accepts.
    if (!accepts(static_cast<unsigned char>(c))) return {Outcome::Editing, true};
    if (inserting()) {
        // Inserting drops the last cell, so a full field refuses the key rather than lose a
        // character.
        if (text_[last()] != ' ') return {Outcome::Editing, true};
        text_.insert(text_.begin() + pos_, c);
        text_.pop_back();
    } else {
        text_[pos_] = c;
    }
    // The key is taken: in the last cell the cursor stays there without a beep.
    return {right().outcome, false};
}

EntryEditor::Result EntryEditor::left() {
    if (pos_ == 0) return {Outcome::Editing, true};
    pos_ = settle(pos_ - 1, -1);
    return {};
}

// Moving past the end completes the field only under the auto-complete bit.
EntryEditor::Result EntryEditor::right() {
    // Not settle(), whose clamp would hide that the cursor ran past the end. From 1 in a date the
    // next stop is 3.
    int next = pos_ + 1;
    while (literal(next)) ++next;
    if (next > last()) {
        if (attrs_ & entry::AUTO_COMPLETE) return complete();
        return {Outcome::Editing, true};
    }
    pos_ = next;
    return {};
}

EntryEditor::Result EntryEditor::backspace() {
    int prev = pos_ - 1;
    while (literal(prev)) --prev;
    if (prev < 0) return {Outcome::Editing, true};
    pos_ = prev;
    erase_at(pos_);
    return {};
}

EntryEditor::Result EntryEditor::del() {
    erase_at(pos_);
    return {};
}

EntryEditor::Result EntryEditor::home() {
    pos_ = settle(0, 1);
    return {};
}

EntryEditor::Result EntryEditor::end() {
    // The cell after the text, or the last cell when the text fills the field.
    pos_ = settle(std::min(length(), last()), 1);
    return {};
}

EntryEditor::Result EntryEditor::tab() {
    // Stops lie at multiples of 8: from 3 to 8, from 8 to 16.
    const int next = (pos_ / 8 + 1) * 8;
    if (next > last()) {
        if (attrs_ & entry::AUTO_COMPLETE) return complete();
        pos_ = settle(last(), -1);
    } else {
        pos_ = settle(next, 1);
    }
    return {};
}

EntryEditor::Result EntryEditor::back_tab() {
    // The previous stop, strictly before the cursor: from 9 to 8, from 8 to 0.
    pos_ = settle(pos_ == 0 ? 0 : (pos_ - 1) / 8 * 8, 1);
    return {};
}

EntryEditor::Result EntryEditor::word_left() {
    int p = pos_;
    while (p > 0 && text_[p - 1] == ' ') --p;
    while (p > 0 && text_[p - 1] != ' ') --p;
    // In "ab cd" the cursor goes from 5 to 3, then over the blank to 0.
    pos_ = settle(p, 1);
    return {};
}

EntryEditor::Result EntryEditor::word_right() {
    int p = pos_;
    while (p < width_ && text_[p] != ' ') ++p;
    while (p < width_ && text_[p] == ' ') ++p;
    // With no further word the cursor lands where End would put it.
    pos_ = settle(p >= width_ ? std::min(length(), last()) : p, 1);
    return {};
}

EntryEditor::Result EntryEditor::blank_all() {
    blank_from(0);
    pos_ = settle(0, 1);
    return {};
}

EntryEditor::Result EntryEditor::blank_rest() {
    blank_from(pos_);
    return {};
}

EntryEditor::Result EntryEditor::toggle_insert() {
    // A field with one of its own mode bits swaps it for the other, in this editor's copy of the
    // attributes only. Otherwise the shared mode flips through the reference and stays so for
    // later fields.
    if (attrs_ & (entry::OVERWRITE | entry::INSERT))
        attrs_ ^= entry::OVERWRITE | entry::INSERT;
    else
        insert_mode_ = !insert_mode_;
    return {};
}

// A required field stays open while blank, silently.
EntryEditor::Result EntryEditor::complete() {
    // The slashes keep a date's length above 0, so an empty one is recognised by comparing it with
    // the bare picture.
    const bool blank =
        picture_ == Picture::Date ? qix::clip(text_) == qix::clip(DATE_PICTURE) : length() == 0;
    if ((attrs_ & entry::REQUIRED) && blank) return {};
    return {Outcome::Complete, false};
}

EntryEditor::Result EntryEditor::escape() {
    // The first Esc undoes the changes and stays in the field; with nothing to undo it backs out.
    if (text_ == start_) return {Outcome::BackOut, false};
    text_ = start_;
    pos_ = settle(0, 1);
    return {};
}

EntryEditor::Result EntryEditor::restore_and_back_out() {
    text_ = start_;
    return {Outcome::BackOut, false};
}

std::string fit(std::string_view s, int width) {
    width = std::max(width, 0);
    // The width is raised to 0 first because a negative one would turn into a huge unsigned count
    // here.
    std::string out(s.substr(0, std::min<std::size_t>(s.size(), width)));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

std::string upper_case(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

std::string entry_display(const Entry& e, std::string_view value) {
    std::string shown = fit(value, e.picture == Picture::Date ? 8 : e.width);
    if (e.attrs & entry::UPPER) shown = upper_case(shown);
    if (e.picture == Picture::Date)
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (DATE_PICTURE[i] != ' ') shown[i] = DATE_PICTURE[i];
    if (e.hidden) {
        // Counted before the text is overwritten. Blanks inside the value are masked as well, so
        // "a b  " shows three marks.
        const std::size_t n = qix::clip(shown).size();
        std::fill(shown.begin(), shown.end(), ' ');
        std::fill_n(shown.begin(), n, entry::HIDDEN_CHAR);
    }
    return shown;
}

} // namespace ui
