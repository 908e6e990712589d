// The option dialogs that take typed text: their own keys, completion and clearing.
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"
#include "zip/menu/dialogs.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

using namespace pc::key;
using ziptest::attr;
using ziptest::text;

struct Entries : ziptest::ZipTest {
    void SetUp() override {
        // The dialogs are called here without ENTER_MENU, which would set these numbers, so they
        // are given by hand. They are the zip side's values; on the unzip side the password sits
        // in entry 14 instead.
        p.opt.OPT_NO_PASSWORD = 19;
        p.opt.OPT_NO_ZIPNAME = 1;
        p.opt.OPT_NO_FILES = 2;
    }
    // A stand-in browser that hands back `pick` as the real one would.
    void browser_picks(std::string pick) {
        // The pick is captured by value because the callback runs later, inside the dialog, when
        // this function's argument is gone.
        p.DIRECT = [pick](frame::Program& q) {
            // EXCLUDE_PICK decides where the names land. When it is set they are added to
            // EXCLUDE_SWITCH after a blank, so picks pile up; otherwise PICKED_FILES is
            // overwritten and just the latest pick stays.
            if (q.opt.EXCLUDE_PICK)
                q.opt.EXCLUDE_SWITCH =
                    q.opt.EXCLUDE_SWITCH.blank() ? pick : qix::cat(q.opt.EXCLUDE_SWITCH, " ", pick);
            else
                q.opt.PICKED_FILES = pick;
        };
    }
};

// A call on an option that is off opens its dialog, and a call on a selected one switches it off.
// The calls therefore come in pairs in this and the later cases, with keys queued just before the
// call that opens the window.
TEST_F(Entries, TempPathEmptyGivesTheBareSwitchAndThePathIsRemembered) {
    keys({ENTER});
    zip::TEMP_PATH(p);
    EXPECT_EQ(fragment(4), " -b");
    EXPECT_EQ(entry(4).SELECTED, 1);

    // No keys are queued, because the entry is selected and this call switches it off without a
    // dialog.
    zip::TEMP_PATH(p);
    EXPECT_EQ(fragment(4), "") << "switched off";
    type("D:\\TMP\\");
    keys({ENTER});
    zip::TEMP_PATH(p);
    EXPECT_EQ(fragment(4), " -bD:\\TMP\\");
    zip::TEMP_PATH(p);
    // Ctrl-Enter accepts the dialog without any typing, so the path in the switch can come just
    // from what was remembered.
    keys({CTRL_ENTER});
    zip::TEMP_PATH(p);
    EXPECT_EQ(fragment(4), " -bD:\\TMP\\") << "the path comes back when it opens again";
}

TEST_F(Entries, PasswordStartsEmptyIsTypedHiddenAndKeptNowhereElse) {
    // A leftover text is planted so that the result shows it was dropped: had it been kept, OLD
    // would show up in the switch or on the screen.
    p.zipdlg.PASSWORD_TEXT = "OLD";
    type("Se1");
    keys({ENTER});
    zip::ENC_FILE(p);
    EXPECT_EQ(fragment(19), " -sSe1");
    // The window at 15, 19: the entry at (2, 3) shows a placeholder per character.
    const auto& s = before_last_key();
    // Window positions count from 1, so (2, 3) in a window at 15, 19 is screen row 15 + 2 - 1 = 16
    // and column 19 + 3 - 1 = 21. Three typed characters give three placeholders, and the two
    // blanks after them show that nothing longer is displayed.
    EXPECT_EQ(text(s, 16, 21, 5), "***  ");
    EXPECT_EQ(text(s, 15, 36, 10), " Password ");
    EXPECT_TRUE(p.zipdlg.PASSWORD_TEXT.blank());

    // The first call switches the option off and the second opens it with Enter alone, so a
    // password surviving from the first round would show in the fragment.
    zip::ENC_FILE(p);
    keys({ENTER});
    zip::ENC_FILE(p);
    EXPECT_EQ(fragment(19), " -s") << "opened again for an option that was off, it starts empty";
}

// The password goes on a command line, where these would make a pipe or a redirection.
TEST_F(Entries, PasswordRefusesPipeAndRedirectionCharactersWithABeep) {
    // Of the seven characters typed, the three separators are refused with one beep each and the
    // four letters pass.
    type("a|b<c>d");
    keys({ENTER});
    zip::ENC_FILE(p);
    EXPECT_EQ(fragment(19), " -sabcd");
    EXPECT_EQ(console.beeps(), 3);
}

