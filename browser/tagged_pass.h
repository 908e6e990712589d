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

// `work` gets the entry and the tagged files not yet done, this one included. Returns the
// tagged files left when the pass ends.
std::int64_t tagged_pass(frame::Program& p, Browser& b, std::int64_t remaining,
                         const std::function<void(const DirEntry&, std::int64_t)>& work);

// The end of a command that worked on files: the window back on the first entry, the tagged
// count the files left, and the directory read again (which drops every tag).
void read_after_pass(frame::Program& p, Browser& b, std::int64_t remaining);

// "Files marked    " and the files left, centred in a cell of the width.
std::string files_marked(std::int64_t remaining, int width);

} // namespace browser
