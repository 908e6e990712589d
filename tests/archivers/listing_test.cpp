#include "archivers/common/listing.h"
#include "archivers/common/spawn.h"
#include "archivers/common/visible_text.h"
#include "tests/testkit/temp_tree.h"

#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// What print_listing writes to standard output, and whether it listed.
std::pair<std::string, bool> printed(const std::string& archive,
                                     const archivers::ListingStyle& style) {
    std::fflush(stdout);
    std::FILE* capture = std::tmpfile();
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(::fileno(capture), STDOUT_FILENO);
    const bool listed = archivers::print_listing("A.ZIP", archive, style);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    std::string out;
    std::rewind(capture);
    for (int c; (c = std::fgetc(capture)) != EOF;) out += static_cast<char>(c);
    std::fclose(capture);
    return {out, listed};
}

// A hostile name or comment cannot reach the terminal as a control sequence.
TEST(VisibleText, ControlCharactersShowAsCaretForms) {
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
    // Output that comes in pieces, cut inside a line, a CR LF and a UTF-8 character, is shown
    // as it would be whole.
    std::string whole;
    for (const auto& r : rows) whole += std::string(r.text) + "\r\n";
    for (const std::size_t piece : {1, 2, 3, 7, 64}) {
        archivers::VisibleLines lines;
        std::string shown;
        for (std::size_t at = 0; at < whole.size(); at += piece)
            shown += lines.feed(std::string_view(whole).substr(at, piece));
        shown += lines.finish();
        EXPECT_EQ(shown, archivers::visible_comment(whole)) << piece;
    }
}

TEST(Listing, LongNamesAndHostileTextsStayWholeOnTheirLines) {
    zipfmt::ZipDirectory dir;
    zipfmt::Member long_name;
    long_name.name = std::string(600, 'n') + ".txt";
    zipfmt::Member hostile;
    hostile.name = "evil\x1b[?1000h.txt";
    hostile.comment = "note\x1b[2J";
    dir.members = {long_name, hostile};
    dir.comment = "archive\x1b]2;x\x07";
    archivers::ListingStyle style;
    style.comments = true;
    for (const bool brief : {false, true}) {
        style.brief = brief;
        const std::string out = archivers::listing("A.ZIP", dir, style);
        EXPECT_EQ(out.find('\x1b'), std::string::npos);
        EXPECT_NE(out.find(" " + long_name.name + "\n"), std::string::npos);
        EXPECT_NE(out.find(" evil^[[?1000h.txt\n         note^[[2J\n"), std::string::npos);
        EXPECT_NE(out.find("\n ------          ------"), std::string::npos);
        EXPECT_NE(out.find("\narchive^[]2;x^G\n"), std::string::npos);
    }
}

// The whole archive listed as its directory is read, or from the compact sorted table, reads
// as the listing made of its members held whole, for every order and its reverse: ties kept
// in the archive's order, names that differ in case only, extensions alike, comments.
TEST(Listing, TheWholeArchiveListedAsItIsReadIsTheListingOfItsMembers) {
    testkit::TempTree tree;
    const char* files[] = {"b.TXT", "B.txt", "a/b.txt", "c.doc", "z", "Y.Doc", "same1", "same2"};
    std::string input;
    for (const char* f : files) {
        tree.file(std::string("src/") + f, std::string(std::string_view(f).size() * 3, 'x'));
        input += std::string("about ") + f + "\n";
    }
    archivers::Run zip({"zip", "-q", "-c", tree.path("A.ZIP")});
    for (const char* f : files) zip.argv.push_back(f);
    zip.cwd = tree.path("src");
    zip.input = input;
    zip.capture = true;
    ASSERT_EQ(archivers::run(zip).status, 0);
    archivers::Run note({"zip", "-q", "-z", tree.path("A.ZIP")});
    note.input = "the archive's own\n";
    note.capture = true;
    ASSERT_EQ(archivers::run(note).status, 0);
    const auto dir = zipfmt::read_zip_directory(tree.path("A.ZIP"));
    ASSERT_TRUE(dir);
    for (const bool c_is_crc : {false, true})
        for (const char* modifiers : {"", "b", "c", "cr", "n", "nr", "e", "er", "s", "sr", "d",
                                      "dr", "p", "pr", "o", "bor"}) {
            const auto style = archivers::listing_style(modifiers, c_is_crc);
            const auto [out, listed] = printed(tree.path("A.ZIP"), style);
            EXPECT_TRUE(listed);
            EXPECT_EQ(out, archivers::listing("A.ZIP", *dir, style)) << modifiers << c_is_crc;
        }
    tree.file("N.ZIP", "no archive at all");
    EXPECT_EQ(printed(tree.path("N.ZIP"), {}), (std::pair<std::string, bool>{"", false}));
}

} // namespace