TEST_F(Entries, PasswordServesTheEntryOfTheSide) {
    // 14 is the password's entry on the unzip side. The dialog has to write to the entry this
    // number names, so entry 19 must stay empty.
    p.opt.OPT_NO_PASSWORD = 14;
    type("x");
    keys({ENTER});
    zip::ENC_FILE(p);
    EXPECT_EQ(fragment(14), " -sx");
    EXPECT_EQ(fragment(19), "");
}

TEST_F(Entries, ExcludeLinesMakeOneSwitch) {
    type("*.BAK");
    keys({ENTER});
    type("*.TMP");
    keys({ENTER});
    zip::EXCL_FILES(p);
    // The switch text is held in EXCLUDE_SWITCH, while entry 24 carries just the selected flag and
    // its fragment stays blank. The first line is shorter than 50 characters, so a blank is put
    // between the two.
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH.str(), " -x*.BAK *.TMP");
    EXPECT_EQ(entry(24).SELECTED, 1);
    EXPECT_EQ(fragment(24), "");
}

TEST_F(Entries, ExcludeEscDropsTheSwitchButTheLinesStay) {
    type("*.BAK");
    // Esc comes without an Enter after the text, yet the line is already stored: the next opening
    // builds the switch from it with Ctrl-Enter alone.
    keys({ESC});
    zip::EXCL_FILES(p);
    EXPECT_EQ(entry(24).SELECTED, 0);
    EXPECT_TRUE(p.opt.EXCLUDE_SWITCH.blank());
    keys({CTRL_ENTER});
    zip::EXCL_FILES(p);
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH.str(), " -x*.BAK");
    zip::EXCL_FILES(p);
    EXPECT_TRUE(p.opt.EXCLUDE_SWITCH.blank());
    EXPECT_TRUE(p.zipdlg.EXCLUDE_LINE1.blank()) << "switched off, the lines go";
}

TEST_F(Entries, ExcludePickFillsBothLines) {
    const std::string names = "ALPHA.TXT BETA.TXT GAMMA.TXT DELTA.TXT EPSILON.TXT ZETA.TXT ETA.TXT";
    browser_picks(names);
    keys({F3, CTRL_ENTER});
    zip::EXCL_FILES(p);
    EXPECT_EQ(p.zipdlg.EXCLUDE_LINE1.str(), names.substr(0, 50));
    EXPECT_EQ(p.zipdlg.EXCLUDE_LINE2.str(), names.substr(50));
    // The flag has to be back at 0, since while it is set a browser's names go to the exclude
    // switch instead of PICKED_FILES.
    EXPECT_EQ(p.opt.EXCLUDE_PICK, 0);
    EXPECT_EQ(p.BROWSE_SPEC, "*.*");
    // Line 1 holds 50 characters, so line 2 follows it directly.
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH.str(), " -x" + names);
}

TEST_F(Entries, ExcludeTakesTheMembersTheListerHandedBackThroughTheBrowser) {
    browser_picks("A.BAK");
    auto pick = p.DIRECT;
    p.DIRECT = [&](frame::Program& q) {
        pick(q);
        // L in the browser, then members tagged and handed over in the lister.
        q.opt.PICKED_FILES = " @C:\\TMP\\QIXTMP2.BAT";
        q.opt.FROM_LISTER = 1;
    };
    keys({F3, ENTER, ENTER});
    zip::EXCL_FILES(p);
    // The browser's pick and the lister's text both end up in the switch. The lister's text brings
    // its own leading blank, and just one blank stands between the two. PICKED_FILES must then be
    // empty, or the names would turn up in the next dialog that reads it.
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH.str(), " -xA.BAK @C:\\TMP\\QIXTMP2.BAT");
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());
}

TEST_F(Entries, ExcludeSecondPickAddsToTheFirst) {
    browser_picks("A.BAK B.BAK");
    keys({F3, F3, ENTER, ENTER});
    zip::EXCL_FILES(p);
    // Both picks hand over the same two names, and duplicates are not removed, so each name stands
    // twice.
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH.str(), " -xA.BAK B.BAK A.BAK B.BAK");
}

TEST_F(Entries, ExcludeOnlyOnTheSecondLineStaysOneSwitch) {
    // Enter on the empty first line moves on to the second. The empty line must add no blank after
    // the x.
    keys({ENTER});
    type("*.TMP");
    keys({ENTER});
    zip::EXCL_FILES(p);
    EXPECT_EQ(p.opt.EXCLUDE_SWITCH.str(), " -x*.TMP");
}

