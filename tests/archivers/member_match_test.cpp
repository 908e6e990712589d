// Members chosen by DOS specs: case does not matter, a directory in a spec must be the
// member's, and a name beyond ASCII is found as the DOS user types it.
#include "archivers/common/member_match.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

struct Case {
    const char* what;
    std::vector<std::string> specs;
    std::string name;      // as stored
    std::string text_name; // the UTF-8 name, when another
    bool chosen;
};

class MemberMatch : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(MemberMatch, ChoosesByTheSpecs) {
    const Case& c = GetParam();
    archivers::MemberMatcher matcher(c.specs);
    zipfmt::Member m;
    m.name = c.name;
    m.text_name = c.text_name;
    EXPECT_EQ(matcher.matches(m), c.chosen);
    EXPECT_EQ(matcher.unmatched().empty(), c.chosen && c.specs.size() == 1);
}

INSTANTIATE_TEST_SUITE_P(
    Specs, MemberMatch,
    testing::Values(
        Case{"the same name", {"READ.ME"}, "READ.ME", "", true},
        Case{"a name in lower case", {"READ.ME"}, "dir/read.me", "", true},
        Case{"a spec in lower case", {"read.me"}, "ReAd.Me", "", true},
        Case{"another name", {"READ.ME"}, "READ.MD", "", false},
        Case{"its directory", {"DOCS\\READ.ME"}, "docs/read.me", "", true},
        Case{"another directory", {"DOCS\\READ.ME"}, "src/read.me", "", false},
        Case{"a wildcard", {"*.ME"}, "dir/read.me", "", true},
        Case{"a wildcard and another name", {"*.TXT"}, "read.me", "", false},
        Case{"one of many", {"A.TXT", "B.TXT", "read.me"}, "READ.ME", "", true},
        Case{"a name beyond ASCII as typed", {"\x82T\x82.TXT"}, "\xc3\xa9t\xc3\xa9.txt", "", true},
        Case{"a UTF-8 name beyond ASCII as typed",
             {"\x82T\x82.TXT"},
             "ete.txt",
             "\xc3\xa9t\xc3\xa9.txt",
             true}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });
