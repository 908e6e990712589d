/*
 * Runs LHA.EXE, PKUNPAK.EXE and UNPACK.EXE on archives built on the spot or copied from the test
 * data, and checks the exit status, the printed text, the files on disk and the member list. The
 * helpers write the archives, gather an output directory into a map and fetch the list a run wrote
 * to QIX_MEMBER_LIST. The expected statuses share one scale: 0 for a full extraction, 1 for a
 * warning such as a link left out or a name changed, 2 for a damaged or refused archive, 13 for an
 * archive not found and 16 for a bad call. Many tests run several programs on one desk, so those
 * give each run its own output directory or clear it between runs.
 */
#include "dos/host_text.h"
#include "tests/archivers/archiver_run.h"
#include "tests/testkit/named_archives.h"
#include "tests/testkit/old_archives.h"

#include <archive.h>
#include <archive_entry.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

using archiver_tests::Desk;
namespace fs = std::filesystem;

namespace {

// copy_file throws when the target exists, so a fixture can be copied to a desk just once.
void copy_fixture(Desk& d, const std::string& name) {
    fs::copy_file(testkit::archive_fixture(name), d.tree.path("work/" + name));
}

// Every file below a directory with its bytes, by its path there in upper case.
std::map<std::string, std::string> files_below(Desk& d, const std::string& rel) {
    // Names are raised byte by byte, which changes ASCII letters and leaves UTF-8 ones alone:
    // "café.txt" becomes "CAFé.TXT". The iterator throws if the directory does not exist, so an
    // expected empty map also proves that the directory is there.
    std::map<std::string, std::string> out;
    const fs::path root = d.tree.path(rel);
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Directories are passed over, so a test that cares about an empty one has to look for it
        // separately.
        if (!e.is_regular_file()) continue;
        std::string name = fs::relative(e.path(), root).string();
        // toupper is undefined for negative values, and a byte of a UTF-8 name is negative where
        // char is signed.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Reads by the path as it is on disk; the raised name would not be found on a host that
        // tells case apart.
        out[name] = d.tree.read(rel + "/" + fs::relative(e.path(), root).string());
    }
    return out;
}

// A tar archive, gzip-compressed, with plain files and, for a name in `links`, a symbolic
// link to its partner.
void write_tgz(const std::string& file, const testkit::Members& members,
               const std::map<std::string, std::string>& links = {}) {
    // libarchive wants the format and the filter set before the file is opened, and a member's
    // header written before its data. Entries go in as they are given, so a name may occur twice.
    archive* a = archive_write_new();
    // Restricted pax adds an extended header just where plain ustar cannot hold the entry. Short
    // ASCII names therefore take a single 512-byte header, on which the signal test's byte count
    // relies.
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);
    archive_write_open_filename(a, file.c_str());
    auto add = [&](const std::string& name, const std::string& data, const char* link) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        archive_entry_set_filetype(e, link ? AE_IFLNK : AE_IFREG);
        if (link) archive_entry_set_symlink(e, link);
        archive_entry_set_perm(e, 0644);
        // The size stands in the tar header, so it must be known before the header is written. A
        // link has no data after it and gets 0.
        archive_entry_set_size(e, link ? 0 : static_cast<la_int64_t>(data.size()));
        archive_write_header(a, e);
        if (!link) archive_write_data(a, data.data(), data.size());
        archive_entry_free(e);
    };
    // Links go first so that a later member can name a path through one, such as "link" followed
    // by "link/x.txt".
    for (const auto& [name, target] : links) add(name, "", target.c_str());
    for (const auto& [name, data] : members) add(name, data, nullptr);
    // Closing writes the end of the archive and flushes the gzip stream; without it the file would
    // be cut short.
    archive_write_close(a);
    archive_write_free(a);
}

} // namespace

TEST(Unpackers, ExtractTheirFormatsWithPathsIntoADestinationTheyMake) {
    Desk d;
    copy_fixture(d, "SAMPLE.LZH");
    copy_fixture(d, "SAMPLE.ARC");
    testkit::Members tar_members;
    for (const auto& [name, data] : testkit::fixture_files()) tar_members.push_back({name, data});
    write_tgz(d.tree.path("work/SAMPLE.TGZ"), tar_members);
    // SAMPLE.ARC is expected to yield top-level files alone, so the entry in DOCS is taken out for
    // PKUNPAK.
    auto flat = testkit::fixture_files();
    flat.erase("DOCS/NOTE.TXT");
    // The rows vary the call as well as the format: an archive without its extension, one in lower
    // case, a destination as a full DOS path, and one without the closing backslash. SAMPLE.LZH,
    // SAMPLE.ARC and SAMPLE.TGZ lie side by side, so a bare SAMPLE must lead each program to its
    // own type.
    struct Case {
        const char* exe;
        const char* tail;
        const char* out;
        std::map<std::string, std::string> files;
    } cases[] = {
        {"LHA.EXE", " e SAMPLE C:\\WORK\\OUT1\\", "work/OUT1", testkit::fixture_files()},
        {"LHA.EXE", " x sample.lzh OUT2", "work/OUT2", testkit::fixture_files()},
        {"PKUNPAK.EXE", " -e SAMPLE OUT3\\", "work/OUT3", flat},
        {"UNPACK.EXE", " SAMPLE.TGZ OUT4\\", "work/OUT4", testkit::fixture_files()},
        {"UNPACK.EXE", " SAMPLE.LZH OUT5\\", "work/OUT5", testkit::fixture_files()},
    };
    for (const Case& c : cases) {
        const auto out = d.run(c.exe, c.tail);
        EXPECT_EQ(out.status, 0) << c.exe << c.tail << out.output;
        EXPECT_EQ(files_below(d, c.out), c.files) << c.exe << c.tail;
    }
    // Nothing of the staging directories is left.
    for (const auto& e : fs::recursive_directory_iterator(d.tree.path("work")))
        EXPECT_EQ(e.path().filename().string().find(".qix"), std::string::npos) << e.path();
}

