// Every switch text the zip and unzip menus can compose, run once as the menus run it: each
// is accepted and does its main thing. The switches the menus' lines set themselves are read
// from the menus' own tables, so a line added to a menu without a case here fails.
#include "tests/archivers/archiver_run.h"
#include "unzip/dzip_option_lines.h"
#include "zip/menu/zip_menu_lines.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <span>

using archiver_tests::Desk;
using Names = std::set<std::string>;

namespace {

// C:\WORK holds a.txt, b.doc, sub\c.txt, the hidden .h and .hd\d.txt; A.ZIP, ten days old,
// holds a.txt and b.doc, and S.ZIP holds a.txt under the password "pw"; C:\TMP holds the list
// X.LST; the print queue keeps what it is given.
void furnish(Desk& d) {
    // The two texts differ in length so that sorting by size can be told from sorting by name:
    // "beta\n" has 5 bytes and "alpha\n" 6, so the -es row expects b.doc first and the reversed
    // -vbsr row a.txt first.
    d.tree.file("work/a.txt", "alpha\n");
    d.tree.file("work/b.doc", "beta\n");
    d.tree.file("work/sub/c.txt", "gamma\n");
    d.tree.file("work/.h", "hidden\n");
    d.tree.file("work/.hd/d.txt", "in a hidden directory\n");
    // The blank lines, the spaces round the pattern and the CRLF ends must be passed over when the
    // list is read: in the row with @C:\TMP\X.LST, nothing but this *.DOC keeps b.doc out of
    // N.ZIP.
    d.tree.file("tmp/X.LST", "\r\n  *.DOC  \r\n\r\n");
    // The host's own zip builds the starting archives, so a fault in PKZIP.EXE shows in the row
    // that uses it and not here.
    archivers::Run zip({"zip", "-q", "A.ZIP", "a.txt", "b.doc"});
    zip.cwd = d.work;
    // The ASSERT macros return from the function they stand in, which is why furnish must return
    // void.
    ASSERT_EQ(archivers::run(zip).status, 0);
    // Ten days lies well beyond the one-day line that dated() draws, so a date that was kept and a
    // date that was set by the run cannot be confused.
    d.age("work/A.ZIP", 10);
    archivers::Run secret({"zip", "-q", "-P", "pw", "S.ZIP", "a.txt"});
    secret.cwd = d.work;
    ASSERT_EQ(archivers::run(secret).status, 0);
    // The script appends the file it is handed to "printed", so the collected bytes come out the
    // same whether a run prints in one job or in several.
    d.tree.file("lp", "#!/bin/sh\ncat \"$1\" >> " + d.tree.path("printed") + "\n");
    // The file is started as a program through QIX_LP, which needs the execute bit.
    chmod(d.tree.path("lp").c_str(), 0755);
}

// zipnote writes a line "@ name" for a member and then its comment, so a check can look for the
// two lines together, as in "@ b.doc\nfor b\n".
std::string zip_comments(Desk& d, const std::string& archive) {
    archivers::Run r({"zipnote", d.tree.path("work/" + archive)});
    r.capture = true;
    return archivers::run(r).output;
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

using Check = std::function<void(Desk&, const std::string& output)>;

// One run and what is expected of it. The tail keeps its leading space, as DOS hands it over, and
// the check receives the desk as the run left it and the printed text.
struct Case {
    const char* program; // "PKZIP" or "PKUNZIP"
    const char* tail;
    int status;
    Check check;
    // What the program reads as its standard input, such as comments typed at a prompt. It comes
    // last and has a default so that rows without questions can leave it out.
    const char* input = "";
};

// These makers return a lambda that runs long after they have returned, so it captures by value.
// The whole set of names is compared: a member too many fails just as a missing one does.
Check holds(const char* archive, Names names) {
    return [=](Desk& d, const std::string&) { EXPECT_EQ(d.members(archive), names); };
}
Check shows(const char* text) {
    return [=](Desk&, const std::string& out) { EXPECT_TRUE(has(out, text)) << out; };
}
// The path is the host's, below C:\WORK and with forward slashes and the letters' case as on disk,
// unlike the DOS paths in the tails.
Check extracted(const char* rel) {
    return [=](Desk& d, const std::string&) {
        EXPECT_TRUE(d.tree.exists("work/" + std::string(rel)));
    };
}
// Compares everything the print script collected, so a form feed too many or too few fails: -pa
// expects "beta\n\f" and -pb just "beta\n".
Check printed(const char* bytes) {
    return [=](Desk& d, const std::string&) { EXPECT_EQ(d.tree.read("printed"), bytes); };
}
// A moved file must have left the disk and N.ZIP must still test good, because a file deleted
// without a sound archive would be lost. It fits rows that write N; the -mf row works on A and has
// its own check.
Check gone(const char* rel) {
    return [=](Desk& d, const std::string&) {
        EXPECT_FALSE(d.tree.exists("work/" + std::string(rel)));
        EXPECT_TRUE(d.tests_good("N.ZIP"));
    };
}
// Listings: the names appear in this order.
Check lists(std::vector<std::string> order) {
    // The search for a name starts where the one before was found, so a name that is listed too
    // early is not found. The space in front ties the match to the start of a word.
    return [=](Desk&, const std::string& out) {
        std::size_t at = 0;
        for (const std::string& name : order) {
            at = out.find(" " + name, at);
            ASSERT_NE(at, std::string::npos) << out;
        }
    };
}
// The archive is days old, or of today.
Check dated(const char* archive, bool old) {
    // The line is drawn 86400 seconds, one day, before now. A.ZIP starts ten days old: with -k it
    // must stay on the old side, with -k- it must come out on the new one.
    return [=](Desk& d, const std::string&) {
        struct stat st {};
        ASSERT_EQ(stat(d.tree.path("work/" + std::string(archive)).c_str(), &st), 0);
        EXPECT_EQ(st.st_mtime < time(nullptr) - 86400, old) << archive;
    };
}
// For rows where the exit status alone is checked.
const Check ACCEPTED = [](Desk&, const std::string&) {};

// A row names A or S for a furnished archive and N for one the run makes. Since a row runs on a
// desk of its own, rows may delete or change files and stand in any order. Status 12 is expected
// where freshening finds nothing newer: the -f row and the -mf row.
const Case CASES[] = {
    // The zip menu's lines, in entry order.
    {"PKZIP", " -^ -a N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -a N", 0, holds("N.ZIP", {"A.ZIP", "S.ZIP", "a.txt", "b.doc"})},
    {"PKZIP", " -^ -bC:\\TMP N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -b N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -c A sub\\c.txt", 0,
     [](Desk& d, const std::string&) {
         // The three input lines answer for a.txt, b.doc and c.txt in turn. Checking the middle
         // one shows that the answers are not shifted by one.
         const std::string notes = zip_comments(d, "A.ZIP");
         EXPECT_TRUE(has(notes, "@ b.doc\nfor b\n")) << notes;
     },
     "for a\nfor b\nfor c\n"},
    {"PKZIP", " -^ -C A sub\\c.txt", 0,
     [](Desk& d, const std::string&) {
         // Here a single line is typed although the archive ends up with three members: the new
         // c.txt takes it, and a.txt, which was there before, must not be asked about.
         const std::string notes = zip_comments(d, "A.ZIP");
         EXPECT_TRUE(has(notes, "@ c.txt\nnew one\n")) << notes;
         EXPECT_FALSE(has(notes, "@ a.txt\nnew one")) << notes;
     },
     "new one\n"},
    {"PKZIP", " -^ -d A B.DOC", 0, holds("A.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -bC:\\TMP -d A B.DOC", 0, holds("A.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -ei N a.txt", 0, shows("Note: imploding")},
    {"PKZIP", " -^ -es N a.txt", 0, shows("Note: shrinking")},
    {"PKZIP", " -^ -ea N a.txt", 0, shows("Note: implode and shrink")},
    {"PKZIP", " -^ -eb N a.txt", 0, shows("Note: implode and shrink")},
    {"PKZIP", " -^ -f A *.*", 12, holds("A.ZIP", {"a.txt", "b.doc"})},
    {"PKZIP", " -^ -i A sub\\c.txt", 0, holds("A.ZIP", {"a.txt", "b.doc", "c.txt"})},
    {"PKZIP", " -^ -j N a.txt", 0, shows("Note: file attributes")},
    {"PKZIP", " -^ -jhsr N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -Jrh N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -J N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -k A sub\\c.txt", 0, dated("A.ZIP", true)},
    {"PKZIP", " -^ -k -d A B.DOC", 0, dated("A.ZIP", true)},
    {"PKZIP", " -^ -k- A sub\\c.txt", 0, dated("A.ZIP", false)},
    {"PKZIP", " -^ -m N a.txt", 0, gone("a.txt")},
    {"PKZIP", " -^ -mu N sub\\c.txt", 0, gone("sub/c.txt")},
    {"PKZIP", " -^ -mf A a.txt", 12,
     [](Desk& d, const std::string&) {
         // Not newer than the archive's copy, but this very file: it is in the archive.
         EXPECT_FALSE(d.tree.exists("work/a.txt"));
     }},
    {"PKZIP", " -^ -o N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -o- N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -p -r N *.TXT", 0, holds("N.ZIP", {"a.txt", "sub/c.txt"})},
    {"PKZIP", " -^ -P -r N *.TXT", 0, holds("N.ZIP", {"work/a.txt", "work/sub/c.txt"})},
    {"PKZIP", " -^ -q N a.txt", 0, shows("Note: ANSI")},
    {"PKZIP", " -^ -q- N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -r N *.TXT", 0, holds("N.ZIP", {"a.txt", "c.txt"})},
    {"PKZIP", " -^ -spw N a.txt", 0,
     [](Desk& d, const std::string&) {
         EXPECT_TRUE(d.tests_good("N.ZIP", "pw"));
         // The wrong password has to fail as well, for an archive left unencrypted could pass the
         // first check.
         EXPECT_FALSE(d.tests_good("N.ZIP", "xx"));
     }},
    {"PKZIP", " -^ -t010180 N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -u A sub\\c.txt", 0, holds("A.ZIP", {"a.txt", "b.doc", "c.txt"})},
    {"PKZIP", " -^ -v A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vb A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vt A", 0, shows("b.doc")},
    {"PKZIP", " -^ -vbor A", 0, lists({"b.doc", "a.txt"})},
    {"PKZIP", " -^ -vbnr A", 0, lists({"b.doc", "a.txt"})},
    {"PKZIP", " -^ -vber A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vbp A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vbsr A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vbd A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vbnsrc A", 0, lists({"a.txt", "b.doc"})},
    {"PKZIP", " -^ -vtsrc A", 0, shows("Note: the technical listing")},
    {"PKZIP", " -^ -w N *.*", 0, holds("N.ZIP", {".h", "A.ZIP", "S.ZIP", "a.txt", "b.doc"})},
    {"PKZIP", " -^ -wh N *.TXT", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -r -wh N *.TXT", 0, holds("N.ZIP", {"a.txt", "c.txt", "d.txt"})},
    {"PKZIP", " -^ -ws N *.*", 0, shows("Note: system files")},
    {"PKZIP", " -^ -wsh N .H", 0, holds("N.ZIP", {".h"})},
    {"PKZIP", " -^ -W N *.*", 0, holds("N.ZIP", {"A.ZIP", "S.ZIP", "a.txt", "b.doc"})},
    {"PKZIP", " -^ -Whs N *.TXT", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ N *.* -x*.ZIP B.DOC", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -r N *.* -x -x*.ZIP SUB\\C.TXT @C:\\TMP\\X.LST", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -z N a.txt", 0,
     [](Desk& d, const std::string&) {
         // unzip -z prints the archive's comment. The input ends with a line holding a single dot,
         // which is how zip is told that the comment is complete.
         archivers::Run r({"unzip", "-z", d.tree.path("work/N.ZIP")});
         r.capture = true;
         EXPECT_TRUE(has(archivers::run(r).output, "zip comment"));
     },
     "zip comment\n.\n"},
    {"PKZIP", " -^ -$ N a.txt", 0, shows("Note: volume labels")},
    {"PKZIP", " -^ -$C N a.txt", 0, holds("N.ZIP", {"a.txt"})},
    {"PKZIP", " -^ -! -a N a.txt", 0, shows("Note: authenticity")},
    {"PKZIP", " -^ -mu -r N \\WORK\\*.TXT", 0, gone("sub/c.txt")},
    {"PKZIP", " -a N a.txt", 0, holds("N.ZIP", {"a.txt"})}, // " -^" cleared off by F2
    {"PKZIP", " -^", 0, shows("PKZIP")},
    {"PKZIP", " -h", 0, shows("PKZIP")},
    {"PKZIP", " -l", 0, ACCEPTED},

    // The unzip menu's lines.
    {"PKUNZIP", " -^ -c A A.TXT", 0, shows("alpha\n")},
    {"PKUNZIP", " -^ -cm A", 0, shows("alpha\nbeta\n")},
    {"PKUNZIP", " -^ -d A OUT\\", 0, extracted("OUT/b.doc")},
    {"PKUNZIP", " -^ -en -c A", 0, shows("alpha\nbeta\n")},
    {"PKUNZIP", " -^ -es -c A", 0, shows("beta\nalpha\n")},
    {"PKUNZIP", " -^ -ep A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -ee -c A", 0, shows("beta\nalpha\n")},
    {"PKUNZIP", " -^ -ed A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -ec A OUT\\", 0, extracted("OUT/b.doc")},
    {"PKUNZIP", " -^ -f A", 0, ACCEPTED},
    {"PKUNZIP", " -^ -j A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -jhsr A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -J A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -Jsr A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -n A OUT\\", 0, extracted("OUT/b.doc")},
    {"PKUNZIP", " -^ -o A", 0, ACCEPTED},
    {"PKUNZIP", " -^ -p A", 0, printed("alpha\nbeta\n")},
    {"PKUNZIP", " -^ -pa A B.DOC", 0, printed("beta\n\f")},
    {"PKUNZIP", " -^ -pb A B.DOC", 0, printed("beta\n")},
    {"PKUNZIP", " -^ -pac2 A B.DOC", 0, shows("Note: the printer port")},
    {"PKUNZIP", " -^ -pb1 A B.DOC", 0, printed("beta\n")},
    {"PKUNZIP", " -^ -q A OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -spw S OUT\\", 0, extracted("OUT/a.txt")},
    {"PKUNZIP", " -^ -t A", 0, shows("No errors")},
    {"PKUNZIP", " -^ -v A", 0, lists({"a.txt", "b.doc"})},
    {"PKUNZIP", " -^ -vb A", 0, lists({"a.txt", "b.doc"})},
    {"PKUNZIP", " -^ -vbnr A", 0, lists({"b.doc", "a.txt"})},
    {"PKUNZIP", " -^ -vbp A", 0, lists({"a.txt", "b.doc"})},
    {"PKUNZIP", " -^ -vbsr A", 0, lists({"a.txt", "b.doc"})},
    {"PKUNZIP", " -^ -vbe A", 0, lists({"b.doc", "a.txt"})},
    {"PKUNZIP", " -^ -vbdr A", 0, shows("b.doc")},
    {"PKUNZIP", " -^ -vbc A", 0, lists({"a.txt", "b.doc"})},
    {"PKUNZIP", " -^ -vbr A", 0, lists({"b.doc", "a.txt"})},
    {"PKUNZIP", " -^ -$ A OUT\\", 0, shows("Note: volume labels")},
    {"PKUNZIP", " -^ -d -o -spw S C:\\TMP\\", 0,
     [](Desk& d, const std::string&) { EXPECT_EQ(d.tree.read("tmp/a.txt"), "alpha\n"); }},
    {"PKUNZIP", " -^", 0, shows("PKUNZIP")},
    {"PKUNZIP", " -h", 0, shows("PKUNZIP")},
    {"PKUNZIP", " -l", 0, ACCEPTED},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Failures then show the command line instead of the struct's raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.program << c.tail;
}

// Holds no state; it ties one row of the table to one test.
class SwitchTexts : public ::testing::TestWithParam<Case> {};

TEST_P(SwitchTexts, AreAcceptedAndDoTheirMainThing) {
    const Case& c = GetParam();
    // A new desk for the row, furnished before the run, keeps the files one row deletes or dates
    // from reaching another.
    Desk d;
    furnish(d);
    const auto out =
        d.run(std::string(c.program) + ".EXE", c.tail, c.input, {{"QIX_LP", d.tree.path("lp")}});
    EXPECT_EQ(out.status, c.status) << c.program << c.tail << "\n" << out.output;
    // Runs even when the status was wrong, since EXPECT does not leave the test, so one failure
    // report shows both the status and the effect.
    c.check(d, out.output);
}

// The tests are numbered by row from 0, so " -^ -a N a.txt" ends in /0. A row put in the middle
// shifts the numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Menus, SwitchTexts, ::testing::ValuesIn(CASES));

// The switch a line sets itself (a plain switch, or the program run at once with one).
std::string_view line_switch(const zip::OptionLine& line) {
    // get_if gives null when the action is of another kind. A line that is neither kind yields an
    // empty text, which the caller takes as "sets no switch itself".
    if (const auto* t = std::get_if<zip::Toggle>(&line.action)) return t->switch_text;
    if (const auto* r = std::get_if<zip::RunProgram>(&line.action)) return r->switch_text;
    return {};
}

// A case runs the switch when its tail holds it as a word of its own.
bool covered(std::string_view program, std::string_view switch_text) {
    while (switch_text.starts_with(' ')) switch_text.remove_prefix(1);
    // With a space on both sides, "-v" is found in " -^ -v A" but not in " -^ -vb A". Letters are
    // compared exactly, so a case for -j does not stand in for -J.
    return std::any_of(std::begin(CASES), std::end(CASES), [&](const Case& c) {
        // The added space lets a switch at the very end match too: " -h" becomes " -h ".
        const std::string tail = std::string(c.tail) + " ";
        return program == c.program &&
               tail.find(" " + std::string(switch_text) + " ") != std::string::npos;
    });
}

// The rows above run as the suite Menus/SwitchTexts, so this plain test under the bare name is a
// suite of its own and takes no parameter.
TEST(SwitchTexts, EverySwitchOfTheMenusLinesHasACase) {
    const struct {
        const char* program;
        std::span<const zip::OptionLine> lines;
    } menus[] = {{"PKZIP", zip::ZIP_LINES}, {"PKUNZIP", unzip::DZIP_LINES}};
    for (const auto& menu : menus)
        for (const zip::OptionLine& line : menu.lines) {
            const std::string_view s = line_switch(line);
            if (s.empty()) continue;
            // EXPECT goes on after a failure, so one run names all the menu lines that lack a
            // case.
            EXPECT_TRUE(covered(menu.program, s)) << menu.program << " " << line.text << ": " << s;
        }
}

} // namespace
