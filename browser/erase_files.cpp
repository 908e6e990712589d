// E, P: erase or print the highlighted file or the tagged files, after the verification.
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"
#include "browser/tagged_pass.h"

#include "dos/print/print_spooler.h"
#include "frame/ui/working_screen.h"
#include "os/services.h"
#include "os/show_err.h"
#include "pc/key_codes.h"
#include "zip/run/run_facility.h"

namespace browser {

namespace {

enum class Verb { Erase, Print };

struct VerbTexts {
    std::string_view one, status;
};
constexpr VerbTexts ERASE{"       Press 'Y' to erase...", "Erasing... "};
constexpr VerbTexts PRINT{"       Press 'Y' to print...", "Printing..."};

// An erase names what it will erase: the file (in the name cell), or how many are marked.
std::string marked_prompt(Verb verb, std::int64_t marked) {
    if (verb == Verb::Print) return "  Press 'Y' to print marked files";
    return "  Press 'Y' to erase " + std::to_string(marked) +
           (marked == 1 ? " marked file" : " marked files");
}

// One file erased or queued; the outcome is the last-error code. A failed deletion is shown
// at once.
void work_on(frame::Program& p, Verb verb, const std::string& file) {
    if (verb == Verb::Print) {
        os::SPOOL(p.fs, file);
        return;
    }
    p.fs.remove(file);
    if (p.fs.error() != dos::err::NONE) os::SHOW_ERR(p.ui, p.fs);
}

void verified_command(frame::Program& p, Browser& b, Verb verb) {
    const VerbTexts& texts = verb == Verb::Erase ? ERASE : PRINT;
    const bool one = b.tagged_count == 0;
    if (one && (b.DIR_LIST.empty() || b.highlighted().is_dir())) return;
    std::int64_t remaining = b.tagged_count;

    VerificationCells cells;
    cells.prompt = one ? std::string(texts.one) : marked_prompt(verb, remaining);
    if (one) cells.name = file_name(b.highlighted());
    ui::Screen window(verification_window(cells));
    const int key = ask_verification(p, window);
    if (key != 'Y' && key != 'y') {
        p.ui.CLOSE_SCREEN(window);
        if (key == 'C' || key == 'c') {
            const ui::WorkingScreen working(p.ui);
            zip::LIGHT_RUN(p, "PRINT /t");
        } else if (key != pc::key::ESC && p.convert.CONVERT_STATUS == 0) {
            READ_DIR(p, b);
        }
        return;
    }

    // Without the host's print command nothing can be queued: it is named, and the files
    // keep their tags for when it is there.
    if (verb == Verb::Print && !dos::print_spooler().resident()) {
        p.ui.CLOSE_SCREEN(window);
        const std::string command = dos::print_spooler().command();
        return os::show_error_box(p.ui, "PRINT COMMAND NOT FOUND: " +
                                            command.substr(command.rfind('/') + 1));
    }
    cells.status = texts.status;
    p.ui.SHOW_FIELDS();
    p.ui.SHOW_PROGRESS();
    int last_error = dos::err::NONE;
    if (one) {
        work_on(p, verb, file_name(b.highlighted()));
        last_error = p.fs.error();
    } else {
        const PassEnd end = tagged_pass(p, b, remaining, [&](const DirEntry& e, std::int64_t left) {
            cells.prompt = files_marked(left, 34);
            cells.name = file_name(e);
            p.ui.SHOW_FIELDS();
            p.ui.SHOW_PROGRESS();
            work_on(p, verb, file_name(e));
            last_error = p.fs.error();
        });
        show_stopped(p, cells.prompt.ref(), 34, remaining, end);
        remaining = end.remaining;
    }
    p.ui.CLOSE_SCREEN(window);
    if (last_error != dos::err::NONE) {
        p.fs.set_error(last_error);
        os::SHOW_ERR(p.ui, p.fs);
    }
    read_after_pass(p, b, remaining);
    p.convert.CONVERT_STATUS = 0;
}

} // namespace

void ERASE_FILES(frame::Program& p, Browser& b) {
    verified_command(p, b, Verb::Erase);
}

void PRINT_FILES(frame::Program& p, Browser& b) {
    verified_command(p, b, Verb::Print);
}

} // namespace browser
