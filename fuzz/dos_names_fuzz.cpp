// Host directory listings through DOS naming: every entry gets a valid 8.3 name of its own
// that leads back to it, a second listing keeps the names of the entries still there, and
// every name matches itself and "*.*". The input's first line is also tried as a pattern.
#include "dos/dir_names.h"
#include "dos/dos_name.h"
#include "dos/file_system.h"
#include "fuzz/fuzz_kit.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using fuzz_kit::check;

// Names as a directory holds them: distinct, without "/" or NUL, not "." or "..".
std::vector<std::string> host_names(std::string_view text) {
    std::set<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end =
            std::min(text.find_first_of(std::string_view("/\0", 2), start), text.size());
        const std::string name(text.substr(start, end - start));
        if (!name.empty() && name != "." && name != "..") names.insert(name);
        start = end + 1;
    }
    return {names.begin(), names.end()};
}

void check_names(const dos::DirNames& dir, std::string_view pattern) {
    std::set<std::string> seen;
    for (const auto& n : dir.names()) {
        check(dos::is_valid_83(n.dos) && seen.insert(n.dos).second);
        check(dir.host_of(n.dos) && *dir.host_of(n.dos) == n.host);
        check(dir.dos_of(n.host) && *dir.dos_of(n.host) == n.dos);
        check(dos::wildcard_match("*.*", n.dos) && dos::wildcard_match(n.dos, n.dos));
        dos::wildcard_match(pattern, n.dos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view pattern = text.substr(0, text.find('\n'));
    std::vector<std::string> names = host_names(text);
    const dos::DirNames first(names);
    check(first.names().size() == names.size());
    check_names(first, pattern);

    // Every other entry gone: the rest keep their names.
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < names.size(); i += 2) kept.push_back(names[i]);
    if (std::find(names.begin(), names.end(), "new entry.txt") == names.end())
        kept.push_back("new entry.txt");
    const dos::DirNames second(kept, &first);
    check_names(second, pattern);
    for (std::size_t i = 0; i < names.size(); i += 2)
        check(*second.dos_of(names[i]) == *first.dos_of(names[i]));
    return 0;
}
