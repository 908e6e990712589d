// Collects terminal bytes and hands out whole keys. A lone Esc is told from the start of a
// sequence by time: when no further byte comes within ESC_WAIT, it is the Esc key.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

class KeyReader {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds ESC_WAIT{25};

    void feed(std::string_view bytes, Clock::time_point now);
    // The next whole key, 0 when none is complete yet.
    int take(Clock::time_point now);
    // When the bytes waiting become keys without further input (a lone Esc), if any wait.
    std::optional<Clock::time_point> deadline() const;

  private:
    std::string pending_;
    Clock::time_point last_bytes_{};
};

} // namespace pc
