// PKZIP with paths kept stores each file under its host name: names that differ only in case
// (as in a source tree's headers) are two members; only a name stored twice is refused, and
// the refusal names it and advises only a switch that was not given.
#include "tests/archivers/archiver_run.h"

#include <gtest/gtest.h>

using archiver_tests::Desk;
using Names = std::set<std::string>;

namespace {

TEST(PkzipCaseNames, HostNamesThatDifferInCaseAreStoredEachUnderItsOwn) {
    Desk d;
    d.tree.file("work/inc/xt_CONNMARK.h", "upper\n");
    d.tree.file("work/inc/xt_connmark.h", "lower\n");
    for (const std::string sw : {"-p", "-P"}) {
        const std::string zip = sw == "-p" ? "P" : "F";
        const auto out = d.pkzip(" -r " + sw + " " + zip + " *.H");
        EXPECT_EQ(out.status, 0) << sw << out.output;
        const std::string prefix = sw == "-p" ? "" : "work/";
        EXPECT_EQ(d.members(zip + ".ZIP"),
                  (Names{prefix + "inc/xt_CONNMARK.h", prefix + "inc/xt_connmark.h"}))
            << sw;
    }
}

TEST(PkzipCaseNames, ANameStoredTwiceIsNamedAndTheAdviceFitsTheSwitches) {
    const struct {
        std::string tail;
        std::string said;     // in the message
        std::string not_said; // advice that does not fit
    } cases[] = {
        {" -r A *.TXT", "(use -p or -P)", "\n\n"},
        {" -p A ..\\ONE\\*.TXT ..\\TWO\\*.TXT", "a.txt (use -P)", "-p or"},
    };
    for (const auto& c : cases) {
        Desk d;
        d.tree.file("work/a.txt", "1");
        d.tree.file("work/sub/A.TXT", "2");
        d.tree.file("ONE/a.txt", "3");
        d.tree.file("TWO/a.txt", "4");
        const auto out = d.pkzip(c.tail);
        EXPECT_EQ(out.status, 16) << c.tail << out.output;
        EXPECT_NE(out.output.find(c.said), std::string::npos) << c.tail << out.output;
        EXPECT_EQ(out.output.find(c.not_said), std::string::npos) << c.tail << out.output;
        EXPECT_FALSE(d.tree.exists("work/A.ZIP"));
    }
}

} // namespace
