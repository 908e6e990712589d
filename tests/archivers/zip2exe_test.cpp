#include "tests/archivers/archiver_run.h"

#include <gtest/gtest.h>

using archiver_tests::Desk;

namespace {

std::string shell_output(const std::string& command, const std::string& cwd) {
    archivers::Run r({"sh", "-c", command});
    r.cwd = cwd;
    r.capture = true;
    r.quiet_errors = true;
    return archivers::run(r).output;
}

} // namespace

// The offsets moved where they lie give the very bytes zip -A gives the stub and archive put
// together by hand: for an archive with a comment and one that already had bytes before its
// records. zip -A cannot adjust Zip64 records; moved here, unzip finds every offset right.
TEST(Zip2exe, GivesTheBytesZipAGives) {
    struct Case {
        const char* what;
        const char* make; // run in src/, writing ../work/A.ZIP
        bool as_zip_a;
    } cases[] = {
        {"comment", "zip -q -r ../work/A.ZIP . && echo 'a note' | zip -q -z ../work/A.ZIP", true},
        {"zip64", "zip -q -r -fz ../work/A.ZIP .", false},
        {"prefixed",
         "zip -q -r ../z.zip . && { printf 'lead bytes'; cat ../z.zip; } > ../work/A.ZIP && "
         "zip -q -A ../work/A.ZIP",
         true},
    };
    for (const Case& c : cases) {
        Desk d;
        d.tree.file("src/a.txt", "alpha\n");
        d.tree.file("src/sub/b.txt", std::string(70000, 'b'));
        shell_output(c.make, d.tree.path("src"));
        ASSERT_TRUE(d.tree.exists("work/A.ZIP")) << c.what;
        shell_output("cat /usr/bin/unzipsfx A.ZIP > hand.exe && zip -q -A hand.exe", d.work);
        const auto made = d.run("ZIP2EXE.EXE", " A");
        EXPECT_EQ(made.status, 0) << c.what << made.output;
        if (c.as_zip_a) {
            EXPECT_EQ(d.tree.read("work/A.EXE"), d.tree.read("work/hand.exe")) << c.what;
        }
        // unzip warns of bytes it did not expect, and ends with 1.
        EXPECT_TRUE(d.tests_good("A.EXE")) << c.what;
    }
}

// An existing program goes only when the user says so or -o is given; a file that is no
// archive leaves no program behind.
TEST(Zip2exe, AnExistingProgramIsReplacedOnlyWhenAsked) {
    struct Case {
        const char* tail;
        const char* answer;
        int status;
        bool replaced;
    } cases[] = {
        {" A", "", 1, false},
        {" A", "n\n", 1, false},
        {" A", "y\n", 0, true},
        {" -o A", "", 0, true},
    };
    for (const Case& c : cases) {
        Desk d;
        d.tree.file("src/a.txt", "alpha\n");
        shell_output("zip -q ../work/A.ZIP a.txt", d.tree.path("src"));
        d.tree.file("work/A.EXE", "my own program");
        const auto out = d.run("ZIP2EXE.EXE", c.tail, c.answer);
        EXPECT_EQ(out.status, c.status) << c.tail << c.answer << out.output;
        EXPECT_EQ(d.tree.read("work/A.EXE") != "my own program", c.replaced) << c.tail << c.answer;
    }
    Desk d;
    d.tree.file("work/N.ZIP", "not an archive at all, just some text");
    const auto out = d.run("ZIP2EXE.EXE", " N");
    EXPECT_EQ(out.status, 1);
    EXPECT_NE(out.output.find("not a ZIP archive"), std::string::npos) << out.output;
    EXPECT_FALSE(d.tree.exists("work/N.EXE"));
}