TEST(Unpackers, RefuseAnArchiveWithANameThatClimbsOutOfTheDestination) {
    const testkit::Members hostile[] = {
        {{"ok.txt", "ok"}, {"../up.txt", "x"}},
        {{"ok.txt", "ok"}, {"sub\\..\\..\\up.txt", "x"}},
    };
    for (const auto& members : hostile) {
        Desk d;
        d.tree.file("work/E.LZH", testkit::lzh_bytes(members));
        d.tree.file("work/E.ARC", testkit::arc_bytes(members));
        write_tgz(d.tree.path("work/E.TGZ"), members);
        for (const auto& [exe, tail] : {std::pair{"LHA.EXE", " e E OUT\\DEEP\\"},
                                        {"PKUNPAK.EXE", " -e E OUT\\DEEP\\"},
                                        {"UNPACK.EXE", " E.TGZ OUT\\DEEP\\"}}) {
            // OUT exists beforehand and DEEP does not, so a climbing name would find a real
            // directory to land in and the check cannot pass merely because the write failed.
            d.tree.dir("work/OUT");
            const auto out = d.run(exe, tail);
            EXPECT_EQ(out.status, 2) << exe << members[1].first;
            EXPECT_NE(out.output.find("would land outside the destination"), std::string::npos)
                << out.output;
            // Refused whole: not even the harmless member is written.
            EXPECT_FALSE(d.tree.exists("work/OUT/DEEP/ok.txt")) << exe;
            // This is where the two names point; the next check covers a climb counted one level
            // further.
            EXPECT_FALSE(d.tree.exists("work/OUT/up.txt")) << exe;
            EXPECT_FALSE(d.tree.exists("work/up.txt")) << exe;
        }
    }
}

TEST(Unpackers, ExtractAbsoluteAndDriveNamesInsideTheDestination) {
    const testkit::Members members{
        {"ok.txt", "ok"}, {"/tmp/absolute.txt", "a"}, {"C:drive.txt", "c"}, {"\\back.txt", "b"}};
    Desk d;
    d.tree.file("work/E.LZH", testkit::lzh_bytes(members));
    write_tgz(d.tree.path("work/E.TGZ"), members);
    const std::map<std::string, std::string> inside{
        {"OK.TXT", "ok"}, {"TMP/ABSOLUTE.TXT", "a"}, {"DRIVE.TXT", "c"}, {"BACK.TXT", "b"}};
    for (const auto& [exe, tail, out] : {std::tuple{"LHA.EXE", " e E OUT1\\", "work/OUT1"},
                                         {"UNPACK.EXE", " E.TGZ OUT2\\", "work/OUT2"}}) {
        const auto run = d.run(exe, tail);
        EXPECT_EQ(run.status, 0) << exe << run.output;
        EXPECT_EQ(files_below(d, out), inside) << exe;
    }
    // Looks at the host's real /tmp, where the stored name would lead if it were taken literally.
    EXPECT_FALSE(fs::exists("/tmp/absolute.txt"));
}

// The archive first gives "link", which points to a directory outside, and then "link/x.txt". If
// the link were made, the second member would be written into "elsewhere".
TEST(Unpackers, LeaveLinksOutSoNothingIsWrittenThroughThem) {
    Desk d;
    d.tree.dir("elsewhere");
    write_tgz(d.tree.path("work/L.TGZ"), {{"link/x.txt", "through"}, {"a.txt", "a"}},
              {{"link", d.tree.path("elsewhere")}});
    const auto out = d.run("UNPACK.EXE", " L.TGZ OUT\\");
    EXPECT_NE(out.status, 0) << out.output;
    EXPECT_TRUE(fs::is_empty(d.tree.path("elsewhere")));
    EXPECT_FALSE(fs::is_symlink(d.tree.path("work/OUT/link")));
    // The plain member after the link is still delivered: a link costs a warning, not the run.
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "a");
}

TEST(Unpackers, ExtractEverythingButTheLinksAndNameEachLinkWithItsTarget) {
    Desk d;
    write_tgz(d.tree.path("work/L.TGZ"), {{"ODD.TXT", "odd"}}, {{"link.txt", "ODD.TXT"}});
    fs::copy_file(testkit::corpus_file("lzh/lha_unix114i/h1_symlink3.lzh"),
                  d.tree.path("work/L.LZH"));
    // A list line has tab-separated fields: the kind, the size, the CRC-32 and the path, with "-"
    // where there is no value; a link adds its target. For ODD.TXT that is F, 3, the CRC of "odd"
    // and the name. END whole says the archive was read to its end, even though a link was left
    // out.
    struct Case {
        const char* exe;
        const char* tail;
        const char* note;
        const char* list;
    } cases[] = {
        {"UNPACK.EXE", " L.TGZ OUT1\\", "link.txt is a link to ODD.TXT: left out",
         "L\t-\t-\tlink.txt\tODD.TXT\nF\t3\tf7845eed\tODD.TXT\nEND\twhole\n"},
        {"LHA.EXE", " e L OUT2\\", "subdir/symlink is a link to /absolute/path: left out",
         "L\t-\t-\tsubdir/symlink\t/absolute/path\nEND\twhole\n"},
    };
    for (const Case& c : cases) {
        const std::string list = d.tree.path("list.txt");
        const auto out = d.run(c.exe, c.tail, "", {{"QIX_MEMBER_LIST", list}});
        EXPECT_EQ(out.status, 1) << c.exe << out.output; // the warning: one thing left out
        EXPECT_NE(out.output.find(c.note), std::string::npos) << out.output;
        // The LZH holds nothing but a link. That must be reported as a link left out, not as an
        // archive that gave nothing.
        EXPECT_EQ(out.output.find("nothing extracted"), std::string::npos) << out.output;
        EXPECT_EQ(d.tree.read("list.txt"), c.list) << c.exe;
    }
    EXPECT_EQ(d.tree.read("work/OUT1/ODD.TXT"), "odd");
    // symlink_status looks at the entry itself. A plain exists would follow a link to its target
    // and answer for that instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.tree.path("work/OUT1/link.txt"))));
    EXPECT_TRUE(files_below(d, "work/OUT2").empty());
}

