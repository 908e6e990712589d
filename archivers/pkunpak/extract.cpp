/*
 * Extracts an ARC archive one member at a time: write_copy builds a one-member archive, nomarch
 * unpacks it in an empty directory, and the single resulting file is linked to its final name. A
 * member that fails is reported and the loop goes on, so the other members still come out, while
 * the returned status remembers the failure.
 */
#include "archivers/pkunpak/extract.h"

#include "archivers/common/member_guard.h"
#include "archivers/common/private_dir.h"
#include "archivers/common/spawn.h"
#include "archivers/common/unpack_program.h"
#include "archivers/pkunpak/arc_members.h"
#include "dos/host_text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pkunpak {

namespace {

// The member alone, under the name "M", then the archive's end mark.
bool write_copy(std::ifstream& in, const ArcRecord& r, const std::string& to) {
    std::string header = r.header;
    // The new name is "M" and twelve zero bytes, as long as the stored field, so the fields behind
    // it keep their offsets.
    std::string plain(ARC_NAME_SIZE, '\0');
    plain[0] = 'M';
    header.replace(ARC_NAME_AT, ARC_NAME_SIZE, plain);
    // A short read for an earlier member leaves the stream failed, and seekg would then fail for
    // this one too.
    in.clear();
    if (!in.seekg(static_cast<std::streamoff>(r.data_at))) return false;
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << header;
    std::string piece(64 * 1024, '\0');
    for (std::uint64_t left = r.packed; left > 0;) {
        const auto n = static_cast<std::streamsize>(std::min<std::uint64_t>(left, piece.size()));
        if (!in.read(piece.data(), n) || !out.write(piece.data(), n)) return false;
        left -= static_cast<std::uint64_t>(n);
    }
    // The zero is written as a separate character because inserting a C string stops at its first
    // zero byte.
    out << "\x1A" << '\0';
    // Flushing here brings out a failed write before nomarch is started on the copy.
    return static_cast<bool>(out.flush());
}

// Only A to Z change, so "README.TXT" becomes "readme.txt" while code page 437 bytes above 0x7F
// stay as stored for the later conversion.
std::string lower_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

int extract(const std::string& archive, const std::string& directory) {
    const auto records = arc_records(archive);
    archivers::PrivateDir work(directory);
    std::ifstream in(archive, std::ios::binary);
    if (!records || !work.made() || !in) return archivers::UNPACK_FAILED;
    int status = 0;
    const std::string copy = work.file("m.arc");
    const std::string out = work.file("out");
    for (const ArcRecord& r : *records) {
        const auto rel = archivers::member_path(lower_ascii(r.name));
        std::error_code ec;
        fs::create_directory(out, ec);
        archivers::Run nomarch{{"nomarch", copy}};
        nomarch.cwd = out;
        nomarch.input = "";
        nomarch.capture = true;
        // A name that member_path rejects, or a failed copy, gives -1 without starting nomarch;
        // the target built below is then not used.
        const int one = rel && write_copy(in, r, copy) ? archivers::run(nomarch).status : -1;
        const auto made = archivers::only_file(out);
        const std::string target = directory + "/" + rel.value_or("");
        if (one == 0 && made) {
            fs::create_directories(fs::path(target).parent_path(), ec);
            // A link fails where the name is taken, so a file made before is never replaced.
            if (::link(made->c_str(), target.c_str()) == 0) {
                std::printf("%-12s\tok\n", dos::host_from_cp437(*rel).c_str());
            } else {
                std::printf("PKUNPAK: %s is there twice: the second one was left out\n",
                            archivers::dos_showable(*rel).c_str());
                status = archivers::UNPACK_FAILED;
            }
        } else {
            std::printf("PKUNPAK: %s could not be extracted\n",
                        archivers::dos_showable(r.name).c_str());
            status = archivers::UNPACK_FAILED;
        }
        // Both leftovers go before the next round, so that only_file can find nothing but the next
        // member's file.
        fs::remove_all(out, ec);
        ::unlink(copy.c_str());
    }
    return status;
}

} // namespace pkunpak
