/*
 * Builds the member list by walking an archive's local headers, each one giving the position of
 * the next. archive_start settles where the first header lies and what kind of file it is;
 * member_span then settles each member's sizes and the length of any descriptor behind its data.
 * Both read through the same ArchiveWindow, and the central directory is consulted where the local
 * headers cannot answer. The caller's ArchiveDirectory is filled as the walk goes.
 */
#include "lister/reader/archive_directory.h"

#include "dos/binary_file.h"
#include "lister/reader/archive_window.h"
#include "lister/reader/directory_sizes.h"
#include "zipfmt/central_directory.h"
#include "zipfmt/member_name_text.h"
#include "zipfmt/zip_records.h"

#include <limits>
#include <optional>

namespace lister {

namespace {

using zipfmt::le32;
using zipfmt::LocalHeader;
using zipfmt::Sizes;
namespace sig = zipfmt::sig;

constexpr std::uint64_t LARGE_STUB = 12784;
constexpr std::uint64_t SMALL_STUB = 2934;

std::uint32_t value_at(ArchiveWindow& window, std::uint64_t at) {
    return le32(window.bytes(at, 4), 0);
}

// Positions only move forward: a sum past the largest position stays there.
std::uint64_t advance(std::uint64_t at, std::uint64_t by) {
    // Wrapping round would send the walk back to an earlier offset and could repeat it without
    // end. At the largest position the loop's test against the window's size fails instead, and
    // the walk stops.
    std::uint64_t sum = 0;
    return __builtin_add_overflow(at, by, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

struct Start {
    std::uint64_t at = 0;
    std::string_view kind;
};

// Where the archive proper begins: at 0, behind one of the two DOS stubs, or, in a program
// ZIP2EXE made, at the first local header its central directory names.
std::optional<Start> archive_start(ArchiveWindow& window) {
    // Each step that moves start also reads value again at the new place, so the one test for a
    // local header at the end covers every route. A file that opens with the SFX_LARGE value, for
    // example, must hold a local header at 12784.
    Start start;
    std::uint32_t value = value_at(window, 0);
    if (value == sig::SFX_LARGE) {
        start = {LARGE_STUB, "an SFX File"};
        value = value_at(window, start.at);
    }
    if (value == sig::SFX_SMALL) {
        start = {SMALL_STUB, "an SFX JR File"};
        value = value_at(window, start.at);
    }
    // An empty kind means neither stub matched, so the central directory is searched for a program
    // recognised at offset 0 and not for a value found behind a stub.
    if (value == sig::HOST_PROGRAM && start.kind.empty()) {
        const auto directory = zipfmt::find_central_directory(window);
        if (!directory) return std::nullopt;
        zipfmt::CentralEntry first;
        if (!zipfmt::read_central_entry(window, directory->start, directory->shift, first))
            return std::nullopt;
        start = {first.local_at, "an SFX File"};
        value = value_at(window, start.at);
    }
    if (value != sig::LOCAL) return std::nullopt;
    if (start.kind.empty()) start.kind = "a ZIP File";
    return start;
}

// A member's sizes, from its local header unless that lacks them (a streamed member, or one
// with Zip64 sizes), and the length of what follows its data. The sizes are written into the
// caller's own values, which stay in registers: the walk meets one member after another.
[[gnu::always_inline]] inline std::uint64_t member_span(ArchiveWindow& window,
                                                        DirectorySizes& directory, std::uint64_t at,
                                                        const LocalHeader& header, Sizes& sizes) {
    sizes.packed = header.packed;
    sizes.unpacked = header.unpacked;
    // The header's own sizes are final here, and no descriptor follows the data.
    if (!header.streamed() && !header.zip64()) return 0;
    const std::uint64_t extra_at = at + LocalHeader::SIZE + header.name_length;
    // A Zip64 member that is not streamed takes its sizes from its own extra field first; the
    // directory is asked when that field gives none.
    if (!header.streamed()) {
        if (const auto own =
                zipfmt::local_zip64_sizes(window.bytes(extra_at, header.extra_length))) {
            sizes.packed = own->packed;
            sizes.unpacked = own->unpacked;
            return 0;
        }
    }
    bool zip64 = header.zip64();
    directory.of(at, sizes, zip64);
    if (!header.streamed()) return 0;
    // The descriptor lies right behind the data, so the packed size has to be settled before it
    // can be found. With a header at 0, a 5-byte name, no extra field and 100 packed bytes, the
    // data ends at 30 + 5 + 100 = 135.
    const std::uint64_t data_end = advance(advance(extra_at, header.extra_length), sizes.packed);
    return zipfmt::descriptor_length(window.bytes(data_end, zipfmt::DESCRIPTOR_LOOK), zip64);
}

} // namespace

ReadEnd read_directory(dos::FileSystem& fs, std::string_view archive, ArchiveDirectory& into) {
    // Emptied before the file is opened, so an early return leaves no members of an archive read
    // before.
    into.members.clear();
    into.total = 0;
    into.kind.clear();
    dos::BinaryFile file(fs);
    file.open(archive);
    if (!file.is_open()) return ReadEnd::CannotOpen;
    ArchiveWindow window(file);
    const auto start = archive_start(window);
    if (!start) return ReadEnd::NoHeader;
    into.kind = start->kind;
    DirectorySizes directory(file, start->at);
    for (std::uint64_t at = start->at; at < window.size();) {
        const std::string_view fixed = window.bytes(at, LocalHeader::SIZE);
        // Another signature, such as that of the central directory, ends the list normally.
        if (le32(fixed, 0) != sig::LOCAL) break;
        const LocalHeader header = zipfmt::decode_local_header(fixed);
        Sizes sizes;
        const std::uint64_t descriptor = member_span(window, directory, at, header, sizes);
        const std::string_view names =
            window.bytes(at + LocalHeader::SIZE, header.name_length + header.extra_length);
        // substr stops at the bytes there are, so if names comes back shorter than asked, stored
        // is cut and the extra part is empty.
        const std::string_view stored = names.substr(0, header.name_length);
        const auto shown =
            zipfmt::member_shown_name(stored, header.flags, names.substr(stored.size()));
        Member& member =
            into.members.append(stored, shown ? std::string_view(*shown) : std::string_view{});
        member.method = header.method;
        member.time = header.time;
        member.date = header.date;
        member.packed = sizes.packed;
        member.unpacked = sizes.unpacked;
        into.total = advance(into.total, sizes.unpacked);
        const std::uint64_t lengths = LocalHeader::SIZE + header.name_length + header.extra_length;
        // The member is already listed by now, so one whose packed size reaches past the end of
        // the file still counts, and the walk ends after it.
        at = advance(advance(advance(at, lengths), sizes.packed), descriptor);
    }
    return ReadEnd::Listed;
}

} // namespace lister