TEST(Unpackers, GiveNamesTheDosViewCanShow) {
    Desk d;
    // A DOS archiver stored code page 437 bytes; a control character has no place in a name.
    const testkit::Members members{{"\x8E"
                                    "RGER.TXT",
                                    "1"},
                                   {"A\x01"
                                    "B.TXT",
                                    "2"}};
    // The stored name's byte 8E is Ä in code page 437. The ARC and the LZH carry the same two
    // names, so the three programs can be held to one result.
    d.tree.file("work/N.LZH", testkit::lzh_bytes(members));
    d.tree.file("work/N.ARC", testkit::arc_bytes(members));
    struct Case {
        const char* exe;
        const char* tail;
        const char* out;
    } cases[] = {
        {"LHA.EXE", " e N OUT1\\", "work/OUT1"},
        {"PKUNPAK.EXE", " N OUT2\\", "work/OUT2"},
        {"UNPACK.EXE", " N.LZH OUT3\\", "work/OUT3"},
    };
    for (const Case& c : cases) {
        const auto out = d.run(c.exe, c.tail);
        EXPECT_EQ(out.status, 0) << c.exe << out.output;
        const auto files = files_below(d, c.out);
        // Two files must arrive: an awkward name may be changed, but its member may not be dropped
        // or written over the other.
        EXPECT_EQ(files.size(), 2u) << c.exe;
        for (const auto& [name, data] : files) {
            // An empty result means that the name has characters code page 437 lacks, so the DOS
            // side could not show it.
            const auto shown = dos::cp437_from_host(name);
            ASSERT_TRUE(shown) << c.exe << " " << name;
            EXPECT_EQ(shown->find('\x01'), std::string::npos) << c.exe << " " << name;
            // The letter the DOS archiver meant, where the tool kept it.
            if (data == "1" && name[0] != '_') {
                // C3 84 is Ä in UTF-8. A name starting with "_" is accepted too, for a tool that
                // replaced the letter.
                EXPECT_EQ(name, "\xC3\x84RGER.TXT") << c.exe;
            }
        }
    }
}

TEST(Unpackers, GiveCodePageNamesTheirUtf8Form) {
    Desk d;
    // é, ü, ½ and a box character; two names that differ only in their top bits; "»", whose
    // low bits are "/".
    const testkit::Members members{{"caf\x82.txt", "1"},
                                   {"\x81"
                                    "ber.txt",
                                    "2"},
                                   {"\xAB cup.txt", "3"},
                                   {"box\xB4.txt", "4"},
                                   {"n\xC1.t", "5"},
                                   {"n\xE1.t", "6"},
                                   {"a\xAF"
                                    "b.t",
                                    "7"}};
    d.tree.file("work/N.LZH", testkit::lzh_bytes(members));
    d.tree.file("work/N.ARC", testkit::arc_bytes(members));
    // The expected names mix cases because files_below raises ASCII letters alone: é, ü and ß stay
    // as extracted. "n┴.t" and "nß.t" must stay two files; their bytes C1 and E1 would become "A"
    // and "a" without the top bit.
    const std::map<std::string, std::string> expected{
        {"CAFé.TXT", "1"}, {"üBER.TXT", "2"}, {"½ CUP.TXT", "3"}, {"BOX┤.TXT", "4"},
        {"N┴.T", "5"},     {"Nß.T", "6"},     {"A»B.T", "7"}};
    for (const auto& [exe, tail, out] : {std::tuple{"LHA.EXE", " e N OUT1\\", "work/OUT1"},
                                         {"PKUNPAK.EXE", " N OUT2\\", "work/OUT2"},
                                         {"UNPACK.EXE", " N.LZH OUT3\\", "work/OUT3"}}) {
        const auto run = d.run(exe, tail);
        EXPECT_EQ(run.status, 0) << exe << run.output;
        EXPECT_EQ(files_below(d, out), expected) << exe;
    }
}

TEST(Unpackers, ReportDamagedArchivesAndBadCallsWithAStatus) {
    Desk d;
    copy_fixture(d, "SAMPLE.LZH");
    copy_fixture(d, "SAMPLE.ARC");
    // The compressed member's data is damaged; the headers still read.
    for (const std::string name : {"SAMPLE.LZH", "SAMPLE.ARC"}) {
        std::string bytes = d.tree.read("work/" + name);
        // The explicit length 4 is needed: as a C string the literal would end at its first zero
        // byte and the data would just be shortened.
        bytes.replace(testkit::compressed_data_at(name), 4, "\0\0\0\0", 4);
        d.tree.file("work/" + name, bytes);
    }
    d.tree.file("work/JUNK.LZH", "this is no archive at all");
    // A run that extracts nothing leaves no destination it made; one that was there stays.
    struct Case {
        // "extracts" tells whether files still arrive. A damaged SAMPLE gives status 2 but
        // delivers its sound members, so OUT may remain; in the other rows nothing is written and
        // OUT must not be there.
        const char* exe;
        const char* tail;
        int status;
        bool extracts;
    } cases[] = {
        {"LHA.EXE", " e SAMPLE OUT\\", 2, true},
        {"PKUNPAK.EXE", " SAMPLE OUT\\", 2, true},
        {"LHA.EXE", " e JUNK OUT\\", 2, false},
        {"UNPACK.EXE", " JUNK.LZH OUT\\", 2, false},
        {"PKUNPAK.EXE", " JUNK.LZH OUT\\", 2, false},
        {"LHA.EXE", " e MISSING OUT\\", 13, false},
        {"LHA.EXE", " a NEW.LZH A.TXT", 16, false},
        {"PKUNPAK.EXE", " -x SAMPLE", 16, false},
        {"UNPACK.EXE", "", 16, false},
    };
    for (const Case& c : cases) {
        // Clears what the row before left, so that an OUT found afterwards can only come from this
        // run. remove_all accepts a path that does not exist.
        fs::remove_all(d.tree.path("work/OUT"));
        EXPECT_EQ(d.run(c.exe, c.tail).status, c.status) << c.exe << c.tail;
        if (!c.extracts) {
            EXPECT_FALSE(d.tree.exists("work/OUT")) << c.exe << c.tail;
        }
    }
    // The other half of the rule: the same failing call must leave a destination alone that it did
    // not make.
    d.tree.dir("work/OUT");
    EXPECT_EQ(d.run("LHA.EXE", " e JUNK OUT\\").status, 2);
    EXPECT_TRUE(d.tree.exists("work/OUT"));
}

