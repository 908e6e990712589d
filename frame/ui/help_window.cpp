// F1: the help window of the current topic, or one of the three help messages.
#include "frame/ui/engine.h"
#include "frame/ui/help_file.h"
#include "frame/ui/look.h"

#include "pc/key_codes.h"

#include <algorithm>

namespace ui {

namespace {

// Shows help in a window over whatever field is being worked, so that F1 never ends the input. The
// key readers take each key from the console and pass it to the help check, which finds the topic
// and opens the window; once that closes they wait for the next key. The display borrows the
// engine's screen stack and input state, and puts back the cursor, area, direction and last key
// before it returns.
constexpr int HELP_COLOUR = colour::WINDOW;
constexpr int HELP_TITLE_COLOUR = colour::PROMPT;
constexpr int PAGE_LINES = 15;
constexpr int MIN_WIDTH = 36;

// A framed, shadowed box of rows x cols centred on the screen, with a title.
ScreenDef centred_box(int rows, int cols, std::string_view title) {
    // The cut to cols - 4 plus the two blanks keeps the title at most cols - 2 wide, clear of both
    // corners.
    const std::string t = " " + std::string(title.substr(0, std::max(cols - 4, 0))) + " ";
    return framed_window({.rows = rows + 1,
                          .cols = cols + 1,
                          .colour = HELP_COLOUR,
                          .title = t,
                          .title_col = 1 + (cols - static_cast<int>(t.size())) / 2 + 1,
                          .title_colour = HELP_TITLE_COLOUR,
                          .centred = true,
                          .shadow = cp::DARK_SHADE},
                         {});
}

} // namespace

// The most specific topic wins: the field's, then the current screen's, then the default. A name
// that clips to nothing counts as not given.
std::string Ui::Impl::current_topic(const Ui& ui, std::string_view field_topic) const {
    if (!qix::clip(field_topic).empty()) return std::string(qix::clip(field_topic));
    const Screen* s = ui.current();
    if (s && !qix::clip(s->def().help).empty()) return std::string(qix::clip(s->def().help));
    return default_topic;
}

bool Ui::Impl::helped(Ui& ui, int key, std::string_view field_topic) {
    if (key != pc::key::F1 && key != pc::key::SHIFT_F1) return false;
    const std::string topic = current_topic(ui, field_topic);
    // Without a topic the key is not taken, so F1 reaches the caller like any other key.
    if (topic.empty()) return false;
    show_help(ui, topic);
    return true;
}

int Ui::Impl::read_key(Ui& ui, std::string_view field_topic) {
    for (;;)
        if (const int key = ui.console().wait_key(); !helped(ui, key, field_topic)) return key;
}

// The pasted mark is tested first, so a pasted character never opens help, whatever its code.
pc::KeyEvent Ui::Impl::read_text(Ui& ui, std::string_view field_topic) {
    for (;;)
        if (const pc::KeyEvent k = ui.console().wait_text();
            k.pasted || !helped(ui, k.code, field_topic))
            return k;
}

void Ui::Impl::show_help(Ui& ui, const std::string& topic) {
    const bool first = !help_requested;
    help_requested = true;
    // OPEN_SCREEN resets the last key, and the field underneath still needs its own state when the
    // window is gone.
    const pc::Cursor cursor = ui.cells().cursor();
    const Area kept_area = area;
    const int kept_direction = direction;
    const int kept_key = ui.last_key_;
    ui.cells().cursor().visible = false;

    auto message = [&](std::string_view text) {
        Screen box(centred_box(5, static_cast<int>(text.size()) + 6, "Help"));
        box.def().elements.push_back(Paint{3, 4, HELP_COLOUR, std::string(text)});
        ui.OPEN_SCREEN(box);
        // Read straight from the console, so F1 here just closes the message instead of nesting
        // another help window.
        ui.console().wait_key();
        ui.CLOSE_SCREEN(box);
    };

    std::optional<std::string> file;
    if (!help_file.empty() && ui.help_reader_) file = ui.help_reader_(help_file);
    if (!file) {
        message(first || help_file.empty() ? "No help is available" : "Help file cannot be found");
    } else if (const std::optional<HelpTopic> t = find_help_topic(*file, topic); !t) {
        message("No help for this topic can be found");
    } else {
        int width = MIN_WIDTH;
        const std::string title = t->title.empty() ? topic : t->title;
        width = std::max(width, static_cast<int>(title.size()) + 2);
        for (const std::string& l : t->lines) width = std::max(width, static_cast<int>(l.size()));
        // The 4 extra columns are the frame and one blank on each side; a line too long for the
        // capped width is cut when drawn.
        width = std::min(width + 4, pc::COLS - 2);
        // Rounded up: 31 lines give (31 + 14) / 15 = 3 pages, and an empty topic still gets one.
        const int pages =
            std::max(1, (static_cast<int>(t->lines.size()) + PAGE_LINES - 1) / PAGE_LINES);
        const int height = std::min(static_cast<int>(t->lines.size()), PAGE_LINES) + 2;
        Screen box(centred_box(std::max(height, 3), width, title));
        const std::string legend = pages > 1 ? " PgUp PgDn  Esc " : " Esc ";
        box.def().elements.push_back(Paint{std::max(height, 3),
                                           width - static_cast<int>(legend.size()) - 1,
                                           HELP_TITLE_COLOUR, legend});
        ui.OPEN_SCREEN(box);
        int page = 0;
        for (;;) {
            for (int i = 0; i < PAGE_LINES && i < height - 2; ++i) {
                const std::size_t n = static_cast<std::size_t>(page * PAGE_LINES + i);
                // Rows past the end of the text are drawn as blanks, which wipes what the previous
                // page left there.
                std::string line = n < t->lines.size() ? t->lines[n] : "";
                line.resize(static_cast<std::size_t>(width - 4), ' ');
                draw_text(ui.cells(), box, i + 2, 3, HELP_COLOUR, line);
            }
            const int key = ui.console().wait_key();
            if (key == pc::key::ESC) break;
            if (key == pc::key::PGDN && page + 1 < pages) ++page;
            if (key == pc::key::PGUP && page > 0) --page;
        }
        ui.CLOSE_SCREEN(box);
    }
    ui.cells().cursor() = cursor;
    area = kept_area;
    direction = kept_direction;
    ui.last_key_ = kept_key;
}

} // namespace ui
