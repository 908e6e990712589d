#include "archivers/common/unpacked_path.h"

#include <gtest/gtest.h>

using archivers::unpacked_path;

TEST(UnpackedPath, StaysBelowTheDestinationAsTheToolsDo) {
    const struct {
        const char* stored;
        std::optional<std::string> path;
    } cases[] = {
        {"a/b.txt", "a/b.txt"},
        {"a\\b.txt", "a/b.txt"},
        {"./a//b/./c", "a/b/c"},
        // Leading slashes and drives go: the name lands inside all the same.
        {"/subdir/x.txt", "subdir/x.txt"},
        {"//x", "x"},
        {"C:x.txt", "x.txt"},
        {"C:\\dos\\x.txt", "dos/x.txt"},
        {"\\C:x", "x"},
        {".\\C:\\\\C:\\x", "x"},
        {"./C:/a", "a"},
        {"./A:b/c", "b/c"},
        {"a/C:/b", "a/C:/b"},
        // The destination itself.
        {"", ""},
        {".", ""},
        {"./", ""},
        {"//", ""},
        {"C:", ""},
        // Climbing out is refused wherever it is.
        {"..", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"/../x", std::nullopt},
        {"C:..\\x", std::nullopt},
        // Dots that are names.
        {"...", "..."},
        {"a/..b", "a/..b"},
    };
    for (const auto& c : cases) EXPECT_EQ(unpacked_path(c.stored), c.path) << c.stored;
}
