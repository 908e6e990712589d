/*
 * Carries the count of tagged files left from a pass to its report and the re-reading. tagged_pass
 * lowers it after each file and returns it in a PassEnd. show_stopped reports only when Esc ended
 * the pass, and read_after_pass stores the count in the browser.
 */
#include "browser/tagged_pass.h"

#include "browser/list_model.h"
#include "browser/operation_windows.h"
#include "pc/key_codes.h"

namespace browser {

namespace {

// A 26-character text in 42 columns gets (42 - 26) / 2 = 8 leading blanks; one wider than the cell
// gets none.
std::string centred(const std::string& text, int width) {
    const int pad = (width - static_cast<int>(text.size())) / 2;
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + text;
}

} // namespace

PassEnd tagged_pass(frame::Program& p, Browser& b, std::int64_t remaining,
                    const std::function<void(const DirEntry&, std::int64_t)>& work) {
    const int count = b.entry_count();
    // The size is read again each round in case work shortens the list.
    for (int position = 1; position <= count && position <= b.entry_count(); ++position) {
        // The Esc is only peeked at, so WAIT_KEY must take it out, or the next wait would get it.
        if (p.ui.PEEK_KEY() == pc::key::ESC) {
            p.ui.WAIT_KEY();
            return {remaining, true};
        }
        DirEntry& e = b.at(position);
        if (!e.tagged()) continue;
        // b.tagged_count is not lowered here; read_after_pass sets it.
        e.tag.clear();
        work(e, remaining);
        p.ui.SET_COLOUR();
        --remaining;
    }
    return {remaining, false};
}

void show_stopped(frame::Program& p, qix::TextRef cell, int width, std::int64_t tagged,
                  const PassEnd& end) {
    if (!end.stopped) return;
    cell.assign(centred("Stopped: " + std::to_string(tagged - end.remaining) + " of " +
                            std::to_string(tagged) + " files done",
                        width));
    p.ui.SHOW_FIELDS();
    p.ui.WAIT_KEY();
}

void show_stopped(frame::Program& p, std::int64_t tagged, const PassEnd& end) {
    if (!end.stopped) return;
    qix::FixedText<42> message;
    ui::Screen window(message_window(message.ref()));
    p.ui.OPEN_SCREEN(window);
    show_stopped(p, message.ref(), message.width, tagged, end);
    p.ui.CLOSE_SCREEN(window);
}

void read_after_pass(frame::Program& p, Browser& b, std::int64_t remaining) {
    b.LIST_TOP = b.LIST_CUR = b.LIST_ROW = 1;
    b.tagged_count = remaining;
    READ_DIR(p, b);
}

std::string files_marked(std::int64_t remaining, int width) {
    return centred("Files marked    " + std::to_string(remaining), width);
}

} // namespace browser
