/*
 * Checks the bookkeeping that decides whether a converted archive is fully held by its new ZIP.
 * Tab-separated text is parsed into a member list, and the proof then holds such a list against
 * the ZIP's members now and those it had before. An empty optional means two things here: from the
 * parser it is a rejected list, from the proof it is success. The remaining checks cover name
 * clashes, entries left out and the fitting of messages to the window's width.
 */
#include "convert/rules/conversion_proof.h"
#include "convert/rules/member_list.h"
#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>

namespace {

using convert::ListedEntry;

zipfmt::Member member(std::string name, std::uint64_t size, std::uint32_t crc) {
    zipfmt::Member m;
    m.name = std::move(name);
    m.size = size;
    m.crc = crc;
    return m;
}

// The reader takes a path, so the text goes through a file in a tree that lives just for this
// call. An empty result means the list was rejected.
std::optional<convert::MemberList> parsed(const std::string& text) {
    testkit::TempTree tree;
    tree.file("LIST", text);
    return convert::read_member_list(tree.path("LIST"));
}

// Turning success into a word lets passing and refused cases share one expected-text column.
std::string why(const std::optional<convert::Refusal>& r) {
    return r ? convert::refusal_text(*r) : "proven";
}

} // namespace

TEST(MemberList, ReadsEveryKindOfLineAndRefusesAnythingElse) {
    // The fields are kind, size, CRC and path, with a dash for no value; a link adds its target.
    // Tabs alone separate them, so the space in "docs/a b.txt" stays in the path.
    const auto list = parsed("F\t5\t0a0b0c0d\tdocs/a b.txt\n"
                             "F\t0\t-\tcut.txt\n"
                             "D\t-\t-\tdocs\n"
                             "L\t-\t-\tlink\tdocs/a b.txt\n"
                             "O\t-\t-\tfifo\n"
                             "END\tcut\n");
    ASSERT_TRUE(list);
    // A list that ends in "cut" still parses; refusing it is left to the proof.
    EXPECT_FALSE(list->whole);
    ASSERT_EQ(list->entries.size(), 5u);
    EXPECT_EQ(list->entries[0].path, "docs/a b.txt");
    EXPECT_EQ(list->entries[0].size, 5u);
    EXPECT_EQ(list->entries[0].crc, 0x0a0b0c0du);
    // A dash gives an empty optional, which is not the same as a CRC of zero.
    EXPECT_FALSE(list->entries[1].crc);
    EXPECT_EQ(list->entries[2].kind, ListedEntry::Kind::Directory);
    EXPECT_EQ(list->entries[3].kind, ListedEntry::Kind::Link);
    EXPECT_EQ(list->entries[4].kind, ListedEntry::Kind::Other);
    // An archive without members is a valid list, as long as its END line is there.
    EXPECT_TRUE(parsed("END\twhole\n")->whole);

    // No account, or one that is not whole, proves nothing.
    for (const char* bad : {
             "",                                   // empty
             "F\t5\t0a0b0c0d\ta.txt\n",            // no END
             "END\twhole\nF\t1\t-\ta\n",           // something after the end
             "F\t5\t0a0b0c0\ta.txt\nEND\twhole\n", // seven digits
             "F\tfive\t0a0b0c0d\ta\nEND\twhole\n", // no size
             "F\t5\t0a0b0c0d\t\nEND\twhole\n",     // no path
             "X\t-\t-\ta\nEND\twhole\n",           // no such kind
             "L\t-\t-\tlink\nEND\twhole\n",        // a link without its target
             "END\tmaybe\n",
         })
        EXPECT_FALSE(parsed(bad)) << bad;
    testkit::TempTree tree;
    // A list file that was never written is rejected like a malformed one.
    EXPECT_FALSE(convert::read_member_list(tree.path("NONE")));
}

