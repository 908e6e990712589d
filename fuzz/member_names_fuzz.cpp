// Member names of other formats' archives as the unpackers take them: a path that is kept
// stays below the destination (relative, no ".." or empty component, "/" between parts), and
// every part's host name is one UTF-8 name, without control characters, a slash or a dot
// name, whatever the code page; the unpackers' reading of a name never climbs out either.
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
        const std::string host = archivers::dos_showable(part);
        check(dos::is_utf8(host) && !host.empty() && host != "." && host != "..");
        check(host.find_first_of("/\\") == std::string::npos);
        for (std::size_t k = 0; k < host.size(); ++k) {
            const auto u = static_cast<unsigned char>(host[k]);
            check(u >= 0x20 && u != 0x7F);
            // U+0080 .. U+009F, the C1 controls
            check(u != 0xC2 || static_cast<unsigned char>(host[k + 1]) >= 0xA0);
        }
        start = end + 1;
    }
    return 0;
}