namespace {

// What the run wrote to QIX_MEMBER_LIST.
std::string member_list(Desk& d, const std::string& exe, const std::string& tail,
                        archivers::Outcome* out = nullptr) {
    const std::string list = d.tree.path("list.txt");
    // An old list is removed first, so a run that writes none cannot be credited with the list of
    // the run before.
    fs::remove(list);
    const auto run = d.run(exe, tail, "", {{"QIX_MEMBER_LIST", list}});
    if (out) *out = run;
    // "(none)" tells a list that was never written from one that was written empty.
    return fs::exists(list) ? d.tree.read("list.txt") : "(none)";
}

// Eight lower-case hex digits with leading zeros, as in the member list; the ninth char holds the
// closing NUL.
std::string crc_of(const std::string& data) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x",
                  static_cast<unsigned>(crc32(0, reinterpret_cast<const Bytef*>(data.data()),
                                              static_cast<uInt>(data.size()))));
    return text;
}

// Nothing of the unpackers' own work files is left anywhere below the desk.
void no_leftovers(Desk& d) {
    // Searches from the desk's root and not just the work directory, so work files left in a
    // temporary directory are caught as well.
    for (const auto& e : fs::recursive_directory_iterator(d.tree.root()))
        EXPECT_EQ(e.path().filename().string().find(".qix"), std::string::npos) << e.path();
}

} // namespace

TEST(Unpackers, ListEveryEntryTheyReadWithTheSizeAndCrcOfWhatIsOnDisk) {
    Desk d;
    copy_fixture(d, "SAMPLE.LZH");
    copy_fixture(d, "SAMPLE.ARC");
    const auto& files = testkit::fixture_files();
    // Takes the path expected in the list and the fixture's key apart, because they differ in
    // case: "docs/note.txt" is looked up as "DOCS/NOTE.TXT". The size and CRC come from the
    // original data, so the list is checked against what should be on disk.
    const auto line = [&](const std::string& path, const std::string& stored) {
        const std::string& data = files.at(stored);
        return "F\t" + std::to_string(data.size()) + "\t" + crc_of(data) + "\t" + path + "\n";
    };
    EXPECT_EQ(member_list(d, "LHA.EXE", " e SAMPLE OUT1\\"),
              line("readme.txt", "README.TXT") + line("text.txt", "TEXT.TXT") +
                  line("docs/note.txt", "DOCS/NOTE.TXT") + "END\twhole\n");
    EXPECT_EQ(member_list(d, "PKUNPAK.EXE", " SAMPLE OUT2\\"),
              line("readme.txt", "README.TXT") + line("text.txt", "TEXT.TXT") + "END\twhole\n");
    write_tgz(d.tree.path("work/SAMPLE.TGZ"),
              {{"readme.txt", files.at("README.TXT")}, {"text.txt", files.at("TEXT.TXT")}});
    EXPECT_EQ(member_list(d, "UNPACK.EXE", " SAMPLE.TGZ OUT4\\"),
              line("readme.txt", "README.TXT") + line("text.txt", "TEXT.TXT") + "END\twhole\n");
    // A run that fails still writes its list, every entry not written whole.
    d.tree.file("work/JUNK.LZH", "no archive");
    // Nothing was read, so the list has no entry lines, but it still closes with END, and "cut"
    // tells a reader not to take it as complete.
    EXPECT_EQ(member_list(d, "LHA.EXE", " e JUNK OUT3\\"), "END\tcut\n");
    EXPECT_EQ(member_list(d, "UNPACK.EXE", " MISSING.TGZ OUT3\\"), "END\tcut\n");
}

// Small files are written side by side with the reading and large ones as they are read: the
// list keeps the archive's order and each file's own size and CRC.
TEST(Unpackers, ListFilesSmallAndLargeInTheArchivesOrder) {
    Desk d;
    // 3 MiB, or 3,145,728 bytes, against small files of one to three bytes.
    const std::string large(3 << 20, 'x');
    testkit::Members members;
    for (int i = 0; i < 300; ++i)
        members.emplace_back("f" + std::to_string(1000 + i) + ".txt", std::to_string(i));
    // The large file goes in at index 150, between f1149.txt and f1150.txt, so small files wait on
    // both sides of it. A list written in order of completion would show it out of place.
    members.insert(members.begin() + 150, {"large.bin", large});
    write_tgz(d.tree.path("work/MIXED.TGZ"), members);
    std::string expected;
    for (const auto& [name, data] : members)
        expected += "F\t" + std::to_string(data.size()) + "\t" + crc_of(data) + "\t" + name + "\n";
    EXPECT_EQ(member_list(d, "UNPACK.EXE", " MIXED.TGZ OUT\\"), expected + "END\twhole\n");
    EXPECT_EQ(d.tree.read("work/OUT/large.bin"), large);
    // The last small file, number 299, shows that nothing after the large one was lost.
    EXPECT_EQ(d.tree.read("work/OUT/f1299.txt"), "299");
}

