// C, M, R: copy, move or rename the highlighted file or the tagged files.
#include "browser/file_commands.h"
#include "browser/file_op.h"
#include "browser/list_model.h"
#include "browser/operation_windows.h"
#include "browser/tagged_pass.h"

#include "dos/copy_watch.h"

#include "os/show_err.h"
#include "pc/key_codes.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string_view>

namespace browser {

namespace {

// Listed in the order of the COPY_MODE values, which are the menu's choices less one: choice 2
// stores 1, shown as Skip.
constexpr std::array<std::string_view, 3> MODE_NAMES{"Overwrite", "Skip", "Prompt"};

// The destination window's fields until a mode is chosen; false on Esc.
bool ask_destination(frame::Program& p, ui::Screen& window, DestinationCells& cells) {
    auto& m = p.browser;
    // A stored mode beyond the table is shown as the first one.
    cells.mode = MODE_NAMES[m.COPY_MODE < MODE_NAMES.size() ? m.COPY_MODE : 0];
    p.ui.OPEN_SCREEN(window);
    p.ui.SHOW_FIELDS();
    p.ui.PLACE_CURSOR();
    for (;;) {
        p.ui.ACCEPT_INPUT();
        if (p.ui.LAST_KEY() == pc::key::ESC) return false;
        // Finishing another field, or the menu without a choice, goes round again; the window is
        // left only by Esc or a chosen mode.
        if (p.ui.LAST_FIELD() == MODE_MENU_FIELD && p.ui.LAST_CHOICE() != 0) {
            m.COPY_MODE = static_cast<std::uint8_t>(p.ui.LAST_CHOICE() - 1);
            return true;
        }
    }
}

// One file: its name in the window's cells, sent to the terminal at once, and while a copy
// goes on how far it has come, as a percentage after the name. Rename has no window.
void work_on(frame::Program& p, bool shown, DestinationCells& cells, OpKind kind,
             const std::string& file, CopyMode mode) {
    cells.file = file;
    cells.percent.clear();
    if (!shown) return FILE_OP(p, kind, file, p.browser.COPY_DEST.ref(), mode);
    p.ui.SHOW_FIELDS();
    p.ui.SHOW_PROGRESS();
    const dos::CopyWatch watch([&](std::uint64_t copied, std::uint64_t total) {
        char percent[8];
        std::snprintf(percent, sizeof percent, "%3d%%",
                      static_cast<int>(total ? copied * 100 / total : 100));
        if (cells.percent == percent) return;
        cells.percent = percent;
        p.ui.SHOW_FIELDS();
        p.ui.SHOW_PROGRESS();
    });
    FILE_OP(p, kind, file, p.browser.COPY_DEST.ref(), mode);
}

void destination_command(frame::Program& p, Browser& b, OpKind kind) {
    auto& m = p.browser;
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    std::int64_t remaining = b.tagged_count;
    DestinationCells cells;
    std::unique_ptr<ui::Screen> window;
    if (kind == OpKind::Rename) {
        if (!ask_input(p, Prompt::Rename)) return;
        // The copy mode stays the one chosen last: a rename replaces nothing in any mode.
        m.COPY_DEST = m.ENTRY_TEXT.clip();
    } else {
        window = std::make_unique<ui::Screen>(destination_window(m.COPY_DEST.ref(), cells));
        const bool chosen = ask_destination(p, *window, cells);
        if (!chosen) return p.ui.CLOSE_SCREEN(*window);
        cells.status = kind == OpKind::Copy ? "Copying...  " : "Moving... ";
        p.ui.SHOW_FIELDS();
    }
    const auto close = [&] {
        if (window) p.ui.CLOSE_SCREEN(*window);
    };
    const auto mode = static_cast<CopyMode>(m.COPY_MODE);
    remove_dead_partials(p.fs, m.COPY_DEST.clip());
    if (b.tagged_count == 0) {
        if (b.DIR_LIST.empty() || b.highlighted().is_dir()) return close();
        work_on(p, window != nullptr, cells, kind, file_name(b.highlighted()), mode);
    } else if (b.tagged_count > 1 && !names_directory(p.fs, m.COPY_DEST.clip())) {
        // Each file would replace the one before it: nothing is done.
        os::show_error_box(p.ui, "DESTINATION IS NOT A DIRECTORY");
        return close();
    } else {
        const PassEnd end = tagged_pass(p, b, remaining, [&](const DirEntry& e, std::int64_t left) {
            cells.marked = files_marked(left, cells.marked.width);
            work_on(p, window != nullptr, cells, kind, file_name(e), mode);
        });
        if (window)
            show_stopped(p, cells.marked.ref(), cells.marked.width, remaining, end);
        else
            show_stopped(p, remaining, end);
        remaining = end.remaining;
    }
    close();
    m.ENTRY_TEXT.clear();
    read_after_pass(p, b, remaining);
}

} // namespace

void COPY_FILES(frame::Program& p, Browser& b) {
    destination_command(p, b, OpKind::Copy);
}

void MOVE_FILES(frame::Program& p, Browser& b) {
    destination_command(p, b, OpKind::Move);
}

void RENAME_FILES(frame::Program& p, Browser& b) {
    destination_command(p, b, OpKind::Rename);
}

} // namespace browser
