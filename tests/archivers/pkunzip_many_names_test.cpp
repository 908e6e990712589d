// Many names from a large archive: unzip would try each name on every member, so PKUNZIP
// hands it a copy of just the chosen members. The files, the overwrite guard, the comment
// and the messages must be those of a run over the archive itself.
#include "tests/archivers/archiver_run.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using archiver_tests::Desk;

constexpr int MEMBERS = 6000;

std::string member(int i) {
    return "dir" + std::to_string(i / 1000) + "/file" + std::to_string(i) + ".txt";
}

// The archive, and an unzip on PATH before the real one that notes how it was called.
struct ManyNames {
    Desk d;
    std::string calls = d.tree.path("calls.txt");

    ManyNames() {
        for (int i = 0; i < MEMBERS; ++i) d.tree.file("pack/" + member(i), member(i) + "\n");
        archivers::Run zip({"zip", "-q", "-r", "-D", d.tree.path("work/A.ZIP"), "."});
        zip.cwd = d.tree.path("pack");
        if (archivers::run(zip).status != 0) ADD_FAILURE() << "zip failed";
        archivers::Run comment({"zip", "-q", "-z", d.tree.path("work/A.ZIP")});
        comment.input = "the archive's own comment\n";
        if (archivers::run(comment).status != 0) ADD_FAILURE() << "zip -z failed";
        d.tree.file("bin/unzip",
                    "#!/bin/sh\necho \"$# $*\" >> '" + calls + "'\nexec /usr/bin/unzip \"$@\"\n");
        std::filesystem::permissions(d.tree.path("bin/unzip"), std::filesystem::perms::owner_all);
    }

    archivers::Outcome pkunzip(const std::string& tail, int first, int count) {
        std::string list;
        for (int k = 0; k < count; ++k) list += member(first + k * 5) + "\r\n";
        d.tree.file("work/NAMES.LST", list);
        std::filesystem::remove(calls);
        return d.run("PKUNZIP.EXE", tail + " @NAMES.LST", "",
                     {{"PATH", d.tree.path("bin") + ":" + std::getenv("PATH")}});
    }
    std::string called() const {
        std::ifstream in(calls);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(PkunzipManyNames, AreExtractedOverACopyAsOverTheArchive) {
    ManyNames m;
    struct Case {
        int count;
        bool over_a_copy;
    };
    for (const Case c : {Case{1000, true}, Case{10, false}}) {
        std::filesystem::remove_all(m.d.tree.path("work/OUT"));
        const auto out = m.pkunzip(" -d A OUT\\", 3, c.count);
        EXPECT_EQ(out.status, 0) << out.output;
        EXPECT_NE(out.output.find("the archive's own comment"), std::string::npos) << out.output;
        EXPECT_NE(out.output.find("Archive:  A.ZIP"), std::string::npos) << out.output;
        // Over the copy unzip is given the archive alone, no names.
        const std::string called = m.called();
        EXPECT_TRUE(called.starts_with(std::to_string(c.over_a_copy ? 1 : 1 + c.count) + " "))
            << called;
        int files = 0;
        for (const auto& e :
             std::filesystem::recursive_directory_iterator(m.d.tree.path("work/OUT")))
            if (e.is_regular_file()) ++files;
        EXPECT_EQ(files, c.count);
        for (int k = 0; k < c.count; k += 97)
            EXPECT_EQ(m.d.tree.read("work/OUT/" + member(3 + k * 5)), member(3 + k * 5) + "\n");
    }
}

// Replacing files over the copy: the old copies are kept while unzip runs, as over the
// archive, and none is left behind.
TEST(PkunzipManyNames, ReplaceOverACopyLeavesNothingBehind) {
    ManyNames m;
    ASSERT_EQ(m.pkunzip(" A OUT\\", 0, 1000).status, 0);
    for (int k = 0; k < 1000; k += 7)
        m.d.tree.file("work/OUT/file" + std::to_string(k * 5) + ".txt", "old");
    const auto out = m.pkunzip(" -o A OUT\\", 0, 1000);
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_TRUE(m.called().starts_with("3 ")) << m.called();
    for (int k = 0; k < 1000; k += 7)
        EXPECT_EQ(m.d.tree.read("work/OUT/file" + std::to_string(k * 5) + ".txt"),
                  member(k * 5) + "\n");
    for (const auto& e : std::filesystem::directory_iterator(m.d.tree.path("work/OUT")))
        EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

} // namespace
