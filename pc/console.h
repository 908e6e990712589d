// The PC's screen, keyboard and speaker as the system sees them. A backend (a real terminal,
// or the headless one of the tests) supplies the device side.
#pragma once

#include "pc/key_event.h"
#include "pc/text_screen.h"
#include "pc/type_ahead.h"

namespace pc {

class Console {
  public:
    virtual ~Console() = default;

    TextScreen& screen() { return screen_; }
    TypeAhead& type_ahead() { return type_ahead_; }

    // WAIT_KEY: shows what was drawn, then takes the next key (type-ahead first). Pasted text
    // is dropped on the way, so that no key the user did not press chooses, commands or answers.
    int wait_key();
    // As wait_key, for a field that takes text: a character of pasted text comes too, marked.
    KeyEvent wait_text();
    // PEEK_KEY: the next key without taking it, 0 if none is waiting; never waits. Pasted text
    // before it is dropped.
    int peek_key();

    // Sends the cells that changed since the last call to the device.
    virtual void present() = 0;
    virtual void beep() = 0;
    // Num Lock state, for entry fields that switch it on while edited.
    virtual bool num_lock() const { return num_lock_; }
    virtual void set_num_lock(bool on) { num_lock_ = on; }

    // Hands the device to a child process (cooked mode, normal screen) ...
    virtual void hand_over() = 0;
    // ... and takes it back without clearing: what the device shows is unknown from now on,
    // so only cells drawn afterwards are sent, over the child's output.
    virtual void take_back() = 0;
    // The next present() sends every cell.
    virtual void invalidate() = 0;

  protected:
    // Reads one decoded key from the device; with wait false returns code 0 when none is ready.
    virtual KeyEvent device_key(bool wait) = 0;

  private:
    TextScreen screen_;
    TypeAhead type_ahead_;
    bool num_lock_ = false;
};

} // namespace pc
