// What the converter tests share: drive C: on a temporary tree, the archives in C:\WORK (the
// current directory), the program directory C:\QIX\ for the scratch directory, and the real
// conversion and zip programs found along PATH, as a user's setup finds them.
#pragma once

#include "archivers/common/spawn.h"
#include "frame/state/program.h"
#include "tests/testkit/old_archives.h"
#include "tests/zip/zip_test_kit.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace converttest {

using ziptest::text;

struct ConvertTest : ::testing::Test {
    testkit::TempTree tree;
    std::string work = tree.dir("WORK");
    std::string home = tree.dir("QIX");
    ziptest::SeeingConsole console;
    dos::FileSystem fs{dos::DriveTable{{'C', tree.root()}}, work};
    frame::Program p{console, fs};
    std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";

    void SetUp() override {
        setenv("PATH", (std::string(QIX_BINARY_DIR) + "/archivers:" + old_path).c_str(), 1);
        p.cfg.SAV_PTH = "C:\\QIX\\";
        p.cfg.conv[0] = {"LHA e", "LZH"};
        p.cfg.conv[1] = {"PKUNPAK -e", "ARC"};
        p.cfg.conv[2] = {"UNPACK", "TGZ"};
    }
    void TearDown() override { setenv("PATH", old_path.c_str(), 1); }

    void fixture(const std::string& name, const std::string& as = "") {
        std::filesystem::copy_file(testkit::archive_fixture(name),
                                   tree.path("WORK/" + (as.empty() ? name : as)));
    }
    // The fixture with its compressed member's data damaged; its headers still read.
    void damaged_fixture(const std::string& name) {
        fixture(name);
        std::string bytes = tree.read("WORK/" + name);
        bytes.replace(testkit::compressed_data_at(name), 4, "\0\0\0\0", 4);
        tree.file("WORK/" + name, bytes);
    }
    // The files of a ZIP archive and their bytes, read by Info-ZIP, names in upper case.
    std::map<std::string, std::string> zip_files(const std::string& rel) {
        archivers::Run list({"unzip", "-Z1", tree.path(rel)});
        list.capture = true;
        list.quiet_errors = true;
        std::map<std::string, std::string> out;
        std::string names = archivers::run(list).output;
        for (std::size_t at = 0; at < names.size();) {
            const std::size_t end = names.find('\n', at);
            const std::string name = names.substr(at, end - at);
            at = end == std::string::npos ? names.size() : end + 1;
            archivers::Run one({"unzip", "-p", tree.path(rel), name});
            one.capture = true;
            std::string upper = name;
            for (char& c : upper)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            out[upper] = archivers::run(one).output;
        }
        return out;
    }
    // The texts of the message windows the user was shown, in order: each one opens in the
    // middle of the screen (its frame at row 11, column 17; the text two rows lower).
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (int k = 0; k < console.keys_awaited(); ++k) {
            const pc::TextScreen& s = console.before_key(k);
            if (text(s, 11, 33, 15) != " Error Message ") continue;
            const std::string shown = text(s, 13, 22, 37);
            const auto from = shown.find_first_not_of(' ');
            out.push_back(from == std::string::npos
                              ? ""
                              : shown.substr(from, shown.find_last_not_of(' ') - from + 1));
        }
        return out;
    }
    bool scratch_exists() const { return tree.exists("QIX/QIXTMP)("); }
    bool scratch_empty() const { return std::filesystem::is_empty(tree.path("QIX/QIXTMP)(")); }
};

} // namespace converttest
