/*
 * Strings a full run, an optional callback, an optional key prompt and a light CLS together within
 * the lifetime of one WorkingScreen.
 */
#include "zip/run/work_window.h"

#include "frame/ui/working_screen.h"
#include "zip/run/run_facility.h"

namespace zip {

void WORK_RUN(frame::Program& p, std::string_view command, void (*after_run)(frame::Program&),
              Ending ending) {
    ui::WorkingScreen working(p.ui);
    FULL_RUN(p, command);
    if (after_run) after_run(p);
    if (ending == Ending::Prompt) ui::press_any_key(p.ui);
    LIGHT_RUN(p, "CLS");
}

} // namespace zip