// DOS archivers stored names in the code page of their country, which QIX_CODEPAGE names;
// the file gets the UTF-8 name, and the member list names it so.
TEST(Unpackers, ReadDosNamesInTheUsersCodePage) {
    // The description is also stored as the member's contents, so the size and CRC in the list
    // differ from row to row. In the 932 row, 81 is the first half of a two-byte character with no
    // second half, so the name is invalid there and falls back to 437, where 81 is ü.
    struct Case {
        const char* what;
        const char* setting;
        std::string stored;
        std::string host; // its ASCII letters in upper case, as files_below gives them
    } cases[] = {
        {"866, Russian", "866", "\x8E\x92\x97\x85\x92.TXT", "ОТЧЕТ.TXT"},
        {"437, the default", "",
         "\x8E"
         "RGER.TXT",
         "ÄRGER.TXT"},
        {"850 by its iconv name", "CP850", "S\xC7O.TXT", "SÃO.TXT"},
        {"a name not valid in the page is read as 437", "932", "BAD\x81", "BADü"},
        {"UTF-8 stays UTF-8 whatever the page", "866", "файл.txt", "файл.TXT"},
    };
    for (const Case& c : cases) {
        Desk d;
        d.tree.file("work/N.LZH", testkit::lzh_bytes({{c.stored, c.what}}));
        d.tree.file("work/N.ARC", testkit::arc_bytes({{c.stored, c.what}}));
        d.tree.file("work/N.ZIP", testkit::named_archive({{c.stored, c.what}}));
        // UNPACK runs on the ZIP and on the LZH, so both its ways to a stored DOS name are covered
        // by the same rows.
        for (const auto& [exe, tail] : {std::pair{"LHA.EXE", " e N OUT\\"},
                                        {"PKUNPAK.EXE", " N OUT\\"},
                                        {"UNPACK.EXE", " N.ZIP OUT\\"},
                                        {"UNPACK.EXE", " N.LZH OUT\\"}}) {
            SCOPED_TRACE(std::string(c.what) + ": " + exe);
            fs::remove_all(d.tree.path("work/OUT"));
            const std::string list = d.tree.path("list.txt");
            const auto run =
                d.run(exe, tail, "", {{"QIX_MEMBER_LIST", list}, {"QIX_CODEPAGE", c.setting}});
            EXPECT_EQ(run.status, 0) << run.output;
            EXPECT_EQ(files_below(d, "work/OUT"),
                      (std::map<std::string, std::string>{{c.host, c.what}}));
            // Takes the name from the directory itself: the list must spell it exactly as on disk,
            // without the raised letters of files_below.
            for (const auto& e : fs::directory_iterator(d.tree.path("work/OUT")))
                EXPECT_EQ(d.tree.read("list.txt"),
                          "F\t" + std::to_string(std::string(c.what).size()) + "\t" +
                              crc_of(c.what) + "\t" + e.path().filename().string() +
                              "\nEND\twhole\n");
        }
    }
    // A tar's names are UTF-8, never read in the page.
    Desk d;
    // With 866 set, bytes of a UTF-8 name read in that page would come out as other letters, and
    // the read below would find no such path.
    write_tgz(d.tree.path("work/U.TGZ"), {{"привет/ОТЧЕТ.txt", "report"}});
    const auto run = d.run("UNPACK.EXE", " U.TGZ OUT\\", "", {{"QIX_CODEPAGE", "866"}});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(d.tree.read("work/OUT/привет/ОТЧЕТ.txt"), "report");
}

TEST(Unpackers, KeepARepeatedNameUnderAFreeDosNameAndSaySo) {
    const testkit::Members twice{{"same.txt", "first"}, {"same.txt", "second"}};
    Desk d;
    d.tree.file("work/T.LZH", testkit::lzh_bytes(twice));
    d.tree.file("work/T.ARC", testkit::arc_bytes(twice));
    write_tgz(d.tree.path("work/T.TGZ"), twice);
    for (const auto& [exe, tail, out] : {std::tuple{"LHA.EXE", " e T OUT1\\", "work/OUT1"},
                                         {"PKUNPAK.EXE", " T OUT2\\", "work/OUT2"},
                                         {"UNPACK.EXE", " T.TGZ OUT3\\", "work/OUT3"}}) {
        archivers::Outcome run;
        const std::string list = member_list(d, exe, tail, &run);
        EXPECT_EQ(run.status, 1) << exe << run.output;
        EXPECT_NE(run.output.find("same.txt is there twice: the later one is kept as SAME~1.TXT"),
                  std::string::npos)
            << run.output;
        EXPECT_EQ(files_below(d, out), (std::map<std::string, std::string>{
                                           {"SAME.TXT", "first"}, {"SAME~1.TXT", "second"}}))
            << exe;
        // The list must give the alias, or whoever reads it would look for the second member under
        // the first one's name.
        EXPECT_NE(list.find("\tSAME~1.TXT\n"), std::string::npos) << list;
    }
    // A name stored in the user's code page is named as its file is called.
    const testkit::Members umlaut{{"\x8ERGER.TXT", "first"}, {"\x8ERGER.TXT", "second"}};
    d.tree.file("work/U.LZH", testkit::lzh_bytes(umlaut));
    d.tree.file("work/U.ARC", testkit::arc_bytes(umlaut));
    for (const auto& [exe, tail, out] : {std::tuple{"LHA.EXE", " e U OUT4\\", "work/OUT4"},
                                         {"PKUNPAK.EXE", " U OUT5\\", "work/OUT5"}}) {
        const auto run = d.run(exe, tail);
        EXPECT_EQ(files_below(d, out), (std::map<std::string, std::string>{
                                           {"ÄRGER.TXT", "first"}, {"ÄRGER~1.TXT", "second"}}))
            << exe;
        // The stored ÄRGER.TXT is reported as Ärger.txt, with its ASCII letters lowered and Ä left
        // alone, while the alias is given in capitals.
        EXPECT_NE(run.output.find("Ärger.txt is there twice: the later one is kept as "
                                  "ÄRGER~1.TXT\n"),
                  std::string::npos)
            << exe << run.output;
    }
}

// "a" with byte 01 and "a" with byte 02 both map to "a_". The first takes that name and the second
// becomes A_~1. The same holds for directories: the second "b_" becomes B_~1 and takes its own x
// along, so the two x files do not meet.
TEST(Unpackers, NamesThatTheMappingMakesOneStayApart) {
    Desk d;
    // Each control character becomes "_".
    write_tgz(
        d.tree.path("work/C.TGZ"),
        {{"a\x01", "first"}, {"a\x02", "second"}, {"dir/b\x01/x", "1"}, {"dir/b\x02/x", "2"}});
    archivers::Outcome run;
    const std::string list = member_list(d, "UNPACK.EXE", " C.TGZ OUT\\", &run);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_EQ(files_below(d, "work/OUT"),
              (std::map<std::string, std::string>{
                  {"A_", "first"}, {"A_~1", "second"}, {"DIR/B_/X", "1"}, {"DIR/B_~1/X", "2"}}));
    // The message shows the stored name with its control byte as ^B, the name it was given and the
    // name that was in the way.
    EXPECT_NE(run.output.find("a^B is kept as A_~1: a_ is taken"), std::string::npos) << run.output;
    EXPECT_NE(list.find("\tdir/B_~1/x\n"), std::string::npos) << list;
}

