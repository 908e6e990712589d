// The settings file: the record's bytes, the declaration, and files that are missing, short
// or not ours.
#include "settings/record/config_layout.h"
#include "settings/record/settings_file.h"

#include "tests/testkit/temp_tree.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The record as documented: name, type code, offset, length.
struct Field {
    const char* name;
    // Written into the declaration as a single byte, ahead of the name.
    int type;
    // Counted from the start of the record, not of the file; the prologue comes before it there.
    int offset;
    int length;
};
// The fields follow one another without gaps, so each offset is the previous offset plus the
// previous length: 35 + 37 = 72 for CFG:SORT, and 574 + 32 = 606 for the whole record. The order
// matters, since the tests below find entries by position as well as by name.
const std::vector<Field> DOCUMENTED = {
    {"CFG:HPTH", 3, 0, 35},     {"CFG:ZPTH", 3, 35, 37},    {"CFG:SORT", 5, 72, 1},
    {"CFG:EXTEND", 5, 73, 1},   {"CFG:HIDSYS", 5, 74, 1},   {"CFG:AUTHENT", 3, 75, 3},
    {"CFG:SAV_PTH", 3, 78, 30}, {"CFG:TMPATH", 3, 108, 30}, {"CFG:QIXPTH", 3, 138, 30},
    {"CFG:VIEWER", 3, 168, 30}, {"CFG:NAME1", 3, 198, 40},  {"CFG:EXTN1", 3, 238, 3},
    {"CFG:NAME2", 3, 241, 40},  {"CFG:EXTN2", 3, 281, 3},   {"CFG:NAME3", 3, 284, 40},
    {"CFG:EXTN3", 3, 324, 3},   {"CFG:NAME4", 3, 327, 40},  {"CFG:EXTN4", 3, 367, 3},
    {"CFG:NAME5", 3, 370, 40},  {"CFG:EXTN5", 3, 410, 3},   {"CFG:NAME6", 3, 413, 40},
    {"CFG:EXTN6", 3, 453, 3},   {"CFG:NAME7", 3, 456, 40},  {"CFG:EXTN7", 3, 496, 3},
    {"CFG:NAME8", 3, 499, 40},  {"CFG:EXTN8", 3, 539, 3},   {"CFG:DESTPTH", 3, 542, 32},
    {"CFG:OPT", 3, 574, 32},
};

// Every field filled to its full width with a text of its own, so a field at a wrong offset
// or of a wrong length shows.
settings::ConfigRecord distinct_record() {
    settings::ConfigRecord r;
    // The filler takes its length from the field itself, so a field declared with the wrong width
    // yields the wrong number of letters and fails against the documented length.
    auto fill = [](qix::TextRef t, char c) { t.assign(std::string(t.width, c)); };
    fill(r.HPTH.ref(), 'H');
    fill(r.ZPTH.ref(), 'Z');
    r.SORT = 3;
    r.EXTEND = 1;
    // A value above 127 shows that the byte goes out and comes back unchanged, with no trouble
    // from a signed char.
    r.HIDSYS = 0xFE;
    r.AUTHENT = " -!";
    fill(r.SAV_PTH.ref(), 'S');
    fill(r.TMPATH.ref(), 'T');
    fill(r.QIXPTH.ref(), 'Q');
    fill(r.VIEWER.ref(), 'V');
    for (int k = 0; k < 8; ++k) {
        // Pair 0 holds 'a' and '1', pair 7 holds 'h' and '8', so two swapped pairs cannot look
        // alike.
        fill(r.conv[k].NAME.ref(), static_cast<char>('a' + k));
        fill(r.conv[k].EXTN.ref(), static_cast<char>('1' + k));
    }
    fill(r.DESTPTH.ref(), 'D');
    // Shorter than its 32 places on purpose: the 8 characters must be followed by 24 blanks in the
    // encoded record.
    r.OPT = "PKZIP -m";
    return r;
}

