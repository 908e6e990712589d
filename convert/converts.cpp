#include "convert/converts.h"

#include "convert/conversion_window.h"
#include "convert/rules/commands.h"
#include "convert/rules/conversion_check.h"
#include "convert/rules/conversion_message.h"
#include "convert/rules/conversion_proof.h"
#include "convert/rules/member_list.h"
#include "convert/rules/program_choice.h"
#include "convert/rules/scratch_space.h"
#include "frame/ui/look.h"
#include "frame/ui/working_screen.h"
#include "pc/key_codes.h"
#include "zip/run/run_facility.h"
#include "zipfmt/zip_directory.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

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

// How a conversion ended: `failure` says why its archive may not be offered for erasing
// (nullopt: proven).
struct Outcome {
    std::optional<std::string> failure;
    bool ran = false; // the programs ran, and their output is on the screen
};

Outcome refusal(std::string why) {
    Outcome o;
    o.failure = std::move(why);
    return o;
}

// The members of the target archive before the conversion: none when it is new; nullopt when
// a file of that name is there and is no ZIP archive.
std::optional<std::vector<zipfmt::Member>> members_before(const std::string& host) {
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(host, ec)))
        return std::vector<zipfmt::Member>{};
    auto dir = zipfmt::read_zip_directory(host);
    if (!dir) return std::nullopt;
    return std::move(dir->members);
}

// An unpacker that writes a member list ends with 1 when it left something out or renamed
// it and the rest is whole: that is zipped, and the list says what the proof needs. From any
// other program every status but 0 is a failure.
bool unpack_ended_well(int status, const std::string& member_list) {
    constexpr int WARNING = 1;
    std::error_code ec;
    return status == 0 || (status == WARNING && std::filesystem::exists(member_list, ec));
}

std::string base_name(std::string_view dos_path) {
    return std::string(dos_path.substr(dos_path.find_last_of("\\:") + 1));
}

// Unpacks into a scratch directory of its own, zips, and proves the new archive against the
// unpacker's member list. A failed unpack is not zipped: a half archive is no conversion; nor
// is one whose files the target archive already holds, which the zip would replace. Both
// programs run in one hand-over of the terminal, the zip program's output below the unpack's.
Outcome unpack_zip_and_prove(frame::Program& p, std::string_view zip_name) {
    auto& o = p.opt;
    const std::string source(o.ZIP_NAME.clip());
    const bool in_batch = p.convert.CONVERT_STATUS == BATCH;
    // A batch goes through many archives: each of its texts names the one it concerns.
    const auto named = [&](std::string_view text) {
        return in_batch ? qix::cat(source, ": ", text) : std::string(text);
    };
    if (auto missing = missing_destination(p.fs, p.cfg.DESTPTH.clip())) return refusal(*missing);
    const std::string archive = new_archive(p.cfg.DESTPTH.clip(), zip_name);
    const auto host = p.fs.host_path(archive, true);
    if (!host) return refusal(fitted(base_name(archive), ": INVALID NAME"));
    // Erasing the old archive would then erase the new one.
    const auto old_host = p.fs.host_path(source);
    if (old_host && host == old_host) return refusal(named("NEW ZIP IS THE ARCHIVE"));
    const std::string refused = exists_text(base_name(archive), source);
    const auto before = members_before(*host);
    if (!before) return refusal(refused);
    auto scratch = ScratchSpace::take(p.fs, p.cfg.SAV_PTH.clip());
    if (!scratch) return refusal(named("NO SCRATCH DIRECTORY"));
    // FILE_LIST is the command buffer; the command runs whole even where the buffer cuts it.
    const auto in_buffer = [&](std::string command) {
        o.FILE_LIST = command;
        return command;
    };
    enum class Step { Unpack, Zip, Done } step = Step::Unpack;
    Outcome outcome;
    outcome.ran = true;
    std::optional<std::string>& failure = outcome.failure;
    zip::FULL_RUNS(
        p,
        [&]() -> std::optional<std::string> {
            switch (step) {
            case Step::Unpack:
                step = Step::Zip;
                return in_buffer(
                    unpack_command(p.convert.CONVERT_PROGRAM.clip(), source, scratch->dos_dir()));
            case Step::Zip: {
                step = Step::Done;
                if (!unpack_ended_well(p.RUN_STATUS, scratch->member_list())) {
                    failure = named("UNPACK FAILED, NOT ZIPPED");
                    return std::nullopt;
                }
                const Unpacked unpacked = unpacked_files(p.fs, scratch->dos_dir());
                if (unpacked.links) {
                    failure = named("UNPACK MADE A LINK, NOT ZIPPED");
                    return std::nullopt;
                }
                if (unpacked.files.empty()) {
                    failure = named("UNPACK GAVE NO FILES");
                    return std::nullopt;
                }
                std::vector<std::string> stored;
                for (const auto& f : unpacked.files) stored.push_back(f.path);
                if (overlap(stored, *before)) {
                    failure = refused;
                    return std::nullopt;
                }
                return in_buffer(zip_command(p.cfg, zip_name, scratch->dos_dir(), unpacked));
            }
            case Step::Done:
                if (p.RUN_STATUS != 0) failure = named("ZIP PROGRAM FAILED");
                return std::nullopt;
            }
            return std::nullopt;
        },
        {{std::string(MEMBER_LIST_VARIABLE), scratch->member_list()}});
    const auto list = read_member_list(scratch->member_list());
    CLEAN_UP(p, scratch->dos_dir());
    if (failure) return outcome;
    const auto now = zipfmt::read_zip_directory(*host);
    // An unpack program that gives no account of the archive leaves nothing to prove with.
    if (!list)
        failure = named("NO MEMBER LIST: NO PROOF");
    else if (!now)
        failure = named("NO NEW ZIP WAS MADE");
    else if (const auto r = prove(*list, *now, *before))
        failure = refusal_text(*r, in_batch ? source : "");
    else if (const auto r = left_out(*list))
        failure = refusal_text(*r, in_batch ? source : "");
    return outcome;
}

// The conversion's word to the user, once the working window is closed.
void tell(frame::Program& p, const Outcome& outcome) {
    p.convert.CHECKED = !outcome.failure;
    if (outcome.failure) show_conversion_message(p.ui, *outcome.failure);
}

void interactive(frame::Program& p) {
    if (p.cfg.OPT.blank()) p.cfg.OPT = DEFAULT_OPTIONS;
    if (!dialogue(p)) {
        p.convert.CONVERT_STATUS = CANCELLED;
        return;
    }
    Outcome outcome;
    {
        ui::WorkingScreen working(p.ui);
        outcome = unpack_zip_and_prove(p, p.convert.ZIP_FILE_NAME.clip());
        if (outcome.ran) ui::press_any_key(p.ui);
        zip::LIGHT_RUN(p, "CLS");
    }
    tell(p, outcome);
}

void batch(frame::Program& p) {
    p.cfg.OPT = DEFAULT_OPTIONS;
    Outcome outcome;
    {
        ui::WorkingScreen working(p.ui);
        outcome = unpack_zip_and_prove(p, batch_zip_name(p.fs, p.cfg, p.opt.ZIP_NAME.clip()));
    }
    p.opt.ZIP_NAME.clear();
    p.opt.FILE_LIST.clear();
    tell(p, outcome);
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
