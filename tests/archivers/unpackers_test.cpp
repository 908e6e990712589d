/*
 * Runs the unpacking programs on archives placed in a temporary work directory and compares exit
 * status, messages and the files left on disk with what is expected. The archives are stored
 * fixtures, LZH and ARC bytes built from a member list, or gzip-compressed tars written here with
 * libarchive, so that one set of names can be tried in several formats. Results are read back as a
 * map from path to bytes, which makes a missing, extra or altered file fail in one comparison.
 * Runs whose trees are compared this way each have a destination of their own, so nothing from an
 * earlier run mixes in.
 */
#include "dos/host_text.h"
#include "tests/archivers/archiver_run.h"
#include "tests/testkit/old_archives.h"

#include <archive.h>
#include <archive_entry.h>
#include <filesystem>
#include <gtest/gtest.h>

using archiver_tests::Desk;
namespace fs = std::filesystem;

namespace {

// Tests work on a copy, so they may damage it. copy_file throws if the target exists, so a name
// can be copied only once to a desk.
void copy_fixture(Desk& d, const std::string& name) {
    fs::copy_file(testkit::archive_fixture(name), d.tree.path("work/" + name));
}

// Every file below a directory with its bytes, by its path there in upper case.
std::map<std::string, std::string> files_below(Desk& d, const std::string& rel) {
    std::map<std::string, std::string> out;
    const fs::path root = d.tree.path(rel);
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Directories are passed over, so an empty one does not show in the result.
        if (!e.is_regular_file()) continue;
        std::string name = fs::relative(e.path(), root).string();
        // Names are raised byte by byte, so docs/note.txt becomes DOCS/NOTE.TXT while the bytes of
        // UTF-8 letters stay as they are. The cast is needed because toupper is undefined for
        // negative values. Two files that differ only in case would fall together into one entry.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The file is read by its spelling on disk, since the raised name need not exist on a
        // case-sensitive file system.
        out[name] = d.tree.read(rel + "/" + fs::relative(e.path(), root).string());
    }
    return out;
}

// A tar archive, gzip-compressed, with plain files and, for a name in `links`, a symbolic
// link to its partner.
void write_tgz(const std::string& file, const testkit::Members& members,
               const std::map<std::string, std::string>& links = {}) {
    archive* a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);
    archive_write_open_filename(a, file.c_str());
    // A null link means a plain file. The size has to be set before the header is written, because
    // the tar header carries it; a link has size 0 and no data after it.
    auto add = [&](const std::string& name, const std::string& data, const char* link) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        archive_entry_set_filetype(e, link ? AE_IFLNK : AE_IFREG);
        if (link) archive_entry_set_symlink(e, link);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, link ? 0 : static_cast<la_int64_t>(data.size()));
        archive_write_header(a, e);
        if (!link) archive_write_data(a, data.data(), data.size());
        archive_entry_free(e);
    };
    // Links go in before the members, so that a member such as link/x.txt comes when an unpacker
    // that follows the archive would already have made the link and would write through it.
    for (const auto& [name, target] : links) add(name, "", target.c_str());
    for (const auto& [name, data] : members) add(name, data, nullptr);
    // Closing writes the end of the tar and flushes the compressor; until then the file is not
    // complete.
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
    auto flat = testkit::fixture_files();
    // PKUNPAK is expected to give no DOCS/NOTE.TXT from SAMPLE.ARC, so its row compares with the
    // set without that file.
    flat.erase("DOCS/NOTE.TXT");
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
    // The rows differ in how they name things: with and without extension, in lower case, with a
    // full DOS path, and with no backslash after OUT2. None of the destinations exists beforehand,
    // and files_below throws if the program did not make it.
    for (const Case& c : cases) {
        const auto out = d.run(c.exe, c.tail);
        EXPECT_EQ(out.status, 0) << c.exe << c.tail << out.output;
        EXPECT_EQ(files_below(d, c.out), c.files) << c.exe << c.tail;
    }
    // Nothing of the staging directories is left.
    for (const auto& e : fs::recursive_directory_iterator(d.tree.path("work")))
        EXPECT_EQ(e.path().filename().string().find(".qix"), std::string::npos) << e.path();
}

