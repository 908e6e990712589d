// SHOW_PROGRESS: the screen sent while work goes on, at a bounded rate.
#include "frame/ui/engine.h"

namespace ui {

namespace {
constexpr auto PROGRESS_INTERVAL = std::chrono::milliseconds(1000 / 30);
}

void Ui::SHOW_PROGRESS() {
    const auto now = std::chrono::steady_clock::now();
    if (now - impl_->progress_sent < PROGRESS_INTERVAL) return;
    impl_->progress_sent = now;
    console_.present();
}

} // namespace ui
