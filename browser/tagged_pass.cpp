/*
 * Walks the list once by position and hands each tagged entry to the command's own work, counting
 * down what is left. The count lives in the return value; b.tagged_count is not touched during the
 * pass.
 */
#include "browser/tagged_pass.h"

#include "browser/list_model.h"
#include "pc/key_codes.h"

namespace browser {

std::int64_t tagged_pass(frame::Program& p, Browser& b, std::int64_t remaining,
                         const std::function<void(const DirEntry&, std::int64_t)>& work) {
    const int count = b.entry_count();
    // The second bound is read anew each round, in case work has shortened the list.
    for (int position = 1; position <= count && position <= b.entry_count(); ++position) {
        if (p.ui.PEEK_KEY() == pc::key::ESC) {
            // PEEK_KEY leaves Esc in the buffer, so it is taken out here before the pass ends.
            p.ui.WAIT_KEY();
            break;
        }
        DirEntry& e = b.at(position);
        if (!e.tagged()) continue;
        e.tag.clear();
        work(e, remaining);
        p.ui.SET_COLOUR();
        --remaining;
    }
    return remaining;
}

void read_after_pass(frame::Program& p, Browser& b, std::int64_t remaining) {
    b.LIST_TOP = b.LIST_CUR = b.LIST_ROW = 1;
    b.tagged_count = remaining;
    READ_DIR(p, b);
}

std::string files_marked(std::int64_t remaining, int width) {
    const std::string text = "Files marked    " + std::to_string(remaining);
    // For width 42 and 7 files the text has 17 characters, giving 12 blanks in front; a text wider
    // than the cell gets none.
    const int pad = (width - static_cast<int>(text.size())) / 2;
    return std::string(static_cast<std::size_t>(pad > 0 ? pad : 0), ' ') + text;
}

} // namespace browser
