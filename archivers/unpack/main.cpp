// UNPACK as a DOS program: "UNPACK ARCHIVE DIR\" extracts whatever the general archive
// library reads into DIR, stored paths kept.
#include "archivers/common/archive_name.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/switches.h"
#include "archivers/unpack/extract.h"

#include <cstdio>

namespace {

const archivers::Unpacker UNPACK{"UNPACK", "", unpack::read, " %s"};

} // namespace

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, [](const std::string& tail, dos::FileSystem& fs) {
        const auto words = archivers::split_words(tail);
        if (words.empty() || words.size() > 2) {
            std::printf(
                "UNPACK: extracts tar (plain, gz, bz2, xz, zst, lz), 7z, rar, cab, iso, cpio\n"
                "        and lzh archives (the work is done by libarchive)\n\n"
                "Usage:  UNPACK archive [directory\\]\n");
            return archivers::BAD_PARAMETERS;
        }
        return archivers::unpack(UNPACK, words, fs);
    });
}