TEST_F(Entries, ZipNameStartsFromThePickAndTakesItAsTyped) {
    // A pick made before the dialog opens is offered as the entry's text, so Enter alone takes it
    // as the archive name.
    p.opt.PICKED_FILES = "C:\\WORK\\OLD.ZIP";
    keys({ENTER});
    zip::ZIP_NME(p);
    EXPECT_EQ(p.opt.ZIP_NAME.str(), "C:\\WORK\\OLD.ZIP");
    EXPECT_EQ(entry(1).SELECTED, 1);

    zip::ZIP_NME(p);
    EXPECT_TRUE(p.opt.ZIP_NAME.blank()) << "switched off";

    type("new");
    keys({ENTER});
    zip::ZIP_NME(p);
    EXPECT_EQ(p.opt.ZIP_NAME.str(), "new") << "no check, no extension added";
}

TEST_F(Entries, ZipNameOwnKeys) {
    // F3 with nothing picked empties the entry; F2 empties it too; Esc leaves no name.
    p.opt.PICKED_FILES = "A.ZIP";
    browser_picks("");
    keys({F3, ENTER});
    zip::ZIP_NME(p);
    EXPECT_TRUE(p.opt.ZIP_NAME.blank());
    EXPECT_EQ(p.BROWSE_SPEC, "*.*");

    zip::ZIP_NME(p);
    browser_picks("C:\\B.ZIP");
    // The file pattern has to be read while the browser runs: it is *.ZIP then, but back at *.*
    // once the dialog has ended, as checked above.
    std::string spec_seen;
    auto pick = p.DIRECT;
    p.DIRECT = [&](frame::Program& q) {
        spec_seen = q.BROWSE_SPEC.str();
        pick(q);
    };
    keys({F3, ENTER});
    zip::ZIP_NME(p);
    EXPECT_EQ(spec_seen, "*.ZIP");
    EXPECT_EQ(p.opt.ZIP_NAME.str(), "C:\\B.ZIP");

    zip::ZIP_NME(p);
    p.opt.PICKED_FILES = "C:\\C.ZIP";
    // F2 clears the pick that was loaded into the entry; without it D.ZIP would not stand alone.
    // The pick itself must be gone too, hence the check on PICKED_FILES.
    keys({F2});
    type("D.ZIP");
    keys({ENTER});
    zip::ZIP_NME(p);
    EXPECT_EQ(p.opt.ZIP_NAME.str(), "D.ZIP");
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());

    zip::ZIP_NME(p);
    type("E.ZIP");
    keys({ESC});
    zip::ZIP_NME(p);
    EXPECT_TRUE(p.opt.ZIP_NAME.blank());
    EXPECT_EQ(entry(1).SELECTED, 0);
}

TEST_F(Entries, FileNamesFirstLineOfFiftyJoinsWithoutABlank) {
    const std::string first(50, 'A');
    p.opt.PICKED_FILES = first + "B.TXT";
    keys({ENTER, ENTER});
    zip::FILE_NME(p);
    EXPECT_EQ(p.opt.FILE_LIST.str(), first + "B.TXT");
    EXPECT_TRUE(p.opt.PICKED_FILES.blank());

    zip::FILE_NME(p);
    EXPECT_TRUE(p.opt.FILE_LIST.blank()) << "switched off";
    type("A.TXT");
    keys({ENTER});
    type("B.TXT");
    keys({ENTER});
    zip::FILE_NME(p);
    EXPECT_EQ(p.opt.FILE_LIST.str(), "A.TXT B.TXT");
}

TEST_F(Entries, FileNamesTitleBySideAndLister) {
    // The titles are padded to the same 21 characters, so a shorter one also covers the whole
    // field and the comparison needs no length of its own.
    struct Title {
        std::uint8_t unzip_side, from_lister;
        const char* title;
    } titles[] = {{0, 0, " Files to be Zipped  "},
                  {0, 1, "Files to be Updated  "},
                  {1, 0, "  Destination Path   "},
                  {1, 1, "Files to be Extracted"}};
    for (const auto& t : titles) {
        SCOPED_TRACE(t.title);
        p.opt.UNZIP_SIDE = t.unzip_side;
        p.opt.FROM_LISTER = t.from_lister;
        // Esc leaves the option off, so the next round opens the window again instead of switching
        // the option off.
        keys({ESC});
        zip::FILE_NME(p);
        // The window at 14, 14, its title field at column 18 of the top border.
        EXPECT_EQ(text(before_last_key(), 14, 31, 21), t.title);
        // 0xD5 is the upper left corner in code page 437, with a double horizontal and a single
        // vertical line; it confirms the column the title is measured from.
        EXPECT_EQ(text(before_last_key(), 14, 14, 1), "\xD5");
    }
}

