// The pass of copy, move, rename, erase and print over the tagged files, in list order: Esc
// waiting in the keyboard buffer stops it between two files (the files done stay done); each
// tagged file loses its tag and is worked.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

#include <cstdint>
#include <functional>
#include <string>

namespace browser {

struct PassEnd {
    std::int64_t remaining; // the tagged files not done
    bool stopped;           // by Esc
};

// `work` gets the entry and the tagged files not yet done, this one included.
PassEnd tagged_pass(frame::Program& p, Browser& b, std::int64_t remaining,
                    const std::function<void(const DirEntry&, std::int64_t)>& work);

// After a pass stopped by Esc, the pass's count cell of the open window says how many of the
// tagged files were done, until a key is pressed.
void show_stopped(frame::Program& p, qix::TextRef cell, int width, std::int64_t tagged,
                  const PassEnd& end);
// The same for a pass with no window of its own (rename), in the message window.
void show_stopped(frame::Program& p, std::int64_t tagged, const PassEnd& end);

// The end of a command that worked on files: the window back on the first entry, the tagged
// count the files left, and the directory read again (which drops every tag).
void read_after_pass(frame::Program& p, Browser& b, std::int64_t remaining);

// "Files marked    " and the files left, centred in a cell of the width.
std::string files_marked(std::int64_t remaining, int width);

} // namespace browser
