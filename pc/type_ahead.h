// The BIOS keyboard type-ahead buffer: 16 slots, one of which always stays free.
// Keys in it are read before the terminal.
#pragma once

#include <array>
#include <string_view>

namespace pc {

class TypeAhead {
  public:
    static constexpr int SLOTS = 16;

    // PUT_KB: the clipped text's characters replace whatever was waiting; 1..15 characters,
    // otherwise nothing happens. Keys arrive by their character code.
    void put_kb(std::string_view text);
    // A decoded key from the device; dropped when the buffer is full, as the BIOS did.
    bool push(int key);
    int peek() const { return empty() ? 0 : slots_[head_]; }
    int pop();
    bool empty() const { return head_ == tail_; }
    int size() const { return (tail_ - head_ + SLOTS) % SLOTS; }

  private:
    std::array<int, SLOTS> slots_{};
    int head_ = 0;
    int tail_ = 0;
};

} // namespace pc
