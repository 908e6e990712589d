// PKUNZIP -o over files that are there: each is replaced by a whole copy, what cannot be
// replaced stays and is named, and nothing of the run's own is left behind.
#include "tests/archivers/archiver_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

using archiver_tests::Desk;

namespace {

// A.ZIP in C:\WORK holding a.txt and sub/b.txt, made by the real zip without directory entries.
void make_archive(Desk& d) {
    d.tree.file("src/a.txt", "alpha\n");
    d.tree.file("src/sub/b.txt", "beta\n");
    archivers::Run zip({"zip", "-q", "-r", "-D", d.tree.path("work/A.ZIP"), "a.txt", "sub"});
    zip.cwd = d.tree.path("src");
    ASSERT_EQ(archivers::run(zip).status, 0);
}

// Nothing of the run's own is left in the destination.
void only_these_below(Desk& d, const std::string& dir, std::set<std::string> names) {
    std::set<std::string> found;
    for (const auto& e : std::filesystem::recursive_directory_iterator(d.tree.path(dir)))
        found.insert(std::filesystem::relative(e.path(), d.tree.path(dir)).string());
    EXPECT_EQ(found, names);
}

} // namespace

TEST(PkunzipOverwrite, ReplacesEachFileWholeAndLeavesNothingOfItsOwn) {
    Desk d;
    make_archive(d);
    d.tree.file("work/OUT/a.txt", "mine");
    d.tree.file("work/OUT/sub/b.txt", "mine");
    const auto out = d.pkunzip(" -o -d A OUT\\");
    EXPECT_EQ(out.status, 0) << out.output;
    EXPECT_NE(out.output.find("extracting: a.txt"), std::string::npos) << out.output;
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "alpha\n");
    EXPECT_EQ(d.tree.read("work/OUT/sub/b.txt"), "beta\n");
    only_these_below(d, "work/OUT", {"a.txt", "sub", "sub/b.txt"});
}

// A link where a member lands is replaced by the file, never written through.
TEST(PkunzipOverwrite, ALinkInTheWayIsReplacedNotFollowed) {
    Desk d;
    make_archive(d);
    d.tree.file("outside.txt", "not yours");
    d.tree.dir("work/OUT");
    std::filesystem::create_symlink(d.tree.path("outside.txt"), d.tree.path("work/OUT/a.txt"));
    EXPECT_EQ(d.pkunzip(" -o A OUT\\").status, 0);
    EXPECT_EQ(d.tree.read("outside.txt"), "not yours");
    EXPECT_FALSE(std::filesystem::is_symlink(d.tree.path("work/OUT/a.txt")));
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "alpha\n");
}

// Without -o unzip asks before it replaces a file: the lines it printed before come first,
// as on a terminal, and the answer no keeps the file.
TEST(PkunzipOverwrite, TheQuestionComesAfterTheLinesBeforeIt) {
    Desk d;
    make_archive(d);
    d.tree.file("work/OUT/sub/b.txt", "mine");
    const auto out = d.pkunzip(" -d A OUT\\", "n\n");
    const auto archive = out.output.find("Archive:  A.ZIP\n");
    const auto extracted = out.output.find("extracting: a.txt");
    const auto asked = out.output.find("replace sub/b.txt?");
    ASSERT_NE(asked, std::string::npos) << out.output;
    EXPECT_LT(archive, extracted) << out.output;
    EXPECT_LT(extracted, asked) << out.output;
    EXPECT_EQ(d.tree.read("work/OUT/sub/b.txt"), "mine");
}

struct InTheWay {
    const char* what;
    std::string tail;
    std::string blocker; // below OUT: made a directory, or a file when it ends in ".f"
    std::string message;
    std::set<std::string> left; // below OUT afterwards
};

class PkunzipOverwriteBlocked : public testing::TestWithParam<InTheWay> {};

TEST_P(PkunzipOverwriteBlocked, KeepsWhatIsThereAndSaysSo) {
    const InTheWay& c = GetParam();
    Desk d;
    make_archive(d);
    if (c.blocker.ends_with(".f"))
        d.tree.file("work/OUT/" + c.blocker.substr(0, c.blocker.size() - 2), "mine");
    else
        d.tree.dir("work/OUT/" + c.blocker);
    const auto out = d.pkunzip(c.tail);
    EXPECT_NE(out.status, 0) << c.what << "\n" << out.output;
    EXPECT_NE(out.output.find(c.message), std::string::npos) << c.what << "\n" << out.output;
    only_these_below(d, "work/OUT", c.left);
}

INSTANTIATE_TEST_SUITE_P(Blockers, PkunzipOverwriteBlocked,
                         testing::Values(InTheWay{"a directory where a file goes",
                                                  " -o A OUT\\",
                                                  "a.txt",
                                                  "cannot delete old a.txt",
                                                  {"a.txt", "b.txt"}},
                                         InTheWay{"a file where a directory goes",
                                                  " -o -d A OUT\\",
                                                  "sub.f",
                                                  "sub exists but is not directory",
                                                  {"a.txt", "sub"}}));

// A directory that was there keeps its own mode; one the run made gets unzip's.
TEST(PkunzipOverwrite, ADirectoryThereKeepsItsMode) {
    Desk d;
    make_archive(d);
    d.tree.dir("work/OUT/sub");
    ::chmod(d.tree.path("work/OUT/sub").c_str(), 0700);
    EXPECT_EQ(d.pkunzip(" -o -d A OUT\\").status, 0);
    struct stat st {};
    ASSERT_EQ(::stat(d.tree.path("work/OUT/sub").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(d.tree.read("work/OUT/sub/b.txt"), "beta\n");
}