// Low byte first: 606 is 0x025E and gives 5E 02. The braces build a string of exactly two
// characters, so a zero high byte, as in 28 = 1C 00, is kept. Meant for values from 0 to 65535.
std::string le16(int v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

TEST(ConfigRecordBytes, EveryFieldLiesAtItsDocumentedOffset) {
    const settings::ConfigRecord r = distinct_record();
    const std::string bytes = settings::encode(r);
    // Stops the test here on a short result, because substr throws when an offset lies beyond the
    // end of the string.
    ASSERT_EQ(bytes.size(), 606u);
    const std::vector<std::string> expected = {
        std::string(35, 'H'),
        std::string(37, 'Z'),
        "\x03",
        "\x01",
        "\xFE",
        " -!",
        std::string(30, 'S'),
        std::string(30, 'T'),
        std::string(30, 'Q'),
        std::string(30, 'V'),
    };
    // Entry i here belongs to DOCUMENTED[i]; this holds for the ten fields ahead of the program
    // and extension pairs.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(bytes.substr(DOCUMENTED[i].offset, DOCUMENTED[i].length), expected[i])
            << DOCUMENTED[i].name;
    for (int k = 0; k < 8; ++k) {
        // The pairs start at entry 10: k = 0 takes entries 10 and 11, k = 7 takes 24 and 25, which
        // leaves 26 and 27 for the last two fields.
        const Field& name = DOCUMENTED[10 + 2 * k];
        const Field& extn = DOCUMENTED[11 + 2 * k];
        EXPECT_EQ(bytes.substr(name.offset, name.length), std::string(40, 'a' + k)) << name.name;
        EXPECT_EQ(bytes.substr(extn.offset, extn.length), std::string(3, '1' + k)) << extn.name;
    }
    EXPECT_EQ(bytes.substr(542, 32), std::string(32, 'D'));
    EXPECT_EQ(bytes.substr(574, 32), "PKZIP -m" + std::string(24, ' '));
    EXPECT_EQ(settings::decode(bytes), r);
}

TEST(ConfigRecordBytes, DeclarationNamesEveryFieldWithTypeOffsetAndLength) {
    std::string expected = "RECORDCFG";
    for (const Field& f : DOCUMENTED) {
        // Each field adds 21 bytes: the type code, 16 for the blank-padded name, 2 for the offset
        // and 2 for the length. With the 9 bytes of RECORDCFG, the 28 fields make 9 + 28 * 21 =
        // 597.
        expected += static_cast<char>(f.type);
        std::string name = f.name;
        name.resize(16, ' ');
        expected += name + le16(f.offset) + le16(f.length);
    }
    EXPECT_EQ(settings::record_declaration(), expected);
    // Twelve bytes come before the declaration: 8 fixed ones, the field count and the record
    // length. The prologue is therefore 12 + 597 = 609 bytes long.
    EXPECT_EQ(settings::file_prologue(),
              std::string("QIXCFG\x1A\x01", 8) + le16(28) + le16(606) + expected);
}

class SettingsFileTest : public ::testing::Test {
  protected:
    // Members are built in the order they are declared, and file is made from fs, name and buffer,
    // so it has to stay the last of them.
    testkit::TempTree tree;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, tree.root()};
    settings::SettingsFileName name{"C:\\QIXCFG.DAT"};
    // The one record shared with file: reads put their result here, and add and write_current take
    // what they store from here.
    settings::ConfigRecord buffer;
    settings::SettingsFile file{fs, name, buffer};

    void create_with(const settings::ConfigRecord& r) {
        buffer = r;
        file.create();
        file.add();
        file.close();
        // Emptied so that a later read has to bring the values back from disk; leftovers from r
        // would let a failed read pass.
        buffer = {};
    }
};

TEST_F(SettingsFileTest, CreatedFileReadsBackEveryField) {
    const settings::ConfigRecord r = distinct_record();
    create_with(r);
    EXPECT_EQ(tree.read("QIXCFG.DAT"), settings::file_prologue() + settings::encode(r));
    file.read_first(); // opens the closed file first
    EXPECT_EQ(fs.error(), 0);
    EXPECT_EQ(buffer, r);
}

TEST_F(SettingsFileTest, MissingFileGivesErrorTwoAndLeavesTheBuffer) {
    buffer = distinct_record();
    file.open();
    EXPECT_EQ(fs.error(), 2);
    // Reading tries the file again and reports the same error 2, file not found, without touching
    // the filled buffer.
    file.read_first();
    EXPECT_EQ(fs.error(), 2);
    EXPECT_EQ(buffer, distinct_record());
    // Rewriting needs a record that was read; it must not bring a missing file into being.
    file.write_current();
    EXPECT_FALSE(tree.exists("QIXCFG.DAT"));
}