// Each way a conversion can lose a member, held against the new archive.
TEST(ConversionProof, EveryMemberMustBeInTheNewZipAsItWasUnpacked) {
    const ListedEntry readme{ListedEntry::Kind::File, "README.TXT", 10, 0x11111111};
    // DOCS has no entry in good(), yet passes, because DOCS/NOTE.TXT below it implies the
    // directory. EMPTY has nothing below it and needs its own "EMPTY/" entry, with the slash.
    const ListedEntry docs{ListedEntry::Kind::Directory, "DOCS", 0, std::nullopt};
    const ListedEntry note{ListedEntry::Kind::File, "DOCS/NOTE.TXT", 3, 0x22222222};
    const ListedEntry empty{ListedEntry::Kind::Directory, "EMPTY", 0, std::nullopt};
    // The proof passes over a link; left_out is what reports it.
    const ListedEntry link{ListedEntry::Kind::Link, "LINK", 0, std::nullopt};
    const auto good = [] {
        return std::vector{member("README.TXT", 10, 0x11111111),
                           member("DOCS/NOTE.TXT", 3, 0x22222222)};
    };
    // The reason depends on what differs: for a listed size of 10, 9 is CUT SHORT, 11 is SIZE
    // DIFFERS, and 10 with another CRC is CRC DIFFERS. A listed file without a CRC is NOT
    // UNPACKED, even though its size of 4 also disagrees with the ZIP's 10.
    struct Case {
        const char* what;
        std::vector<ListedEntry> listed;
        bool whole;
        std::vector<zipfmt::Member> now;
        // Members the ZIP held before the conversion must still be there unchanged: OLD.TXT going
        // from CRC 5 to 6 counts as lost.
        std::vector<zipfmt::Member> before;
        std::string expected;
    } cases[] = {
        {"all there", {readme, docs, note, link}, true, good(), {}, "proven"},
        {"missing", {readme, note}, true, {good()[1]}, {}, "README.TXT: NOT IN THE NEW ZIP"},
        {"cut short",
         {readme},
         true,
         {member("README.TXT", 9, 0x11111111)},
         {},
         "README.TXT: CUT SHORT"},
        {"longer",
         {readme},
         true,
         {member("README.TXT", 11, 0x11111111)},
         {},
         "README.TXT: SIZE DIFFERS"},
        {"other bytes",
         {readme},
         true,
         {member("README.TXT", 10, 0x33333333)},
         {},
         "README.TXT: CRC DIFFERS"},
        {"not written whole",
         {{ListedEntry::Kind::File, "README.TXT", 4, std::nullopt}},
         true,
         good(),
         {},
         "README.TXT: NOT UNPACKED"},
        {"cut archive", {readme}, false, good(), {}, "ARCHIVE CUT: NOT ALL READ"},
        {"one name twice", {readme, readme}, true, good(), {}, "README.TXT: TWO OF THIS NAME"},
        {"an empty directory not carried",
         {readme, empty},
         true,
         good(),
         {},
         "EMPTY: DIRECTORY NOT KEPT"},
        {"an empty directory as its entry",
         {readme, empty},
         true,
         {good()[0], member("EMPTY/", 0, 0)},
         {},
         "proven"},
        {"a directory as a file",
         {readme, empty},
         true,
         {good()[0], member("EMPTY", 0, 0)},
         {},
         "EMPTY: DIRECTORY NOT KEPT"},
        {"old members kept",
         {readme},
         true,
         {good()[0], member("OLD.TXT", 1, 5)},
         {member("OLD.TXT", 1, 5)},
         "proven"},
        {"an old member lost",
         {readme},
         true,
         good(),
         {member("OLD.TXT", 1, 5)},
         "OLD.TXT: OLD MEMBER LOST"},
        {"an old member replaced",
         {readme},
         true,
         {good()[0], member("OLD.TXT", 1, 6)},
         {member("OLD.TXT", 1, 5)},
         "OLD.TXT: OLD MEMBER LOST"},
    };
    for (const Case& c : cases) {
        convert::MemberList list{c.listed, c.whole};
        zipfmt::ZipDirectory now{c.now, ""};
        EXPECT_EQ(why(convert::prove(list, now, c.before)), c.expected) << c.what;
    }
}

TEST(ConversionProof, OverlapsLeftOutEntriesAndTextsThatFit) {
    const std::vector<zipfmt::Member> before{member("readme.txt", 1, 1), member("DOCS/", 0, 0)};
    // Names are compared without regard to case, and the clash is reported as spelled in the new
    // names, not as the ZIP has it.
    EXPECT_EQ(convert::overlap({"A.TXT", "README.TXT"}, before), "README.TXT");
    // A new DOCS clashes with the entry "DOCS/", while DOCS/B.TXT merely goes below it.
    EXPECT_EQ(convert::overlap({"DOCS"}, before), "DOCS");
    EXPECT_FALSE(convert::overlap({"A.TXT", "DOCS/B.TXT"}, before));

    convert::MemberList list{{{ListedEntry::Kind::File, "A", 1, 1}}, true};
    EXPECT_FALSE(convert::left_out(list));
    list.entries.push_back({ListedEntry::Kind::Link, "LINK", 0, std::nullopt});
    EXPECT_EQ(why(convert::left_out(list)), "LINK: LEFT OUT");
    list.entries.push_back({ListedEntry::Kind::Other, "FIFO", 0, std::nullopt});
    // Only the first entry left out is named; the others are counted, so the link and the fifo
    // give "1 MORE".
    EXPECT_EQ(why(convert::left_out(list)), "LINK: LEFT OUT, 1 MORE");

    // A long path loses its start, never the reason; the archive's name comes first in batch.
    const convert::Refusal deep{std::string(30, 'd') + "/README.TXT", "NOT IN THE NEW ZIP"};
    // Uncut, this would be 41 characters of path and 20 of colon, space and reason, 61 in all.
    // Dropping 27 of the d's and adding three dots gives 37, the full width.
    EXPECT_EQ(convert::refusal_text(deep), "...ddd/README.TXT: NOT IN THE NEW ZIP");
    EXPECT_EQ(convert::refusal_text(deep).size(), convert::MESSAGE_WIDTH);
    EXPECT_EQ(convert::refusal_text({"README.TXT", "CRC DIFFERS"}, "A.LZH"),
              "A.LZH: README.TXT: CRC DIFFERS");
    // The prefix "DUP.LZH: " takes 9 of the 37 columns, so the path is cut harder to fit the
    // remaining 28.
    EXPECT_EQ(convert::refusal_text(deep, "DUP.LZH").substr(0, 12), "DUP.LZH: ...");
    EXPECT_EQ(convert::refusal_text(deep, "DUP.LZH").size(), convert::MESSAGE_WIDTH);
    // This wording fills the 37 columns exactly. With SAMPLE for DUP it would need 43, so the
    // shorter form is used.
    EXPECT_EQ(convert::exists_text("DUP.ZIP", "DUP.ARC"), "DUP.ZIP EXISTS: DUP.ARC NOT CONVERTED");
    EXPECT_EQ(convert::exists_text("SAMPLE.ZIP", "SAMPLE.LZH"), "SAMPLE.LZH: SAMPLE.ZIP EXISTS");
}
