#include "dos/file_system.h"

#include <gtest/gtest.h>

namespace {

struct WildCase {
    const char* pattern;
    const char* name;
    bool match;
};

class Wildcard : public testing::TestWithParam<WildCase> {};

TEST_P(Wildcard, FollowsTheEightPlusThreeRule) {
    EXPECT_EQ(dos::wildcard_match(GetParam().pattern, GetParam().name), GetParam().match)
        << GetParam().pattern << " ~ " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Wildcard,
    testing::Values(
        // "*.*" matches every name, "." and ".." included.
        WildCase{"*.*", "README.TXT", true}, WildCase{"*.*", "MAKEFILE", true},
        WildCase{"*.*", ".", true}, WildCase{"*.*", "..", true},
        // "*" and "*." only names without an extension.
        WildCase{"*", "MAKEFILE", true}, WildCase{"*", "README.TXT", false},
        WildCase{"*.", "MAKEFILE", true}, WildCase{"*.", "README.TXT", false},
        WildCase{"*", "..", true},
        // "*.ZIP" only the ZIP extension, in any case.
        WildCase{"*.ZIP", "A.ZIP", true}, WildCase{"*.zip", "A.ZIP", true},
        WildCase{"*.ZIP", "A.ZI", false}, WildCase{"*.ZIP", "A", false},
        WildCase{"*.ZIP", "..", false},
        // "?" matches any character and the blank.
        WildCase{"??", "A", true}, WildCase{"??", "AB", true}, WildCase{"??", "ABC", false},
        WildCase{"??", "AB.C", false}, WildCase{"A?C.T?T", "ABC.TXT", true},
        WildCase{"A?C.T?T", "AC.TXT", false}, WildCase{"*.?", "A.B", true},
        WildCase{"*.?", "A", true}, WildCase{"*.?", "A.BC", false},
        // "*" fills the rest of its field; what follows it up to the dot is ignored.
        WildCase{"AB*", "ABCDEFGH", true}, WildCase{"AB*", "AXCDEFGH", false},
        WildCase{"A*Z.TXT", "ABC.TXT", true}, WildCase{"A*Z.TXT", "B.TXT", false},
        WildCase{"*.T*", "A.TXT", true}, WildCase{"*.T*", "A.XT", false},
        // Characters beyond a field's width are ignored.
        WildCase{"ABCDEFGHIJ.TXTX", "ABCDEFGH.TXT", true},
        // A plain name matches itself, case-insensitively.
        WildCase{"readme.txt", "README.TXT", true}, WildCase{"README", "README.TXT", false}));

} // namespace
