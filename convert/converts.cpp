#include "convert/converts.h"

#include "convert/conversion_window.h"
#include "convert/rules/commands.h"
#include "convert/rules/conversion_check.h"
#include "convert/rules/program_choice.h"
#include "frame/ui/look.h"
#include "frame/ui/working_screen.h"
#include "os/services.h"
#include "os/show_err.h"
#include "pc/key_codes.h"
#include "zip/run/run_facility.h"

#include <optional>
#include <string>

namespace convert {

namespace {

using pc::key::ESC;

constexpr std::uint8_t BATCH = 2;
constexpr std::uint8_t CANCELLED = 9;
constexpr int ANSWER_COLOUR = 0x1F;
constexpr int LABEL_COLOUR = ui::colour::PROMPT;
constexpr std::string_view QUESTION = "File extension not recognized. Continue?";

bool is_no(int key) {
    return key == 'N' || key == 'n';
}

// Text drawn straight onto the screen goes to screen positions: the window's, moved there.
void show_in_window(frame::Program& p, const ui::Screen& s, int row, int col,
                    std::string_view text) {
    p.ui.SHOW_TEXT(s.top() + row - 1, s.left() + col - 1, text);
}

// The question is longer than the program's field: it stands over the row's label while it is
// asked, inside the frame.
void ask_on_program_row(frame::Program& p, const ui::Screen& s) {
    using namespace window;
    show_in_window(p, s, PROGRAM_ROW, LABEL_COL, std::string(INNER_END - LABEL_COL + 1, ' '));
    show_in_window(p, s, PROGRAM_ROW, LABEL_COL, QUESTION);
}

void offer(frame::Program& p, const ui::Screen& s, int n) {
    using namespace window;
    p.convert.PROGRAM_INDEX = static_cast<std::uint8_t>(n);
    p.convert.CONVERT_PROGRAM = program_name(p.cfg, n);
    show_in_window(p, s, PROGRAM_ROW, LABEL_COL, std::string(INNER_END - LABEL_COL + 1, ' '));
    p.ui.SET_COLOUR(LABEL_COLOUR & 0x0F, LABEL_COLOUR >> 4);
    show_in_window(p, s, PROGRAM_ROW, LABEL_COL, PROGRAM_LABEL);
    p.ui.SET_COLOUR();
    p.ui.SHOW_FIELDS();
}

void show_answer(frame::Program& p, const ui::Screen& s, std::string_view text) {
    p.ui.SET_COLOUR(ANSWER_COLOUR & 0x0F, ANSWER_COLOUR >> 4);
    p.ui.SET_BLINK();
    show_in_window(p, s, window::ANSWER_ROW, window::FIELD_COL, text);
    p.ui.SET_COLOUR();
}

// The fields in order; Esc goes back a field, and out of the first one cancels.
bool fields_accepted(frame::Program& p) {
    p.ui.SELECT_FIELD(window::ZIP_NAME_FIELD);
    for (;;) {
        p.ui.ACCEPT_INPUT();
        if (p.ui.LAST_KEY() == ESC && p.ui.LAST_FIELD() < window::ZIP_NAME_FIELD) return false;
        if (p.ui.LAST_FIELD() >= window::OPTIONS_FIELD && p.ui.LAST_KEY() != ESC) return true;
    }
}

// The program for the archive: the one its extension is paired with or, after the question,
// the first one configured. False when the user declines.
bool program_chosen(frame::Program& p, const ui::Screen& s) {
    if (const auto n = matching_program(p.cfg, p.opt.ZIP_NAME.clip())) {
        offer(p, s, *n);
        return true;
    }
    ask_on_program_row(p, s);
    if (is_no(p.ui.WAIT_KEY())) return false;
    offer(p, s, configured_from(p.cfg, 1).value_or(1));
    return true;
}

// "Is it correct?": Esc cancels, N offers the next configured program, any other key
// converts. A blank program is never run.
bool answered_yes(frame::Program& p, const ui::Screen& s) {
    show_answer(p, s, "     ");
    p.ui.PLACE_CURSOR(s.top() + window::ANSWER_ROW - 1, s.left() + window::FIELD_COL - 1);
    for (;;) {
        const int key = p.ui.WAIT_KEY();
        if (key == ESC) return false;
        if (!is_no(key)) return !p.convert.CONVERT_PROGRAM.blank();
        show_answer(p, s, "(Y,N)");
        offer(p, s, next_program(p.cfg, p.convert.PROGRAM_INDEX));
    }
}

bool dialogue(frame::Program& p) {
    ui::Screen s(conversion_window(p));
    p.ui.OPEN_SCREEN(s);
    p.ui.SHOW_FIELDS();
    p.ui.ALERT_KEYS();
    bool go = fields_accepted(p);
    if (go) {
        auto& dest = p.cfg.DESTPTH;
        if (!dest.blank() && dest.clip().back() != '\\') dest = qix::cat(dest, "\\");
        p.ui.SHOW_FIELDS();
        go = program_chosen(p, s) && answered_yes(p, s);
    }
    p.ui.PLACE_CURSOR();
    p.ui.CLOSE_SCREEN(s);
    return go;
}

// Unpacks, zips and checks; nullopt when the new archive holds everything unpacked, else why
// the conversion failed. A failed unpack is not zipped: a half archive is no conversion. Both
// programs run in one hand-over of the terminal, the zip program's output below the unpack's.
std::optional<std::string> unpack_and_zip(frame::Program& p, std::string_view zip_name) {
    auto& o = p.opt;
    // Erasing the old archive would then erase the new one.
    const std::string archive = new_archive(p.cfg.DESTPTH.clip(), zip_name);
    const auto old_host = p.fs.host_path(o.ZIP_NAME.clip());
    if (old_host && p.fs.host_path(archive, true) == old_host)
        return "THE NEW ZIP IS THE ARCHIVE ITSELF";
    // FILE_LIST is the command buffer; the command runs whole even where the buffer cuts it.
    const auto in_buffer = [&](std::string command) {
        o.FILE_LIST = command;
        return command;
    };
    enum class Step { Unpack, Zip, Done } step = Step::Unpack;
    std::optional<std::string> failure;
    Unpacked unpacked;
    zip::FULL_RUNS(p, [&]() -> std::optional<std::string> {
        switch (step) {
        case Step::Unpack:
            step = Step::Zip;
            return in_buffer(
                unpack_command(p.convert.CONVERT_PROGRAM.clip(), o.ZIP_NAME.clip(), p.cfg));
        case Step::Zip:
            step = Step::Done;
            if (p.RUN_STATUS != 0) {
                failure = "THE UNPACK FAILED: NOTHING ZIPPED";
                return std::nullopt;
            }
            unpacked = unpacked_files(p.fs, scratch_dir(p.cfg));
            if (unpacked.files.empty()) {
                failure = "THE UNPACK GAVE NO FILES";
                return std::nullopt;
            }
            return in_buffer(zip_command(p.cfg, zip_name, unpacked));
        case Step::Done:
            if (p.RUN_STATUS != 0) failure = "THE ZIP PROGRAM FAILED";
            return std::nullopt;
        }
        return std::nullopt;
    });
    if (failure) return failure;
    return check_archive(p.fs, archive, unpacked);
}

void interactive(frame::Program& p) {
    if (p.cfg.OPT.blank()) p.cfg.OPT = DEFAULT_OPTIONS;
    if (!dialogue(p)) {
        p.convert.CONVERT_STATUS = CANCELLED;
        return;
    }
    std::optional<std::string> failure;
    {
        ui::WorkingScreen working(p.ui);
        os::MAKEDIR(p.fs, scratch_dir(p.cfg));
        failure = unpack_and_zip(p, p.convert.ZIP_FILE_NAME.clip());
        ui::press_any_key(p.ui);
        CLEAN_UP(p);
        zip::LIGHT_RUN(p, "CLS");
    }
    p.convert.CHECKED = !failure;
    if (failure) os::show_error_box(p.ui, *failure);
}

void batch(frame::Program& p) {
    p.cfg.OPT = DEFAULT_OPTIONS;
    std::optional<std::string> failure;
    {
        ui::WorkingScreen working(p.ui);
        failure = unpack_and_zip(p, base_of(p.opt.ZIP_NAME.clip()));
    }
    p.convert.CHECKED = !failure;
    p.opt.ZIP_NAME.clear();
    p.opt.FILE_LIST.clear();
    CLEAN_UP(p);
}

} // namespace

void CONVERTS(frame::Program& p) {
    p.convert.CHECKED = false;
    if (p.convert.CONVERT_STATUS == BATCH) {
        batch(p);
        return;
    }
    interactive(p);
    p.opt.ZIP_NAME.clear();
    p.opt.FILE_LIST.clear();
}

} // namespace convert
