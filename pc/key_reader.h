// Collects terminal bytes and hands out whole keys. A lone Esc is told from the start of a
// sequence by time: when no further byte comes within the Esc wait, it is the Esc key. Once the
// terminal has confirmed a keyboard protocol in which Esc is a sequence of its own, a lone ESC
// byte is only ever the start of one, and the wait is long enough for any link.
#pragma once

#include "pc/key_decoder.h"
#include "pc/key_event.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

class KeyReader {
  public:
    using Clock = std::chrono::steady_clock;
    // As ESCDELAY over a slow link: an arrow whose bytes arrive 60 ms apart is still an arrow.
    static constexpr std::chrono::milliseconds DEFAULT_ESC_WAIT{100};
    static constexpr std::chrono::milliseconds CONFIRMED_ESC_WAIT{1000};
    // A paste whose end never comes (the bytes were lost) ends after this long without bytes.
    static constexpr std::chrono::milliseconds PASTE_GAP{1000};

    explicit KeyReader(std::chrono::milliseconds esc_wait = DEFAULT_ESC_WAIT, KeyTable table = {});

    void feed(std::string_view bytes, Clock::time_point now);
    // The next whole key (code 0 when none is complete yet), marked pasted inside a bracketed
    // paste.
    KeyEvent take(Clock::time_point now);
    // When the bytes waiting become keys without further input (a lone Esc), if any wait.
    std::optional<Clock::time_point> deadline() const;
    std::chrono::milliseconds esc_wait() const;
    bool protocol_confirmed() const { return protocol_confirmed_; }

  private:
    std::chrono::milliseconds esc_wait_;
    KeyTable table_;
    std::string pending_;
    Clock::time_point last_bytes_{};
    bool in_paste_ = false;
    bool protocol_confirmed_ = false;
};

} // namespace pc
