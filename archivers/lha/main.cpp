// LHA as a DOS program: "LHA e ARCHIVE DIR\" extracts an LZH archive into DIR, with the
// stored paths, read with lhasa's library.
#include "archivers/common/archive_name.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/switches.h"
#include "archivers/lha/read.h"

#include <cstdio>
#include <strings.h>

namespace {

const archivers::Unpacker LHA{"LHA", ".LZH", lha::read, "%s\t- Melted"};

} // namespace

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, [](const std::string& tail, dos::FileSystem& fs) {
        auto words = archivers::split_words(tail);
        const bool extracting = !words.empty() && (strcasecmp(words[0].c_str(), "e") == 0 ||
                                                   strcasecmp(words[0].c_str(), "x") == 0);
        if (!extracting || words.size() < 2 || words.size() > 3) {
            std::printf("LHA: extracts an LZH archive (the work is done by lhasa's library)\n\n"
                        "Usage:  LHA e archive [directory\\]\n"
                        "        (x is the same as e: stored paths are kept)\n");
            return archivers::BAD_PARAMETERS;
        }
        words.erase(words.begin());
        return archivers::unpack(LHA, words, fs);
    });
}