TEST(Unpackers, NamesThatDifferInTheCaseOfLettersBeyondAsciiLandUnderTheirOwnNames) {
    Desk d;
    write_tgz(
        d.tree.path("work/C.TGZ"),
        {{"ПРИВЕТ", "upper"}, {"привет", "lower"}, {"dir/ПРИВЕТ/a", "1"}, {"dir/привет/a", "2"}});
    archivers::Outcome run;
    const std::string list = member_list(d, "UNPACK.EXE", " C.TGZ OUT\\", &run);
    // Status 0 shows that no name was taken for a repeat: letters beyond ASCII are not folded when
    // names are compared, so neither the files nor the directories need an alias.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(d.tree.read("work/OUT/ПРИВЕТ"), "upper");
    EXPECT_EQ(d.tree.read("work/OUT/привет"), "lower");
    EXPECT_EQ(d.tree.read("work/OUT/dir/ПРИВЕТ/a"), "1");
    EXPECT_EQ(d.tree.read("work/OUT/dir/привет/a"), "2");
    for (const char* path : {"ПРИВЕТ", "привет", "dir/ПРИВЕТ/a", "dir/привет/a"})
        EXPECT_NE(list.find("\t" + std::string(path) + "\n"), std::string::npos) << list;
}

TEST(Unpackers, AnEntryThatIsTheDestinationItselfIsSkipped) {
    Desk d;
    for (const auto& [name, data] : testkit::fixture_files()) d.tree.file("src/" + name, data);
    d.tree.dir("src/EMPTY");
    // The most common way to make a tarball: its first entry is "./".
    archivers::Run tar({"tar", "-cf", d.tree.path("work/X.TAR"), "-C", d.tree.path("src"), "."});
    tar.input = "";
    ASSERT_EQ(archivers::run(tar).status, 0);
    archivers::Outcome run;
    const std::string list = member_list(d, "UNPACK.EXE", " X.TAR OUT\\", &run);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(files_below(d, "work/OUT"), testkit::fixture_files());
    EXPECT_TRUE(fs::is_directory(d.tree.path("work/OUT/EMPTY")));
    // An empty directory gets its own line in the list, without size or CRC, while the entry for
    // the destination must not appear as ".".
    EXPECT_NE(list.find("D\t-\t-\tEMPTY\n"), std::string::npos) << list;
    EXPECT_EQ(list.find("\t.\n"), std::string::npos) << list;
    EXPECT_TRUE(list.ends_with("END\twhole\n")) << list;

    // GNU ar keeps long names in a table that the library gives as a member named "//".
    archivers::Run ar(
        {"ar", "rc", d.tree.path("work/X.A"), "a_member_with_a_long_name.txt", "README.TXT"});
    ar.cwd = d.tree.path("src");
    d.tree.file("src/a_member_with_a_long_name.txt", "long");
    ar.input = "";
    ASSERT_EQ(archivers::run(ar).status, 0);
    const std::string ar_list = member_list(d, "UNPACK.EXE", " X.A AR\\", &run);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(files_below(d, "work/AR"),
              (std::map<std::string, std::string>{
                  {"A_MEMBER_WITH_A_LONG_NAME.TXT", "long"},
                  {"README.TXT", testkit::fixture_files().at("README.TXT")}}));
    // Three lines: two members and END. A fourth would mean that the name table was listed as a
    // file.
    EXPECT_EQ(std::count(ar_list.begin(), ar_list.end(), '\n'), 3) << ar_list;
}

TEST(Unpackers, AnLzhWhoseMiddleHeaderCannotBeReadIsCutNotEnded) {
    Desk d;
    std::string bytes =
        testkit::lzh_bytes({{"ONE.TXT", "1"}, {"TWO.TXT", "2"}, {"THREE.TXT", "3"}});
    // The header has a size byte and a checksum byte, 22 fixed bytes and the 7 letters of ONE.TXT;
    // one byte of data follows. So the second header starts at 32 and its checksum is at 33.
    const std::size_t second = 2 + 22 + 7 + 1; // the first header and its one byte of data
    // Raising the checksum by one makes it disagree with a header that is otherwise intact.
    bytes[second + 1] = static_cast<char>(bytes[second + 1] + 1); // its header checksum
    d.tree.file("work/CUT.LZH", bytes);
    archivers::Outcome run;
    const std::string list = member_list(d, "LHA.EXE", " e CUT OUT\\", &run);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("CUT.LZH is damaged"), std::string::npos) << run.output;
    // "cut" is what tells this from a normal end: a bad header taken for the end of the archive
    // would pass as whole and lose TWO.TXT and THREE.TXT silently.
    EXPECT_TRUE(list.ends_with("END\tcut\n")) << list;
    // What was read before the damage is still delivered.
    EXPECT_EQ(files_below(d, "work/OUT"), (std::map<std::string, std::string>{{"ONE.TXT", "1"}}));
}

// However badly the reading ends, the program must still report with status 2 and its own message,
// write a closed list and clear its work files.
TEST(Unpackers, ADamagedArchiveThatTheLibraryCannotSurviveLeavesNothing) {
    Desk d;
    fs::copy_file(testkit::corpus_file("libarchive/null_deref.cab"), d.tree.path("work/D.CAB"));
    d.tree.dir("work/OUT");
    d.tree.file("work/OUT/KEEP.TXT", "the user's");
    archivers::Outcome run;
    const std::string list = member_list(d, "UNPACK.EXE", " D.CAB OUT\\", &run);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("UNPACK: D.CAB"), std::string::npos) << run.output;
    // The destination was there before the run and holds a file of the user's; neither may go when
    // the run cleans up.
    EXPECT_EQ(files_below(d, "work/OUT"),
              (std::map<std::string, std::string>{{"KEEP.TXT", "the user's"}}));
    EXPECT_TRUE(list.ends_with("END\tcut\n")) << list;
    no_leftovers(d);
}

TEST(Unpackers, AMemberNotExtractedWholeLeavesNoFile) {
    Desk d;
    d.tree.file("src/open.txt", "anyone");
    d.tree.file("src/secret.txt", "only with the password");
    archivers::Run zip({"zip", "-q", "-P", "pw", d.tree.path("work/E.ZIP"), "secret.txt"});
    zip.cwd = d.tree.path("src");
    zip.input = "";
    ASSERT_EQ(archivers::run(zip).status, 0);
    // A second call without a password adds open.txt to the same archive, which then holds an
    // encrypted member and a plain one after it.
    archivers::Run add({"zip", "-q", d.tree.path("work/E.ZIP"), "open.txt"});
    add.cwd = zip.cwd;
    add.input = "";
    ASSERT_EQ(archivers::run(add).status, 0);
    archivers::Outcome run;
    const std::string list = member_list(d, "UNPACK.EXE", " E.ZIP OUT\\", &run);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find("secret.txt could not be extracted"), std::string::npos)
        << run.output;
    // The member that failed leaves no empty or partial file, and the plain one after it still
    // arrives.
    EXPECT_EQ(files_below(d, "work/OUT"),
              (std::map<std::string, std::string>{{"OPEN.TXT", "anyone"}}));
    // The failed member stays in the list, with size 0 and "-" for the CRC, so a reader can see
    // that it was in the archive.
    EXPECT_NE(list.find("F\t0\t-\tsecret.txt\n"), std::string::npos) << list;
    no_leftovers(d);
}

