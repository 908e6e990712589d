#include "browser/list_action.h"

#include "browser/list_model.h"

namespace browser {

void LIST_ZIP(frame::Program& p, Browser& b) {
    if (b.DIR_LIST.empty() || b.highlighted().is_dir()) return;
    p.opt.PICKED_FILES = file_name(b.highlighted());
    p.opt.FROM_LISTER = 0;
    p.LISTIT(p);
    if (p.opt.FROM_LISTER == 1) {
        // The pick goes back to whoever started the browser.
        empty_list(b);
        b.leaving = true;
        return;
    }
    p.opt.PICKED_FILES.clear();
}

} // namespace browser