TEST(Unpackers, RefuseAnArchiveWithANameThatWouldLandOutsideTheDestination) {
    const testkit::Members hostile[] = {
        {{"ok.txt", "ok"}, {"../up.txt", "x"}},
        {{"ok.txt", "ok"}, {"/tmp/absolute.txt", "x"}},
        {{"ok.txt", "ok"}, {"sub\\..\\..\\up.txt", "x"}},
        {{"ok.txt", "ok"}, {"C:up.txt", "x"}},
    };
    for (const auto& members : hostile) {
        Desk d;
        d.tree.file("work/E.LZH", testkit::lzh_bytes(members));
        d.tree.file("work/E.ARC", testkit::arc_bytes(members));
        write_tgz(d.tree.path("work/E.TGZ"), members);
        for (const auto& [exe, tail] : {std::pair{"LHA.EXE", " e E OUT\\DEEP\\"},
                                        {"PKUNPAK.EXE", " -e E OUT\\DEEP\\"},
                                        {"UNPACK.EXE", " E.TGZ OUT\\DEEP\\"}}) {
            // Only the upper level is made. From OUT\DEEP a single step up lands in OUT, so the
            // file would show as work/OUT/up.txt.
            d.tree.dir("work/OUT");
            const auto out = d.run(exe, tail);
            EXPECT_NE(out.status, 0) << exe << members[1].first;
            EXPECT_NE(out.output.find("would land outside the destination"), std::string::npos)
                << out.output;
            // Refused whole: not even the harmless member is written.
            EXPECT_FALSE(d.tree.exists("work/OUT/DEEP/ok.txt")) << exe;
            EXPECT_FALSE(d.tree.exists("work/OUT/up.txt")) << exe;
            EXPECT_FALSE(d.tree.exists("work/up.txt")) << exe;
            // This path is outside the desk, so the check relies on no such file being there
            // before the test.
            EXPECT_FALSE(fs::exists("/tmp/absolute.txt")) << exe;
        }
    }
}

TEST(Unpackers, LeaveLinksOutSoNothingIsWrittenThroughThem) {
    Desk d;
    d.tree.dir("elsewhere");
    write_tgz(d.tree.path("work/L.TGZ"), {{"link/x.txt", "through"}, {"a.txt", "a"}},
              {{"link", d.tree.path("elsewhere")}});
    const auto out = d.run("UNPACK.EXE", " L.TGZ OUT\\");
    // Leaving a link out counts as a failure in the status, yet a.txt is still extracted, unlike
    // an archive refused for its names.
    EXPECT_NE(out.status, 0) << out.output;
    EXPECT_TRUE(fs::is_empty(d.tree.path("elsewhere")));
    EXPECT_FALSE(fs::is_symlink(d.tree.path("work/OUT/link")));
    EXPECT_EQ(d.tree.read("work/OUT/a.txt"), "a");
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
        EXPECT_EQ(files.size(), 2u) << c.exe;
        // Members are told apart by their bytes, "1" or "2", since their names may come out
        // changed.
        for (const auto& [name, data] : files) {
            const auto shown = dos::cp437_from_host(name);
            ASSERT_TRUE(shown) << c.exe << " " << name;
            EXPECT_EQ(shown->find('\x01'), std::string::npos) << c.exe << " " << name;
            // The letter the DOS archiver meant, where the tool kept it.
            if (data == "1" && name[0] != '_') {
                // Byte 8E is Ä in code page 437, and C3 84 is the same letter in UTF-8.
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
    // Only ASCII letters are raised by files_below, so é and ü stay small. Without their top bit,
    // C1 and E1 would be "A" and "a", one name when case is ignored, and AF would be "/", which
    // would put b.t into a directory a.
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
        // The length is given because a literal of zero bytes would otherwise count as empty. Four
        // bytes replace four, so everything behind them keeps its offset.
        bytes.replace(testkit::compressed_data_at(name), 4, "\0\0\0\0", 4);
        d.tree.file("work/" + name, bytes);
    }
    d.tree.file("work/JUNK.LZH", "this is no archive at all");
    struct Case {
        const char* exe;
        const char* tail;
        // Status 1 stands for damaged data or a file that is no archive, 13 for an archive that is
        // not there, and 16 for a call the program does not take, such as adding to an archive or
        // giving no arguments.
        int status;
    } cases[] = {
        {"LHA.EXE", " e SAMPLE OUT\\", 1},
        {"PKUNPAK.EXE", " SAMPLE OUT\\", 1},
        {"LHA.EXE", " e JUNK OUT\\", 1},
        {"UNPACK.EXE", " JUNK.LZH OUT\\", 1},
        {"PKUNPAK.EXE", " JUNK.LZH OUT\\", 1},
        {"LHA.EXE", " e MISSING OUT\\", 13},
        {"LHA.EXE", " a NEW.LZH A.TXT", 16},
        {"PKUNPAK.EXE", " -x SAMPLE", 16},
        {"UNPACK.EXE", "", 16},
    };
    for (const Case& c : cases) EXPECT_EQ(d.run(c.exe, c.tail).status, c.status) << c.exe << c.tail;
}
