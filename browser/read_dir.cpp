// READ_DIR: the current directory into the list, with the empty-directory notice.
#include "browser/file_commands.h"
#include "browser/list_model.h"
#include "browser/list_screen.h"

#include "dos/file_length.h"
#include "os/services.h"
#include "os/show_err.h"
#include "pc/key_codes.h"

#include <new>

namespace browser {

namespace {

// What the notice's key asks for.
enum class NoticeKey { Leave, FileSpec, Drive };

// Over the list rows, blanked, with no bar and no arrow of the list that was there; the key
// gives the rows back their own blank cells.
NoticeKey show_notice(frame::Program& p, Browser& b) {
    if (b.list) b.list->place_bar(0);
    SHOW_ARROWS(p, b);
    p.ui.SET_COLOUR(15, 4);
    p.ui.SHOW_TEXT(7, 30, "Nothing to Display");
    p.ui.SET_COLOUR(1, 7);
    p.ui.SHOW_TEXT(9, 30, "Press I to Change Drive");
    p.ui.SHOW_TEXT(10, 30, "Press F to Change");
    p.ui.SHOW_TEXT(11, 32, "File Spec");
    p.ui.SHOW_TEXT(13, 30, "Press ESC to Exit");
    const int key = p.ui.WAIT_KEY();
    p.ui.SET_COLOUR();
    for (int r = 1; r <= LIST_HEIGHT; ++r) draw_row(p, b, r);
    if (key == 'F' || key == 'f') return NoticeKey::FileSpec;
    if (key == pc::key::F4 || key == 'I' || key == 'i') return NoticeKey::Drive;
    return NoticeKey::Leave;
}

// The entry of the find record, with the whole length of a file: the record's size stops
// at 4 GiB - 1, so a file of that size may be larger.
DirEntry entry_of(frame::Program& p, const FindRec& rec) {
    DirEntry e = entry_from(rec);
    if (!e.is_dir() && e.size == UINT32_MAX)
        e.length = dos::file_length(p.fs, entry_path(p.fs.current_dir(), e)).value_or(e.size);
    return e;
}

// One entry of the search into the list: sub-directories go to `subdirs`, to be placed at the
// insert position, the rest to the end. False when there was no memory for it.
bool insert(Browser& b, DirList& subdirs, const DirEntry& e) {
    try {
        (e.kind == SUBDIR_KIND ? subdirs : b.DIR_LIST).push_back(e);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// The 13-character name field of the find record.
std::string_view found_name(const FindRec& rec) {
    return {reinterpret_cast<const char*>(rec.found.bytes.data()) + 30, 13};
}

bool skipped(frame::Program& p, const FindRec& rec) {
    if (qix::clip(found_name(rec)) == ".") return true;
    return p.BROWSE_HIDE() == 1 &&
           (rec.found.attribute() & (dos::attr::SYSTEM | dos::attr::HIDDEN));
}

// A search that found nothing may have found no directory to read. The last-error code is
// then why: a directory that is there but cannot be read is denied, not missing.
bool unreadable(dos::FileSystem& fs, const std::string& dir) {
    const int search = fs.error();
    if (fs.list(dir)) {
        fs.set_error(search);
        return false;
    }
    const auto entry = fs.stat(dir);
    if (entry && (entry->attr & dos::attr::DIRECTORY)) fs.set_error(dos::err::ACCESS_DENIED);
    return true;
}

} // namespace

void empty_list(Browser& b) {
    b.DIR_LIST.clear();
    b.dir_count = b.file_count = b.size_sum = b.tagged_count = 0;
}

void READ_DIR(frame::Program& p, Browser& b) {
    const std::string dir = p.fs.current_dir();
    const bool root = dir.size() < 4;
    const std::string pattern = dir + (root ? "" : "\\") + std::string(p.BROWSE_SPEC.clip());
    FindRec rec;
    if (os::SETDIR(p.fs, rec.found, pattern) != dos::err::NONE && unreadable(p.fs, dir)) {
        // Not an empty directory: one that cannot be read. Its error shows, and the list
        // read last stays, with its directory current again.
        os::SHOW_ERR(p.ui, p.fs);
        if (!b.listed_dir.empty()) {
            os::NEXTDIR(p.fs, rec.found); // takes the search's outcome, which waits for it
            p.fs.change_dir(b.listed_dir);
            return;
        }
    }

    empty_list(b);
    b.LIST_ROW = 1;
    b.LIST_DIR = DOWN;
    for (int r = 1; r <= LIST_HEIGHT; ++r) draw_row(p, b, r);
    b.root = root;
    b.listed_dir = dir;

    DirList subdirs;
    while (os::NEXTDIR(p.fs, rec.found) == dos::err::NONE) {
        if (skipped(p, rec)) continue;
        const bool is_dir = rec.found.attribute() & dos::attr::DIRECTORY;
        const bool parent = is_dir && qix::clip(found_name(rec)) == "..";
        rec.kind = parent ? PARENT_KIND : is_dir ? SUBDIR_KIND : "";
        const DirEntry e = entry_of(p, rec);
        if (!insert(b, subdirs, e)) {
            p.fs.set_error(dos::err::INSUFFICIENT_MEMORY);
            os::SHOW_ERR(p.ui, p.fs);
            continue;
        }
        if (is_dir) ++b.dir_count;
        ++b.file_count;
        b.size_sum += static_cast<std::int64_t>(e.length);
    }
    // Sub-directories in the order found, after the parent (outside a root).
    const std::size_t at = std::min<std::size_t>(b.root ? 0 : 1, b.DIR_LIST.size());
    b.DIR_LIST.insert(b.DIR_LIST.begin() + static_cast<std::ptrdiff_t>(at), subdirs.begin(),
                      subdirs.end());
    b.file_count -= b.dir_count;
    b.LIST_CUR = b.LIST_TOP = 1;
    b.LIST_ROWS = std::min(LIST_HEIGHT, b.entry_count());

    if (b.dir_count == 0 && b.file_count == 0) {
        switch (show_notice(p, b)) {
        case NoticeKey::FileSpec:
            FILE_SPEC(p, b);
            break;
        case NoticeKey::Drive:
            CHANGE_DRIVE(p, b);
            break;
        case NoticeKey::Leave:
            empty_list(b);
            b.leaving = true;
            return;
        }
        if (b.leaving) return;
    }
    SORT_DIR(p, b);
    SHOW_TOTALS(p, b);
}

} // namespace browser
