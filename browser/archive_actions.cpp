#include "browser/archive_actions.h"

#include "browser/list_model.h"
#include "browser/list_screen.h"
#include "browser/operation_windows.h"
#include "convert/rules/conversion_check.h"
#include "convert/rules/conversion_message.h"
#include "convert/rules/program_choice.h"
#include "frame/ui/working_screen.h"
#include "pc/key_codes.h"
#include "zip/run/run_facility.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace browser {

namespace {

constexpr std::uint8_t NOTHING = 0;
constexpr std::uint8_t BATCH = 2;
constexpr std::uint8_t CONVERTED_ONE = 4;
constexpr std::uint8_t CANCELLED = 9;

// The erase verification follows as if E had been pressed.
void offer_erase(frame::Program& p) {
    p.ui.PUT_KB("E");
}

// The program ZIP2EXE makes of an archive: beside it, its name with ".EXE"; nullopt when no
// file of that name is there.
std::optional<std::string> existing_program(frame::Program& p, const std::string& archive) {
    const auto host = p.fs.host_path(archive);
    if (!host) return std::nullopt;
    const std::string exe = std::filesystem::path(*host).replace_extension(".EXE").string();
    struct stat st {};
    if (::lstat(exe.c_str(), &st) != 0) return std::nullopt;
    const auto dos = p.fs.dos_path(exe);
    return dos ? dos->substr(dos->find_last_of("\\:") + 1) : exe;
}

// "Y" replaces the program; any other key keeps it.
bool replace_confirmed(frame::Program& p, const std::string& program) {
    VerificationCells cells;
    cells.prompt = "   Press 'Y' to replace the program";
    cells.name = program;
    ui::Screen window(verification_window(cells));
    const int key = ask_verification(p, window);
    p.ui.CLOSE_SCREEN(window);
    return key == 'Y' || key == 'y';
}

} // namespace

// ZIP2EXE is the one the setup names, never a program of that name in the directory shown. Its
// message (what it made, or why it made nothing) stays on the screen until a key.
void MAKE_SFX(frame::Program& p, Browser& b) {
    if (b.highlighted().is_dir()) return;
    const std::string archive = file_name(b.highlighted());
    const auto program = existing_program(p, archive);
    if (program && !replace_confirmed(p, *program)) return;
    {
        const ui::WorkingScreen working(p.ui);
        zip::FULL_RUN_FROM_PATH(p, qix::cat(p.cfg.ZPTH, "ZIP2EXE"),
                                (program ? " -o " : " ") + archive);
        ui::press_any_key(p.ui);
        zip::LIGHT_RUN(p, "CLS");
    }
    READ_DIR(p, b);
}

// Only a conversion whose new archive passed the proof is offered for erasing, and the offer
// names that archive alone: the tags of other files go first, since with tags the erase
// verification would offer those. The converter has said why another one failed.
void CONVERT_ONE(frame::Program& p, Browser& b) {
    if (b.highlighted().is_dir()) return;
    auto& c = p.convert;
    p.opt.ZIP_NAME = file_name(b.highlighted());
    c.CONVERT_STATUS = NOTHING;
    p.CONVERTS(p);
    if (c.CONVERT_STATUS == CANCELLED) {
        c.CONVERT_STATUS = NOTHING;
        return;
    }
    if (!c.CHECKED) return;
    c.CONVERT_STATUS = CONVERTED_ONE;
    if (b.tagged_count > 0) MARK_ALL(p, b, false);
    offer_erase(p);
}

// Every file whose extension is configured, in list order, until an Esc is waiting. Only the
// archives whose conversion passed the proof are tagged and offered for erasing; when none
// did, nothing is offered. A destination that is not there fails the batch before it starts.
void CONVERT_ALL(frame::Program& p, Browser& b) {
    auto& c = p.convert;
    MARK_ALL(p, b, false);
    if (const auto missing = convert::missing_destination(p.fs, p.cfg.DESTPTH.clip())) {
        convert::show_conversion_message(p.ui, *missing);
        c.CONVERT_STATUS = NOTHING;
        return;
    }
    int converted = 0, failed = 0;
    for (int pos = 1; pos <= b.entry_count(); ++pos) {
        if (p.ui.PEEK_KEY() == pc::key::ESC) continue;
        c.CONVERT_STATUS = BATCH;
        DirEntry& e = b.at(pos);
        if (e.is_dir() || e.ext.blank()) continue;
        const std::string name = file_name(e);
        const auto n = convert::matching_program(p.cfg, name);
        if (!n || convert::program_name(p.cfg, *n).blank()) continue;
        c.CONVERT_PROGRAM = convert::program_name(p.cfg, *n);
        p.opt.ZIP_NAME = name;
        p.CONVERTS(p);
        if (!c.CHECKED) {
            ++failed;
            continue;
        }
        ++converted;
        if (!e.tagged()) toggle_tag(b, e);
    }
    DRAW_LIST(p, b);
    if (failed > 0)
        convert::show_conversion_message(p.ui, std::to_string(converted) + " CONVERTED, " +
                                                   std::to_string(failed) + " FAILED: NOT TAGGED");
    if (converted == 0) {
        c.CONVERT_STATUS = NOTHING;
        return;
    }
    offer_erase(p);
}

} // namespace browser
