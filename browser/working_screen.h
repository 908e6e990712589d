// The "Working..." screen that covers the browser while the command interpreter runs a
// command, and the runs the commands make under it.
#pragma once

#include "frame/state/program.h"

#include <string_view>

namespace browser {

class WorkingScreen {
  public:
    explicit WorkingScreen(frame::Program& p);
    ~WorkingScreen();
    WorkingScreen(const WorkingScreen&) = delete;
    WorkingScreen& operator=(const WorkingScreen&) = delete;

  private:
    frame::Program& p_;
    ui::Screen screen_;
};

// "Press any key to continue.." over the program's output on the bottom row, and the key.
void press_any_key(frame::Program& p);

} // namespace browser
