// LHA as a DOS program: "LHA e ARCHIVE DIR\" extracts an LZH archive into DIR, with the
// stored paths, over lhasa. Checked names first (the general archive library reads the LZH
// headers), then lhasa in a staging directory with its overwrite switch and no keyboard.
#include "archivers/common/archive_name.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/libarchive_members.h"
#include "archivers/common/spawn.h"
#include "archivers/common/switches.h"

#include <cstdio>
#include <strings.h>

namespace {

int extract(const std::string& archive, const std::string& directory) {
    archivers::Run lhasa{{"lhasa", "ef", archive}};
    lhasa.cwd = directory;
    lhasa.input = "";
    return archivers::run(lhasa).status;
}

const archivers::Unpacker LHA{"LHA", ".LZH", archivers::libarchive_members, extract, true};

} // namespace

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, [](const std::string& tail, dos::FileSystem& fs) {
        auto words = archivers::split_words(tail);
        const bool extracting = !words.empty() && (strcasecmp(words[0].c_str(), "e") == 0 ||
                                                   strcasecmp(words[0].c_str(), "x") == 0);
        if (!extracting || words.size() < 2 || words.size() > 3) {
            std::printf("LHA: extracts an LZH archive (the work is done by lhasa)\n\n"
                        "Usage:  LHA e archive [directory\\]\n"
                        "        (x is the same as e: stored paths are kept)\n");
            return archivers::BAD_PARAMETERS;
        }
        words.erase(words.begin());
        return archivers::unpack(LHA, words, fs);
    });
}
