// Any file read as an archive: the central directory reader gives up or gives members whose
// figures are in range and host names in UTF-8, and sorting them by any key keeps every one of
// them.
#include "archivers/common/member_sort.h"
#include "dos/host_text.h"
#include "fuzz/fuzz_kit.h"
#include "zipfmt/zip_directory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using fuzz_kit::check;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto directory = zipfmt::parse_zip_directory({reinterpret_cast<const char*>(data), size});
    if (!directory) return 0;
    const auto& members = directory->members;
    for (const zipfmt::Member& m : members) {
        const int ratio = m.ratio_percent();
        check(ratio >= 0 && ratio <= 100);
        m.base_name();
        m.extension();
        zipfmt::method_name(m.method);
        zipfmt::dos_date_text(m.date);
        zipfmt::dos_time_text(m.time);
        // A host file is never named with bytes that are not UTF-8.
        check(dos::is_utf8(m.host_name()));
    }
    const auto orders = [](const std::vector<zipfmt::Member>& list) {
        std::vector<std::uint64_t> out;
        for (const zipfmt::Member& m : list) out.push_back(m.order);
        std::sort(out.begin(), out.end());
        return out;
    };
    for (const char letter : std::string_view("onepsdc")) {
        for (const bool reverse : {false, true}) {
            auto sorted = members;
            archivers::sort_members(sorted, *archivers::sort_key_for(letter), reverse);
            check(orders(sorted) == orders(members));
        }
    }
    return 0;
}