TEST(Unpackers, KeepTheStoredPermissionsAndTimesAndEmptyDirectories) {
    Desk d;
    d.tree.file("src/tree/run.sh", "#!/bin/sh\n");
    d.tree.file("src/tree/data.txt", "data");
    d.tree.dir("src/tree/empty");
    // 0755 and 0640 differ from each other and from the 0644 a new file commonly gets, so modes
    // that were not restored would show.
    fs::permissions(d.tree.path("src/tree/run.sh"), fs::perms(0755));
    fs::permissions(d.tree.path("src/tree/data.txt"), fs::perms(0640));
    const time_t when = 1262347200; // 2010-01-01 12:00:00 UTC
    const utimbuf times{when, when};
    // The time is set before tar runs, since tar stores the one it finds. It lies far back, so it
    // cannot be mistaken for the time of extraction.
    utime(d.tree.path("src/tree/run.sh").c_str(), &times);
    archivers::Run tar(
        {"tar", "-czf", d.tree.path("work/P.TGZ"), "-C", d.tree.path("src"), "tree"});
    tar.input = "";
    ASSERT_EQ(archivers::run(tar).status, 0);
    fs::copy_file(testkit::corpus_file("lzh/lha_unix114i/h2_subdir.lzh"),
                  d.tree.path("work/U.LZH"));
    EXPECT_EQ(d.run("UNPACK.EXE", " P.TGZ OUT1\\").status, 0);
    EXPECT_EQ(d.run("LHA.EXE", " e U OUT2\\").status, 0);
    // Masks off the set-id and sticky bits and leaves the nine permission bits.
    const auto mode = [&](const std::string& rel) {
        return static_cast<unsigned>(fs::status(d.tree.path(rel)).permissions()) & 0777;
    };
    const auto mtime = [&](const std::string& rel) {
        struct stat st {};
        ::stat(d.tree.path(rel).c_str(), &st);
        return st.st_mtime;
    };
    EXPECT_EQ(mode("work/OUT1/tree/run.sh"), 0755u);
    EXPECT_EQ(mode("work/OUT1/tree/data.txt"), 0640u);
    EXPECT_EQ(mtime("work/OUT1/tree/run.sh"), when);
    EXPECT_TRUE(fs::is_directory(d.tree.path("work/OUT1/tree/empty")));
    // lha for Unix stored 0644 and 2010-01-01 for the file, 0555 for its directory.
    EXPECT_EQ(mode("work/OUT2/subdir/subdir2/hello.txt"), 0644u);
    // Asks just that the stored read and search bits are there; a write bit on top is allowed.
    EXPECT_EQ(mode("work/OUT2/subdir/subdir2") & 0555, 0555u);
    struct tm t {};
    const time_t file_time = mtime("work/OUT2/subdir/subdir2/hello.txt");
    // Compares the year alone, in UTC.
    gmtime_r(&file_time, &t);
    EXPECT_EQ(t.tm_year + 1900, 2010);
}

// An archive that stores no permissions (a DOS one) gives its files those of a file made
// here, never writable by everyone.
TEST(Unpackers, FilesWithoutStoredPermissionsGetThoseOfAFileMadeHere) {
    Desk d;
    copy_fixture(d, "SAMPLE.LZH");
    // umask cannot be read without setting it, so it is set to a passing value and put back at
    // once. With 022, the expected mode is 0666 less 022, which is 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    EXPECT_EQ(d.run("LHA.EXE", " e SAMPLE OUT\\").status, 0);
    EXPECT_EQ(static_cast<unsigned>(fs::status(d.tree.path("work/OUT/readme.txt")).permissions()),
              0666u & ~mask);
}

TEST(Unpackers, PrintNamesWithTheirControlBytesMadeVisible) {
    Desk d;
    // Sent raw, the first name would set a terminal's title and the link's would clear its screen,
    // so both the file and the link message are tried.
    write_tgz(d.tree.path("work/N.TGZ"), {{"\x1b]0;owned\x07.txt", "x"}},
              {{"l\x1b[2J", "\x1b[2J"}});
    const auto run = d.run("UNPACK.EXE", " N.TGZ OUT\\");
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\x07'), std::string::npos) << run.output;
    // In caret notation the escape byte 1B is printed as ^[, in the link's name and in its target
    // alike.
    EXPECT_NE(run.output.find("l^[[2J is a link to ^[[2J"), std::string::npos) << run.output;
}

