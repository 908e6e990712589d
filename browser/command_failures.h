// The error window of the file commands. The error box is a plain screen whose cells stay on
// the display when it closes, so a command that showed one draws the browser's window again
// before it ends.
#pragma once

#include "browser/browser_state.h"
#include "frame/state/program.h"

#include <string_view>

namespace browser {

class Failures {
  public:
    // The text of the last-error code.
    void show(frame::Program& p);
    // A text of the command's own.
    void show(frame::Program& p, std::string_view text);
    bool shown() const { return shown_; }
    // The browser's window, list and totals drawn again, when a box was shown.
    void redraw(frame::Program& p, Browser& b) const;

  private:
    bool shown_ = false;
};

} // namespace browser
