// The engine's own state and the helpers its parts share (drawing, input, help).
// Only frame/ui/*.cpp include this.
#pragma once

#include "frame/ui/placement.h"
#include "frame/ui/ui.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// Every operation on elements is one std::visit over an Overload of handlers that name their
// kinds, never a catch-all: a new element kind does not compile until each operation says
// what it does with it. OneOf groups kinds that an operation treats alike:
//     std::visit(Overload{[](const Fill& f) {...}, [](const OneOf<Paint, List> auto&) {}}, el);
template <typename... F> struct Overload : F... { using F::operator()...; };
// Spelled out for compilers without deduction from aggregate initialisation (clang 14).
template <typename... F> Overload(F...) -> Overload<F...>;
template <typename T, typename... Kinds>
concept OneOf = (std::same_as<T, Kinds> || ...);

// How the working of one input field ended.
enum class FieldEnd { Complete, BackOut, Alerted, Key };

struct Ui::Impl {
    std::vector<Screen*> stack;
    std::vector<std::pair<int, int>> alerts;
    std::optional<int> colour; // SET_COLOUR, while set
    Area area;
    bool insert_mode = true;
    int direction = 1; // the way the input last moved between fields

    std::string help_file;
    std::string default_topic;
    bool help_requested = false;

    // When SHOW_PROGRESS last sent the screen.
    std::chrono::steady_clock::time_point progress_sent{};

    bool alerted(int key) const;

    // Working one input field until it ends: how, the key that ended it, the menu's choice.
    struct Worked {
        FieldEnd end;
        int key;
        int choice = 0;
    };
    Worked work_menu(Ui& ui, Screen& s, int number, Menu& m);
    Worked work_entry(Ui& ui, Screen& s, Entry& e);
    Worked work_point(Ui& ui, Screen& s, const Point& p);
    Worked work_list(Ui& ui, const List& l);

    // The next key for the field being worked, pasted text dropped; F1 and Shift-F1 with a
    // topic show help and never come back from here.
    int read_key(Ui& ui, std::string_view field_topic);
    // The same for an entry field, the one field that takes pasted text: its characters come
    // too, marked.
    pc::KeyEvent read_text(Ui& ui, std::string_view field_topic);
    // F1 and Shift-F1 where a topic applies: the help was shown, and the key is taken.
    bool helped(Ui& ui, int key, std::string_view field_topic);
    std::string current_topic(const Ui& ui, std::string_view field_topic) const;
    void show_help(Ui& ui, const std::string& topic);
    // The colour of SHOW_TEXT, BLANK_AREA and SCROLL_AREA: SET_COLOUR's, else the current
    // screen's own, else light grey on black.
    std::uint8_t text_colour() const;
};

// The engine's view of a screen's private state.
struct ScreenAccess {
    static int selected(const Screen& s) { return s.selected_; }
    static std::vector<int>& bars(Screen& s) { return s.bar_; }
    static const std::vector<int>& bars(const Screen& s) { return s.bar_; }
    static const std::vector<std::uint8_t>& under(const Screen& s) { return s.under_; }
    static int rows(const Screen& s) { return s.rows_; }
    static std::optional<int> colour(const Screen& s) { return s.colour_; }
    static int cols(const Screen& s) { return s.cols_; }
};

// Input fields of a definition, in number order: indexes into its elements.
std::vector<int> input_fields(const ScreenDef& def);
bool is_input(const Element& e);
// A field without a variable, completed the moment input reaches it.
bool is_placeholder(const Element& e);

// Screen-absolute drawing inside an open screen, colours resolved (UNDER: as recorded at open).
std::uint8_t resolve_colour(const Screen& s, int colour, int row, int col);
void draw_text(pc::TextScreen& cells, const Screen& s, int row, int col, int colour,
               std::string_view text);
void draw_menu_item(pc::TextScreen& cells, const Screen& s, const MenuItem& item, bool under_bar);
void draw_menu_description(pc::TextScreen& cells, const Screen& s, const Menu& m, int item);
void draw_entry(pc::TextScreen& cells, const Screen& s, const Entry& e, std::string_view shown,
                bool editing);
// Displays one element's value (static elements draw nothing); bar is the menu item under
// the bar, or -1.
void show_value(pc::TextScreen& cells, const Screen& s, const Element& el, int bar);
// The bar shows on a menu while it is the selected field.
int bar_shown(const Screen& s, int number);

// The item whose text equals the menu's variable, else the first.
int menu_start_item(const Menu& m);

// Menu movement: the item the key moves the bar to, and whether it chooses or backs out.
struct MenuStep {
    int item;
    enum { Move, Choose, BackOut, Ignore } what;
};
MenuStep menu_step(const Menu& m, int item, int key);

} // namespace ui
