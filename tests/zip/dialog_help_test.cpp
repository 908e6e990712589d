// F1 in every zip dialog shows the help topic the dialog names.
#include "pc/key_codes.h"
#include "tests/zip/zip_test_kit.h"
#include "zip/menu/dialogs.h"

#include <string>

namespace {

using namespace pc::key;

struct DialogHelp : ziptest::ZipTest {};

// Every dialog is opened with F1 as its first key, and the topic's text is looked for on the
// screen that stood while the help was open.
TEST_F(DialogHelp, F1ShowsTheDialogsOwnTopic) {
    const struct {
        void (*dialog)(frame::Program&);
        const char* topic;
    } dialogs[] = {
        {zip::MOVE_FILES, "MOV"},     {zip::TEMP_PATH, "TEMPP"},  {zip::ENC_FILE, "PASS"},
        {zip::EXCL_FILES, "EXCLUDE"}, {zip::ZIP_NME, "ZNAME"},    {zip::FILE_NME, "FL_NM"},
        {zip::VOL_LABEL, "DRV"},      {zip::SPEC_DATE, "SPDT"},   {zip::COMP_METHOD, "CMP_MTHD"},
        {zip::ANSI_COM, "ANSI_COM"},  {zip::TMDT_LATEST, "TMDT"}, {zip::ORIG_DATE, "ORIG_DT"},
        {zip::FILE_COM, "FL_COM"},    {zip::REC_PATH, "REC_PTH"}, {zip::MASK_UNMASK, "MSK"},
        {zip::HID_SYS, "HID_SYS"},    {zip::TECH_COM, "ZTECH"},
    };
    std::string file;
    // Each topic gets one line such as "@MOV Help on MOV", so the text on screen tells which topic
    // was looked up.
    for (const auto& d : dialogs) file += std::string("@") + d.topic + " Help on " + d.topic + "\n";
    // The reader returns this text whatever file name it is given, so no help file has to exist on
    // disk.
    p.ui.set_help_reader([file](const std::string&) { return std::optional<std::string>(file); });
    p.ui.SET_HELP_FILE("QIX.HLP");
    p.opt.OPT_NO_PASSWORD = 19;
    p.opt.OPT_NO_MASK = 11;
    p.opt.OPT_NO_ZIPNAME = 1;
    p.opt.OPT_NO_FILES = 2;

    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.topic);
        // The first Esc closes the help and the second the dialog.
        keys({F1, ESC, ESC});
        d.dialog(p);
        const std::string title = std::string("Help on ") + d.topic + " ";
        bool shown = false;
        // Keys are counted from 0, so the last but one is the first Esc, the moment when the help
        // is still shown.
        const auto& s = console.before_key(console.keys_awaited() - 2);
        for (int r = 1; r <= 25; ++r)
            shown = shown || ziptest::text(s, r, 1, 80).find(title) != std::string::npos;
        EXPECT_TRUE(shown);
        EXPECT_EQ(console.keys_left(), 0);
    }
}

} // namespace
