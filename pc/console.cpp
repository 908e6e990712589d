/*
 * Passes keys through one queue: a peek parks the device's key there, and a wait empties it first.
 */
#include "pc/console.h"

namespace pc {

int Console::wait_key() {
    if (type_ahead_.empty()) {
        present();
        return device_key(true);
    }
    return type_ahead_.pop();
}

int Console::peek_key() {
    if (type_ahead_.empty()) {
        const int k = device_key(false);
        if (k == 0) return 0;
        type_ahead_.push(k);
    }
    return type_ahead_.peek();
}

} // namespace pc
