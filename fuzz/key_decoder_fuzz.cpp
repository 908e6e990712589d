// Terminal bytes through the key decoder: every call uses at least one byte and never more
// than it was given, and only a call that may wait for more answers "partial".
#include "pc/key_decoder.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bool more : {true, false}) {
        std::string_view rest = bytes;
        while (!rest.empty()) {
            const pc::DecodedKey key = pc::decode_key(rest, more);
            if (key.status == pc::DecodedKey::PARTIAL) {
                if (!more) std::abort();
                break;
            }
            if (key.length == 0 || key.length > rest.size()) std::abort();
            rest.remove_prefix(key.length);
        }
    }
    return 0;
}
