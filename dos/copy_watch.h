// How far the file copy under way has come, for a screen that shows it while the copy goes
// on. A watch lasts as long as its object; copies made while none is set tell nobody.
//
//     const dos::CopyWatch watch([&](std::uint64_t copied, std::uint64_t total) {
//         show_percent(copied, total);
//     });
//     fs.copy(file, dest); // the watch hears after each piece
#pragma once

#include <cstdint>
#include <functional>

namespace dos {

class CopyWatch {
  public:
    using Report = std::function<void(std::uint64_t copied, std::uint64_t total)>;
    explicit CopyWatch(Report report);
    ~CopyWatch();
    CopyWatch(const CopyWatch&) = delete;
    CopyWatch& operator=(const CopyWatch&) = delete;

    // Told by the copy after each piece it wrote.
    static void heard(std::uint64_t copied, std::uint64_t total);

  private:
    Report report_;
    CopyWatch* outer_; // the watch this one stands in for while it lasts
};

} // namespace dos