TEST_F(SettingsFileTest, FilesThatAreNotWholeReadAsNothingAndStayUntouched) {
    const std::string good = settings::file_prologue() + settings::encode(distinct_record());
    std::string other_declaration = good;
    // Past the header come the 9 bytes of RECORDCFG and one type code, so this hits the C of
    // CFG:HPTH.
    other_declaration[settings::HEADER_SIZE + 9 + 1] = 'X'; // first field's name
    std::string other_length = good;
    // Further on by the 16 bytes of the name and the 2 of the offset lies the low byte of the
    // length, changed from 35 to 36.
    other_length[settings::HEADER_SIZE + 9 + 1 + 16 + 2] = 36; // HPTH's length
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"zero bytes", ""},
        {"header only", good.substr(0, 5)},
        {"declaration without a record", settings::file_prologue()},
        {"a record cut short", good.substr(0, good.size() - 1)},
        {"wrong magic", "QIXCFH" + good.substr(6)},
        {"another version", good.substr(0, 7) + '\x02' + good.substr(8)},
        {"another field name", other_declaration},
        {"another field length", other_length},
    };
    for (const Case& c : cases) {
        tree.file("QIXCFG.DAT", c.bytes);
        buffer = settings::ConfigRecord{};
        buffer.VIEWER = "KEPT";
        // Opening succeeds because the file exists; it is the read that reports the contents as
        // unusable.
        file.open();
        EXPECT_EQ(fs.error(), 0) << c.what;
        file.read_first();
        EXPECT_NE(fs.error(), 0) << c.what;
        EXPECT_EQ(buffer.VIEWER, "KEPT") << c.what;
        // The good record has HPTH full of letters, so a blank one shows that no part of the
        // record reached the buffer.
        EXPECT_TRUE(buffer.HPTH.blank()) << c.what;
        file.write_current();
        file.close();
        EXPECT_EQ(tree.read("QIXCFG.DAT"), c.bytes) << c.what;
    }
}

// Every cut of a whole file, a whole file with a byte flipped at the cut, and one byte more:
// only a file holding the whole prologue and record 1 reads, the others leave buffer and file.
TEST_F(SettingsFileTest, EveryLengthOfAFileReadsWholeOrNotAtAll) {
    const settings::ConfigRecord r = distinct_record();
    const std::string good = settings::file_prologue() + settings::encode(r);
    const std::size_t prologue = settings::file_prologue().size();
    settings::ConfigRecord kept;
    kept.VIEWER = "KEPT";
    // With a prologue of 609 bytes and a record of 606, n runs from 0 to 1216; only the last two
    // lengths are whole files.
    for (std::size_t n = 0; n <= good.size() + 1; ++n) {
        std::string cut = n <= good.size() ? good.substr(0, n) : good + '\x1A';
        std::vector<std::string> variants = {cut};
        // Only prologue bytes are flipped. A changed byte in the record would simply be other
        // data, and the file would still count as whole.
        if (n > 0 && n <= prologue) {
            std::string flipped = cut;
            flipped[n - 1] = static_cast<char>(flipped[n - 1] ^ 0x40);
            variants.push_back(flipped + good.substr(n));
        }
        for (const std::string& bytes : variants) {
            SCOPED_TRACE(testing::Message() << "length " << n << ", " << bytes.size() << " bytes");
            tree.file("QIXCFG.DAT", bytes);
            buffer = kept;
            file.open();
            file.read_first();
            const bool whole =
                bytes.size() >= good.size() && bytes.compare(0, prologue, good, 0, prologue) == 0;
            EXPECT_EQ(buffer, whole ? r : kept);
            EXPECT_EQ(fs.error() == 0, whole);
            // Changed in both cases: a whole file must take over this one byte, a rejected one
            // must ignore the write.
            buffer.SORT = 1;
            file.write_current();
            file.close();
            std::string after = bytes;
            if (whole) after[prologue + 72] = 1; // CFG:SORT, rewritten in place
            EXPECT_EQ(tree.read("QIXCFG.DAT"), after);
        }
    }
}

TEST_F(SettingsFileTest, WritingRewritesRecordOneInPlace) {
    create_with(distinct_record());
    // Bytes beyond the record show that a rewrite neither cuts the file nor appends a second
    // record.
    const std::string trailer = "after the record";
    tree.file("QIXCFG.DAT", tree.read("QIXCFG.DAT") + trailer);
    file.open();
    file.read_first();
    buffer.SORT = 2;
    buffer.VIEWER = "LIST";
    file.write_current();
    file.close();
    settings::ConfigRecord expected = distinct_record();
    expected.SORT = 2;
    expected.VIEWER = "LIST";
    EXPECT_EQ(tree.read("QIXCFG.DAT"),
              settings::file_prologue() + settings::encode(expected) + trailer);
}

TEST_F(SettingsFileTest, FailedWriteLeavesTheOldFile) {
    create_with(distinct_record());
    const std::string before = tree.read("QIXCFG.DAT");
    file.open();
    file.read_first();
    buffer.SORT = 1;
    // Comes before the permissions are changed, so a skipped run leaves nothing to restore.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    // Takes write permission from the directory and not from the file: existing files can still be
    // opened, but no entry can be created, renamed or deleted.
    std::filesystem::permissions(tree.root(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
    file.write_current();
    EXPECT_NE(fs.error(), 0);
    // The check above is an EXPECT, so this line runs even when it fails and the directory can be
    // changed again.
    std::filesystem::permissions(tree.root(), std::filesystem::perms::owner_all);
    EXPECT_EQ(tree.read("QIXCFG.DAT"), before);
}

} // namespace
