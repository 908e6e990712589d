#include "pc/console.h"

namespace pc {

int Console::wait_key() {
    KeyEvent k = wait_text();
    while (k.pasted) k = device_key(true);
    return k.code;
}

KeyEvent Console::wait_text() {
    if (type_ahead_.empty()) {
        present();
        return device_key(true);
    }
    return {type_ahead_.pop()};
}

int Console::peek_key() {
    if (type_ahead_.empty()) {
        KeyEvent k;
        do k = device_key(false);
        while (k.pasted);
        if (k.code == 0) return 0;
        type_ahead_.push(k.code);
    }
    return type_ahead_.peek();
}

} // namespace pc