// TERM while the archive is being read (here: the archive comes through a pipe that stalls
// mid-member) abandons the run: nothing is delivered, the staging directory goes, and the
// program ends by the signal.
TEST(Unpackers, ASignalWhileReadingLeavesNothing) {
    Desk d;
    write_tgz(d.tree.path("whole.tgz"),
              {{"first.txt", std::string(5000, '1')}, {"second.txt", std::string(200000, '2')}});
    // Unpacks to the bare tar, because the test has to stop at an exact byte within a member and
    // needs to know the offsets.
    archivers::Run gunzip({"gzip", "-dc", d.tree.path("whole.tgz")});
    gunzip.capture = true;
    gunzip.input = "";
    const std::string tar = archivers::run(gunzip).output;
    ASSERT_GT(tar.size(), 100000u);
    const std::string fifo = d.tree.path("work/F.TAR");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The program is spawned by hand because d.run returns after the program has ended, and here
    // it must be signalled while it works. The environment passes the tail, the drive and the DOS
    // directory.
    const std::vector<std::string> env_text = {
        "QIX_TAIL= F.TAR OUT\\", "QIX_DRIVES=C=" + d.tree.root(), "QIX_DRIVE=C", "QIX_CWD_C=\\WORK",
        "PATH=" + std::string(std::getenv("PATH"))};
    // The pointers lead into the strings of env_text, which must stay unchanged until the spawn;
    // the closing null ends the list.
    std::vector<char*> envp;
    for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string exe = archiver_tests::program("UNPACK.EXE");
    char* argv[] = {const_cast<char*>(exe.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, d.work.c_str());
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Opening a FIFO for writing waits until the other side opens it for reading, so past this
    // line the program has begun on the archive.
    const int feed = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(feed, 0);
    // The first member whole and half of the second, then the pipe stalls.
    const std::size_t part = 512 + 5120 + 512 + 100000;
    // The count is a header of 512 bytes, 5000 bytes of data padded to 5120, the next header of
    // 512 and 100000 of the second member's 200000: 106,144 in all. A Linux pipe holds 64 KiB by
    // default, so the write returns only after the program has read a good part of it.
    ASSERT_EQ(::write(feed, tar.data(), part), static_cast<ssize_t>(part));
    ::usleep(300 * 1000);
    ::kill(pid, SIGTERM);
    // The pipe stays open until the program has been waited for. Closed earlier, it would give end
    // of file, and the run would be about a cut archive and not about a signal during a read.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(feed);
    // Ending by the signal itself, and not by an exit code, lets the parent see that the run was
    // stopped.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_FALSE(d.tree.exists("work/OUT")); // the run made it, and delivered nothing
    no_leftovers(d);
}

TEST(Unpackers, LhaTakesTheUtf16NamesAHeaderStoresBesideTheCodePageOnes) {
    Desk d;
    fs::copy_file(testkit::corpus_file("libarchive/utf16_names.lzh"), d.tree.path("work/U.LZH"));
    archivers::Outcome run;
    const std::string list = member_list(d, "LHA.EXE", " e U OUT\\", &run);
    EXPECT_EQ(run.status, 0) << run.output;
    // The file holds its own name in UTF-8.
    EXPECT_EQ(d.tree.read("work/OUT/ÜÖÄüöä/äöüÄÖÜ.txt"), "äöüÄÖÜ");
    // The six letters take two bytes each in UTF-8, hence 12. The directory comes after the file
    // inside it, because the list follows the archive's order.
    EXPECT_EQ(list,
              "F\t12\t" + crc_of("äöüÄÖÜ") + "\tÜÖÄüöä/äöüÄÖÜ.txt\nD\t-\t-\tÜÖÄüöä\nEND\twhole\n");
}

TEST(Unpackers, ALinkPlantedInTheDestinationIsNeverFollowed) {
    Desk d;
    d.tree.dir("elsewhere");
    d.tree.dir("work/OUT");
    fs::create_directory_symlink(d.tree.path("elsewhere"), d.tree.path("work/OUT/sub"));
    // The target does not exist, so writing through this link would create it, and the check for
    // an empty "elsewhere" would notice.
    fs::create_symlink(d.tree.path("elsewhere/file.txt"), d.tree.path("work/OUT/top.txt"));
    const testkit::Members members{{"sub/x.txt", "x"}, {"top.txt", "t"}};
    d.tree.file("work/P.LZH", testkit::lzh_bytes(members));
    write_tgz(d.tree.path("work/P.TGZ"), members);
    for (const auto& [exe, tail] :
         {std::pair{"LHA.EXE", " e P OUT\\"}, std::pair{"UNPACK.EXE", " P.TGZ OUT\\"}}) {
        const auto run = d.run(exe, tail);
        EXPECT_EQ(run.status, 1) << exe << run.output; // kept under other names
        EXPECT_TRUE(fs::is_empty(d.tree.path("elsewhere"))) << exe;
        // The links must survive as links: they are neither followed nor replaced, and the members
        // go beside them.
        EXPECT_TRUE(fs::is_symlink(d.tree.path("work/OUT/sub"))) << exe;
        EXPECT_TRUE(fs::is_symlink(d.tree.path("work/OUT/top.txt"))) << exe;
    }
    // Both programs extracted into the same OUT, so these names have to hold after the second run
    // too. The directory's alias carries its member along, as SUB~1/x.txt.
    EXPECT_EQ(d.tree.read("work/OUT/SUB~1/x.txt"), "x");
    EXPECT_EQ(d.tree.read("work/OUT/TOP~1.TXT"), "t");
}

// What the destination already holds under a member's name: a file is replaced by the
// member, a directory keeps its place and the member goes beside it under a free name, which
// the member list gives.
TEST(Unpackers, AFileInTheWayIsReplacedAndADirectoryInTheWayIsKeptBeside) {
    Desk d;
    const testkit::Members members{{"old.txt", "new"}, {"dir.txt", "d"}};
    d.tree.file("work/P.LZH", testkit::lzh_bytes(members));
    write_tgz(d.tree.path("work/P.TGZ"), members);
    for (const auto& [exe, tail] :
         {std::pair{"LHA.EXE", " e P OUT1\\"}, std::pair{"UNPACK.EXE", " P.TGZ OUT2\\"}}) {
        // The programs get an output directory each, so both start from the same old file and the
        // same directory in the way.
        const std::string out = std::string("work/") + (exe[0] == 'L' ? "OUT1" : "OUT2");
        d.tree.file(out + "/old.txt", "old");
        d.tree.dir(out + "/dir.txt");
        archivers::Outcome run;
        const std::string list = member_list(d, exe, tail, &run);
        // The status is 1 for the member that was given another name. Replacing old.txt changes no
        // name, and its list line looks like that of a newly made file.
        EXPECT_EQ(run.status, 1) << exe << run.output;
        EXPECT_EQ(d.tree.read(out + "/old.txt"), "new") << exe;
        EXPECT_TRUE(fs::is_directory(d.tree.path(out + "/dir.txt"))) << exe;
        EXPECT_EQ(d.tree.read(out + "/DIR~1.TXT"), "d") << exe;
        // The whole text is compared, which also shows that no line stands under the stored name
        // dir.txt.
        EXPECT_EQ(list, "F\t3\t" + crc_of("new") + "\told.txt\nF\t1\t" + crc_of("d") +
                            "\tDIR~1.TXT\nEND\twhole\n")
            << exe;
        no_leftovers(d);
    }
}
