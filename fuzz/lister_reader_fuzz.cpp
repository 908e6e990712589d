// Any file read by the lister: the walk ends, every member costs at least a header's bytes,
// and every value the listing derives from a record is in range.
#include "fuzz/fuzz_kit.h"
#include "lister/reader/archive_directory.h"
#include "lister/reader/derived_values.h"
#include "lister/reader/name_split.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using fuzz_kit::check;

void check_member(const lister::Member& m, std::size_t file_size) {
    check(!m.tagged() && m.stored().size() <= file_size);
    lister::split_name(m.stored());
    const lister::ClockTime t = lister::clock_time(m.time);
    check(t.hour >= 0 && t.hour <= 19 && t.minute >= 0 && t.minute <= 63);
    check(t.mark == 'a' || (t.mark == 'p' && t.hour >= 1));
    const lister::CalendarDate d = lister::calendar_date(m.date);
    check(d.year >= 0 && d.year <= 99 && d.month <= 15 && d.day <= 31);
    check(lister::ratio(m.packed, m.unpacked) <= 100);
    check(lister::method_name(m.method).size() == 3);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz_kit::ScratchFolder folder("lister");
    static dos::FileSystem files({{'C', folder.root.string()}}, folder.root.string());
    std::ofstream(folder.root / "A.ZIP", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    lister::ArchiveDirectory dir;
    const lister::ReadEnd end = lister::read_directory(files, "A.ZIP", dir);
    check(end != lister::ReadEnd::CannotOpen);
    if (end == lister::ReadEnd::NoHeader) {
        check(dir.members.count() == 0 && dir.kind.blank());
        return 0;
    }
    check(dir.kind == "a ZIP File" || dir.kind == "an SFX File" || dir.kind == "an SFX JR File");
    // Each header moves the walk on by at least its 30 bytes; only the last may be cut short.
    check(dir.members.count() >= 1 && dir.members.count() <= size / 30 + 1);
    std::uint64_t largest = 0;
    for (std::size_t n = 1; n <= dir.members.count(); ++n) {
        check_member(dir.members.at(n), size);
        largest = std::max(largest, dir.members.at(n).unpacked);
    }
    check(dir.total >= largest);
    return 0;
}
