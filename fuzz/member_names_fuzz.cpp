// Member names of other formats' archives as the unpackers take them: a path that is kept
// stays below the destination (relative, no ".." or empty component, "/" between parts), and
// every part given the DOS view's form is a name the code page can show, without control
// characters or a slash; the unpackers' reading of a name never climbs out either.
#include "archivers/common/member_guard.h"
#include "archivers/common/unpacked_path.h"
#include "dos/host_text.h"
#include "fuzz/fuzz_kit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzz_kit::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    const auto path = archivers::member_path(raw);
    // The unpackers' reading keeps what member_path keeps, and what it gives is such a path
    // itself (or "" for the destination).
    const auto unpacked = archivers::unpacked_path(raw);
    if (path) check(unpacked == path);
    if (unpacked && !unpacked->empty()) check(archivers::member_path(*unpacked) == unpacked);
    if (!path) return 0;
    check(!path->empty() && path->front() != '/' && path->back() != '/');
    check(path->find('\\') == std::string::npos);
    std::size_t start = 0;
    while (start <= path->size()) {
        const std::size_t end = std::min(path->find('/', start), path->size());
        const std::string part = path->substr(start, end - start);
        check(!part.empty() && part != "." && part != "..");
        const std::string shown = archivers::dos_showable(part);
        const auto cp437 = dos::cp437_from_host(shown);
        check(cp437.has_value());
        for (const char c : *cp437) {
            const auto u = static_cast<unsigned char>(c);
            check(u >= 0x20 && u != 0x7F && c != '/');
        }
        start = end + 1;
    }
    return 0;
}