TEST_F(Entries, FileNamesPickFillsTheEmptyLines) {
    // Line 1 typed, line 2 empty: the pick goes to line 2.
    browser_picks("C:\\X\\B.TXT");
    type("A.TXT");
    keys({F3, CTRL_ENTER});
    zip::FILE_NME(p);
    EXPECT_EQ(p.opt.FILE_LIST.str(), "A.TXT C:\\X\\B.TXT");

    // Both lines empty: a long pick fills both.
    zip::FILE_NME(p);
    const std::string names = std::string(45, 'N') + " C:\\X\\C.TXT";
    browser_picks(names);
    keys({F3, CTRL_ENTER});
    zip::FILE_NME(p);
    EXPECT_EQ(p.zipdlg.FILE_LINE1.str(), names.substr(0, 50));
    EXPECT_EQ(p.zipdlg.FILE_LINE2.str(), names.substr(50));

    // F2 empties both lines and the pick.
    zip::FILE_NME(p);
    p.opt.PICKED_FILES = "C:\\X\\D.TXT";
    keys({F2});
    type("E.TXT");
    keys({ENTER, ENTER});
    zip::FILE_NME(p);
    EXPECT_EQ(p.opt.FILE_LIST.str(), "E.TXT");
}

TEST_F(Entries, VolumeLabelDrive) {
    // The letter is typed in lower case and reaches the switch in upper case.
    type("a");
    keys({ENTER});
    zip::VOL_LABEL(p);
    EXPECT_EQ(fragment(26), " -$A");
    zip::VOL_LABEL(p);
    EXPECT_EQ(fragment(26), "");
    EXPECT_EQ(entry(26).SELECTED, 0);
    keys({ENTER});
    zip::VOL_LABEL(p);
    EXPECT_EQ(fragment(26), " -$A") << "the drive letter is remembered";
    // The window is placed by the engine; the word Drive stands before the entry.
    const auto& s = before_last_key();
    bool found = false;
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 70; ++c)
            if (text(s, r, c, 12) == " Disk Drive ") {
                // The title begins at window column 3, so c + 1 is column 4, where the label
                // stands, and c + 9 is column 12, the one-character entry.
                EXPECT_EQ(text(s, r + 1, c + 1, 5), "Drive");
                EXPECT_EQ(text(s, r + 1, c + 9, 1), "A");
                found = true;
            }
    EXPECT_TRUE(found);
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    char out[32];
    // The format follows the dialog's date picture: the month is padded with a blank, day and year
    // with a zero. The 6th of May 1993 gives " 5/06/93".
    std::snprintf(out, sizeof out, "%2d/%02d/%02d", t.tm_mon + 1, t.tm_mday, t.tm_year % 100);
    return out;
}

TEST_F(Entries, SpecifiedDate) {
    // A one-digit month shows with a leading blank; the switch gets its zero.
    p.zipdlg.DATE_TEXT = " 5/06/93";
    // The same date is kept in two forms, with slashes for the entry and as six characters for the
    // switch, so both are set to agree.
    p.zipdlg.SPEC_DATE_TEXT = " 50693";
    keys({ENTER});
    zip::SPEC_DATE(p);
    EXPECT_EQ(fragment(20), " -t050693");
    EXPECT_EQ(p.zipdlg.SPEC_DATE_TEXT.str(), "050693");

    zip::SPEC_DATE(p);
    keys({ENTER});
    zip::SPEC_DATE(p);
    EXPECT_EQ(p.zipdlg.DATE_TEXT.str(), " 5/06/93") << "the date taken last comes back";

    zip::SPEC_DATE(p);
    // Home replaces the remembered date with today's, which Enter then accepts.
    keys({HOME, ENTER});
    zip::SPEC_DATE(p);
    EXPECT_EQ(p.zipdlg.DATE_TEXT.str(), today());

    // Typed over the picture, the slashes skipped.
    zip::SPEC_DATE(p);
    // The six digits typed land on the digits of this picture and pass over its slashes, so 010294
    // stands for 01/02/94.
    p.zipdlg.DATE_TEXT = "12/31/99";
    type("010294");
    keys({ENTER});
    zip::SPEC_DATE(p);
    EXPECT_EQ(fragment(20), " -t010294");
}

TEST_F(Entries, SpecifiedDateStartsWithTodayTheFirstTime) {
    keys({ENTER});
    zip::SPEC_DATE(p);
    EXPECT_EQ(p.zipdlg.DATE_TEXT.str(), today());
    // The date varies from day to day, so the length is checked: three characters of switch and
    // six digits, the month's blank having become a zero.
    EXPECT_EQ(fragment(20).size(), 9u);
}

} // namespace
