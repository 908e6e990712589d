// SHOW_ERR: the error box with the text of the last-error code.
#include "os/show_err.h"

#include "common/fixed_text.h"
#include "frame/ui/paint_text.h"

namespace os {

namespace {

constexpr int BOX_COLOUR = 0x4F;   // white on red
constexpr int TITLE_COLOUR = 0x74; // red on light grey
constexpr int MESSAGE_WIDTH = 37;

// 5 x 47, white on red all over; a window, so closing it restores the cells it covered.
ui::ScreenDef error_box(qix::TextRef message, BoxPlace place) {
    using ui::cp::FULL_BLOCK;
    using ui::cp::LOWER_HALF;
    using ui::cp::UPPER_HALF;
    const std::string side = std::string(1, FULL_BLOCK) + ui::skip(43) + FULL_BLOCK;
    return ui::ScreenDef{
        .kind = ui::Kind::Window,
        .colour = BOX_COLOUR,
        .rows = 5,
        .cols = 47,
        .centred = place == BoxPlace::Centred,
        .help = "ERR",
        .elements =
            {
                ui::Fill{1, 1, 5, 47, BOX_COLOUR},
                ui::Paint{1, 2, BOX_COLOUR, ui::rep(LOWER_HALF, 45)},
                ui::Paint{1, 17, TITLE_COLOUR, " Error Message "},
                ui::Paint{2, 2, BOX_COLOUR, side, 3},
                ui::TextField{3, 6, BOX_COLOUR, MESSAGE_WIDTH, message},
                ui::Paint{5, 2, BOX_COLOUR, ui::rep(UPPER_HALF, 45)},
                // Takes the key that closes the box; F1 on the way shows the topic ERR.
                ui::List{3, 6, 1, MESSAGE_WIDTH, ""},
            },
    };
}

// The text cut to the field and centred in it.
std::string centred(std::string_view text) {
    text = text.substr(0, MESSAGE_WIDTH);
    return std::string((MESSAGE_WIDTH - text.size()) / 2, ' ') + std::string(text);
}

} // namespace

void show_error_box(ui::Ui& ui, std::string_view text, BoxPlace place) {
    qix::FixedText<MESSAGE_WIDTH> message(centred(text));
    ui::Screen box(error_box(message.ref(), place));
    ui.OPEN_SCREEN(box);
    ui.BEEP();
    ui.ACCEPT_INPUT();
    ui.CLOSE_SCREEN(box);
}

void SHOW_ERR(ui::Ui& ui, dos::FileSystem& fs, BoxPlace place) {
    show_error_box(ui, error_text(fs.error()), place);
}

} // namespace os
