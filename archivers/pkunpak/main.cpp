// PKUNPAK as a DOS program: "PKUNPAK -e ARCHIVE DIR\" extracts an ARC archive into DIR over
// nomarch, one member at a time.
#include "archivers/common/archive_name.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/switches.h"
#include "archivers/pkunpak/extract.h"

#include <cstdio>
#include <strings.h>

namespace {

const archivers::Unpacker PKUNPAK{"PKUNPAK", ".ARC", pkunpak::read, "%-12s\tok"};

} // namespace

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, [](const std::string& tail, dos::FileSystem& fs) {
        std::vector<std::string> words;
        bool bad = false;
        for (const auto& w : archivers::split_words(tail)) {
            if (w[0] != '-' && w[0] != '/')
                words.push_back(w);
            else if (strcasecmp(w.c_str() + 1, "e") != 0)
                bad = true;
        }
        if (bad || words.empty() || words.size() > 2) {
            std::printf("PKUNPAK: extracts an ARC archive (the work is done by nomarch)\n\n"
                        "Usage:  PKUNPAK [-e] archive [directory\\]\n");
            return archivers::BAD_PARAMETERS;
        }
        return archivers::unpack(PKUNPAK, words, fs);
    });
}
