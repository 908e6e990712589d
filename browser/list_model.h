// The directory list: reading the current directory into it, its order, its totals and its
// tags. Every command that changes the directory, the drive, the pattern or the hidden-file
// setting ends with READ_DIR.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

namespace browser {

// Reads the current directory with BROWSE_SPEC into the list, sorts and draws it, shows the
// totals. Nothing matching shows the empty-directory notice, which may end the call.
void READ_DIR(frame::Program& p, Browser& b);
// Orders the list by BROWSE_SORT (asking first when it is 0), directories first; draws it.
void SORT_DIR(frame::Program& p, Browser& b);
// The status fields: directory, "Subdir Size", "Free Space", "Total Files", "Files Tagged".
void SHOW_TOTALS(frame::Program& p, Browser& b);
// Tags (on) or untags all files, then draws the list.
void MARK_ALL(frame::Program& p, Browser& b, bool on);
// Tags an untagged file or untags a tagged one, keeping the tagged count.
void toggle_tag(Browser& b, DirEntry& e);
// Empties the list and its counters.
void empty_list(Browser& b);

} // namespace browser
