/*
 * Extracts an ARC archive by running nomarch once per member. Each record is copied into a
 * one-member archive in a private directory, unpacked in an empty subdirectory, and the single
 * resulting file is renamed to the sink's data file before the entry is added. A member that fails
 * is still reported, and the loop goes on to the next.
 */
#include "archivers/pkunpak/extract.h"

#include "archivers/common/private_dir.h"
#include "archivers/common/spawn.h"
#include "archivers/pkunpak/arc_members.h"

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
    std::string plain(ARC_NAME_SIZE, '\0');
    plain[0] = 'M';
    // The replacement is as long as the field, so the header fields after it keep their places.
    header.replace(ARC_NAME_AT, ARC_NAME_SIZE, plain);
    // A read that failed for an earlier member leaves the stream in a state where seeking would
    // fail.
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
    out << "\x1A" << '\0';
    return static_cast<bool>(out.flush());
}

// Changes only A to Z; bytes from 0x80 up are code page characters and must stay as stored.
std::string lower_ascii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

archivers::Ending read(const std::string& archive, archivers::EntrySink& out) {
    const ArcRecords arc = arc_records(archive);
    if (!arc.archive) return {false, false, ""};
    const std::string directory = fs::path(out.data_file()).parent_path().string();
    archivers::PrivateDir work(directory);
    std::ifstream in(archive, std::ios::binary);
    if (!work.made() || !in) return {true, false, "cannot read it"};
    const std::string copy = work.file("m.arc");
    const std::string made_in = work.file("out");
    for (const ArcRecord& r : arc.records) {
        archivers::Entry e;
        e.name = lower_ascii(r.name);
        std::error_code ec;
        // Made anew for each member, so that output left by one cannot be taken for the next
        // one's.
        fs::create_directory(made_in, ec);
        archivers::Run nomarch{{"nomarch", copy}};
        nomarch.cwd = made_in;
        nomarch.input = "";
        nomarch.capture = true;
        // nomarch runs only on a copy that was written in full.
        if (write_copy(in, r, copy) && archivers::run(nomarch).status == 0) {
            const auto made = archivers::only_file(made_in);
            e.whole = made && ::rename(made->c_str(), out.data_file().c_str()) == 0;
        }
        out.add(e);
        fs::remove_all(made_in, ec);
        ::unlink(copy.c_str());
    }
    // When a header was unreadable, the members before it have already been delivered.
    return {true, arc.whole, arc.whole ? "" : "a header cannot be read"};
}

} // namespace pkunpak
