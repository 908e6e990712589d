/*
 * Checks that control characters in archive names and comments are made visible before they are
 * printed. The first test calls the two conversion functions on single texts; the second builds a
 * directory in memory and examines the finished listing in both its styles, so no archive file is
 * needed.
 */
#include "archivers/common/listing.h"
#include "archivers/common/visible_text.h"

#include <gtest/gtest.h>

namespace {

// A hostile name or comment cannot reach the terminal as a control sequence.
TEST(VisibleText, ControlCharactersShowAsCaretForms) {
    // A caret form is the code with bit 0x40 flipped: 0x1b becomes ^[ and 0x7f becomes ^?.
    // Comments differ from names in keeping tabs and in turning CR LF into a line break, while a
    // lone CR still shows as ^M.
    const struct {
        const char* text;
        const char* name;
        const char* comment;
    } rows[] = {
        {"a\x1b]0;title\x07.txt", "a^[]0;title^G.txt", "a^[]0;title^G.txt"},
        {"x\x7fy", "x^?y", "x^?y"},
        {"one\r\ntwo\tthree", "one^M^Jtwo^Ithree", "one\ntwo\tthree"},
        {"cr\ronly", "cr^Monly", "cr^Monly"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"}, // UTF-8 stays
        {"\xc2\x9b"
         "6n",
         "^[[6n", "^[[6n"}, // CSI in UTF-8
        {"\x9b"
         "6n",
         "^[[6n", "^[[6n"},                      // CSI as one byte
        {"\xe9t\xe9", "\xe9t\xe9", "\xe9t\xe9"}, // Latin-1 letters are no controls
    };
    for (const auto& r : rows) {
        EXPECT_EQ(archivers::visible_name(r.text), r.name) << r.text;
        EXPECT_EQ(archivers::visible_comment(r.text), r.comment) << r.text;
    }
}

TEST(Listing, LongNamesAndHostileTextsStayWholeOnTheirLines) {
    archivers::ZipDirectory dir;
    archivers::Member long_name;
    // 604 characters, far wider than a column, to show that the name is neither cut nor wrapped.
    long_name.name = std::string(600, 'n') + ".txt";
    archivers::Member hostile;
    hostile.name = "evil\x1b[?1000h.txt";
    hostile.comment = "note\x1b[2J";
    dir.members = {long_name, hostile};
    dir.comment = "archive\x1b]2;x\x07";
    archivers::ListingStyle style;
    style.comments = true;
    for (const bool brief : {false, true}) {
        style.brief = brief;
        const std::string out = archivers::listing("A.ZIP", dir, style);
        // No raw escape may be left anywhere, whether from a name, a member's comment or the
        // archive's comment.
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
        EXPECT_NE(out.find(" " + long_name.name + "\n"), std::string::npos);
        EXPECT_NE(out.find(" evil^[[?1000h.txt\n         note^[[2J\n"), std::string::npos);
        EXPECT_NE(out.find("\n ------          ------"), std::string::npos);
        EXPECT_NE(out.find("\narchive^[]2;x^G\n"), std::string::npos);
    }
}

} // namespace
