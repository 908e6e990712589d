// The "Working..." screen that covers everything while outside programs run: magenta on
// black, "Working.." at row 1, column 36 and a blinking "." at column 45. It is a window of
// 25 x 80 at row 1, column 1, so it covers the screens under it instead of closing them and
// gives them back when it closes.
//
//     {
//         ui::WorkingScreen working(p.ui); // open, the cursor on row 2 for the output
//         zip::FULL_RUN(p, command);
//         ui::press_any_key(p.ui);         // where the user reads the output first
//         zip::LIGHT_RUN(p, "CLS");
//     }                                    // closed, the cursor hidden
#pragma once

#include "frame/ui/ui.h"

namespace ui {

ScreenDef working_screen();

// Opens the working screen for as long as it lives, with the cursor on row 2, column 1, where
// a program's output starts; closing it hides the cursor.
class WorkingScreen {
  public:
    explicit WorkingScreen(Ui& ui);
    ~WorkingScreen();
    WorkingScreen(const WorkingScreen&) = delete;
    WorkingScreen& operator=(const WorkingScreen&) = delete;

  private:
    Ui& ui_;
    Screen screen_;
};

// "Press any key to continue.." at row 25, column 53 in magenta on black and a blinking "."
// at column 80, over what the program left on the screen; hides the cursor and waits for a key.
void press_any_key(Ui& ui);

} // namespace ui
