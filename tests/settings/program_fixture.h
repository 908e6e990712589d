// A program state over two drives mapped onto a temporary tree, a scripted keyboard, and the
// screen as it stood when the script ran out.
#pragma once

#include "frame/state/program.h"
#include "pc/headless_console.h"
#include "settings/record/config_layout.h"
#include "settings/record/settings_file.h"

#include "tests/testkit/temp_tree.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>

namespace testkit {

class SnapshotConsole : public pc::HeadlessConsole {
  public:
    // The screen the user saw while the program waited for the key that never came.
    std::optional<pc::TextScreen> seen;
    pc::Cell at(int row, int col) const { return seen ? seen->get(row, col) : pc::Cell{}; }
    std::string text_at(int row, int col, int len) const {
        std::string out;
        for (int c = col; c < col + len; ++c) out += static_cast<char>(at(row, c).ch);
        return out;
    }

  protected:
    pc::KeyEvent device_key(bool wait) override {
        if (wait && keys_left() == 0) seen = screen();
        return HeadlessConsole::device_key(wait);
    }
};

class ProgramTest : public ::testing::Test {
  protected:
    TempTree tree;
    std::string c_root = tree.dir("c");
    std::string d_root = tree.dir("d");
    std::string work = tree.dir("c/WORK");
    dos::FileSystem fs{dos::DriveTable{{'C', c_root}, {'D', d_root}}, work};
    SnapshotConsole console;
    frame::Program p{console, fs};

    // Runs a procedure; false when it was still waiting for a key at the end of the script.
    bool run(void (*procedure)(frame::Program&)) {
        try {
            procedure(p);
            return true;
        } catch (const pc::OutOfKeys&) {
            return false;
        }
    }

    // Names a help file that holds a line "help of <topic>" for each of the given topics,
    // whatever name it is asked for by.
    void help_for(std::initializer_list<const char*> topics) {
        std::string file;
        for (const char* t : topics)
            file += std::string("@") + t + " " + t + "\nhelp of " + t + "\n";
        p.ui.set_help_reader([file](const std::string&) { return file; });
    }
    // Whether the screen as it stood when the keys ran out shows the text.
    bool shows(std::string_view text) const {
        for (int row = 1; row <= pc::ROWS; ++row)
            if (console.text_at(row, 1, pc::COLS).find(text) != std::string::npos) return true;
        return false;
    }

    // A settings file holding the record, at a path relative to the tree.
    void store(std::string_view rel, const settings::ConfigRecord& r) {
        tree.file(rel, settings::file_prologue() + settings::encode(r));
    }
    // The record a settings file holds (blank when it holds none).
    settings::ConfigRecord stored(std::string_view rel) const {
        const std::string bytes = tree.exists(rel) ? tree.read(rel) : std::string();
        const std::size_t at = settings::file_prologue().size();
        if (bytes.size() < at + settings::RECORD_SIZE) return {};
        return settings::decode(std::string_view(bytes).substr(at, settings::RECORD_SIZE));
    }
};

// What a first run with Enter on every field stores, started in the directory `dir` of drive
// C: (written with its backslash): the batch file goes to the drive's root.
inline settings::ConfigRecord first_run_record(const std::string& dir) {
    settings::ConfigRecord r;
    r.HPTH = dir + "QIX.HLP";
    r.ZPTH = dir;
    r.SAV_PTH = r.TMPATH = dir;
    r.QIXPTH = "C:\\";
    r.conv[0] = {"LHA e", "LZH"};
    r.conv[1] = {"PKUNPAK -e", "ARC"};
    return r;
}

// The five launcher lines as the file holds them.
inline std::string launcher(std::string_view tmp, std::string_view prog) {
    return "@ECHO OFF\r\nSET RUNTMP=" + std::string(tmp) +
           "\r\nPRINT /D:PRN /Q:20 /B:1024 /S:20 /M:4 /U:2 > NUL\r\n" + std::string(prog) +
           "QIXER " + std::string(prog) + "\r\nCLS\r\n";
}

} // namespace testkit
