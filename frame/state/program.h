// The program-wide state the procedures share. Tests run a procedure on a Program of their own.
#pragma once

#include "common/fixed_text.h"
#include "dos/file_system.h"
#include "dos/text_file.h"
#include "frame/state/browser_memory.h"
#include "frame/state/convert_memory.h"
#include "frame/state/list_files.h"
#include "frame/state/lister_memory.h"
#include "frame/state/option_state.h"
#include "frame/state/unzip_dialog_memory.h"
#include "frame/state/zip_dialog_memory.h"
#include "frame/ui/ui.h"
#include "pc/console.h"
#include "settings/record/config_record.h"
#include "settings/record/settings_file.h"

#include <cstdint>
#include <functional>

namespace frame {

struct Program {
    Program(pc::Console& c, dos::FileSystem& f) : console(c), fs(f), ui(c), TEXT_FILE(f) {}

    pc::Console& console;
    dos::FileSystem& fs;
    ui::Ui ui;

    // Start-up and end of run.
    qix::FixedText<40> START_DIR;
    qix::FixedText<40> ARG_DIR;
    settings::SettingsFileName CFG_FILE_NAME;
    std::uint8_t CUR_OPTION = 0;
    qix::FixedText<120> CMD_LINE;
    int RUN_STATUS = 0; // exit status of the last outside command: kept, never acted on
    qix::FixedText<12> BROWSE_SPEC;
    int TMP_BAT_COUNT = 0; // list files numbered so far; the main menu numbers from 1 again
    ListFiles list_files;  // the list files this run wrote
    qix::FixedText<40> TEXT_FILE_NAME;
    qix::FixedText<255> TEXT_LINE;
    dos::TextFile TEXT_FILE;

    // Settings: the working copies, and the record buffer touched only while the file is
    // read or written.
    settings::ConfigRecord cfg;
    settings::ConfigRecord record;
    std::uint8_t& BROWSE_SORT() { return cfg.SORT; }
    std::uint8_t& BROWSE_WIDE() { return cfg.EXTEND; }
    std::uint8_t& BROWSE_HIDE() { return cfg.HIDSYS; }
    qix::FixedText<3>& AUTH_SWITCH() { return cfg.AUTHENT; }

    // The command builders.
    OptionState opt;
    ZipDialogMemory zipdlg;
    UnzipDialogMemory unzipdlg;

    // The file browser's memory between its calls.
    BrowserMemory browser;
    // The archive lister's.
    ListerMemory lister;

    // The converter and the browser's conversions.
    ConvertMemory convert;

    // Subsystems that start one standing above them call it through these hooks, which the
    // frame fills in at start-up; until then they do nothing.
    std::function<void(Program&)> DIRECT = [](Program&) {};   // the file browser
    std::function<void(Program&)> LISTIT = [](Program&) {};   // the archive lister
    std::function<void(Program&)> CONVERTS = [](Program&) {}; // the archive converter
};

} // namespace frame
