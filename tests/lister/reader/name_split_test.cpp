/*
 * Checks how a stored member name is split into path, name and extension and cut to 40, 10 and 3
 * characters.
 */
#include "lister/reader/name_split.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitName, PathNameAndExtensionCutToTheirWidths) {
    // Dots in the path do not count, and the first dot after it ends the name. In the last case 98
    // letters and the slash take 99 bytes, so only the "a" of "abc" is seen.
    const struct {
        std::string stored, path, name, extension;
    } cases[] = {
        {"DOCS/SUB/README.TXT", "DOCS/SUB/", "README", "TXT"},
        {"V1.0/READ.ME", "V1.0/", "READ", "ME"},
        {"MAKEFILE", "", "MAKEFILE", ""},
        {"LONGFILENAME.DOCX", "", "LONGFILENA", "DOC"},
        {"a.tar.gz", "", "a", "tar"},
        {".profile", "", "", "pro"},
        {"docs/", "docs/", "", ""},
        {std::string(45, 'd') + "/x.c", std::string(40, 'd'), "x", "c"},
        // Only the first 100 bytes count: the name beyond them is not seen.
        {std::string(98, 'p') + "/abc.txt", std::string(40, 'p'), "a", ""},
    };
    for (const auto& c : cases) {
        const lister::NameFields f = lister::split_name(c.stored);
        EXPECT_EQ(f.path.str(), c.path) << c.stored;
        EXPECT_EQ(f.name.str(), c.name) << c.stored;
        EXPECT_EQ(f.extension.str(), c.extension) << c.stored;
    }
}

} // namespace
