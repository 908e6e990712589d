// Keys: reading them, the alerted-key list, the keyboard buffer and the speaker.
#include "frame/ui/engine.h"

#include <algorithm>

namespace ui {

namespace {
constexpr std::size_t MAX_ALERT_RANGES = 16;
}

bool Ui::Impl::alerted(int key) const {
    return std::any_of(alerts.begin(), alerts.end(),
                       [key](const auto& r) { return key >= r.first && key <= r.second; });
}

// The list holds at most 16 ranges; further ones are not taken.
void Ui::ALERT_KEYS(int first, int last) {
    if (impl_->alerts.size() < MAX_ALERT_RANGES)
        impl_->alerts.emplace_back(std::min(first, last), std::max(first, last));
}

void Ui::ALERT_KEYS() {
    impl_->alerts.clear();
}

int Ui::WAIT_KEY() {
    last_key_ = console_.wait_key();
    return last_key_;
}

int Ui::PEEK_KEY() {
    return console_.peek_key();
}

// A terminal has one bell: pitch and length are not available.
void Ui::BEEP(int, int) {
    console_.beep();
}

void Ui::PUT_KB(std::string_view text) {
    console_.type_ahead().put_kb(text);
}

void Ui::SET_HELP_FILE(std::string_view name, std::string_view topic) {
    impl_->help_file = std::string(qix::clip(name));
    impl_->default_topic =
        std::string(qix::clip(topic.substr(0, std::min<std::size_t>(topic.size(), 8))));
}

} // namespace ui
