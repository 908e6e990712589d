// Tags: only files carry them; tagging changes nothing but the tagged count.
#include "browser/list_model.h"
#include "browser/list_screen.h"

#include "frame/ui/paint_text.h"

namespace browser {

void toggle_tag(Browser& b, DirEntry& e) {
    if (e.tagged()) {
        e.tag.clear();
        --b.tagged_count;
    } else {
        e.tag = std::string_view(&ui::cp::CHECK_MARK, 1);
        ++b.tagged_count;
    }
}

void MARK_ALL(frame::Program& p, Browser& b, bool on) {
    for (DirEntry& e : b.DIR_LIST)
        if (!e.is_dir() && e.tagged() != on) toggle_tag(b, e);
    if (!on) b.tagged_count = 0;
    DRAW_LIST(p, b);
}

} // namespace browser
