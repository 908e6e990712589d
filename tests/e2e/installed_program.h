// What the end-to-end tests of the browser share: the build installed under a fresh prefix, its
// home directory as drive C: with the working directory C:\WORK, and the program started there
// in a real terminal, led from the first start's setup screens through a menu's F3 to the file
// browser.
//
//     e2e::InstalledProgram installed;
//     ASSERT_TRUE(installed.ok);
//     TmuxScreen t({installed.prefix.path("bin/qixer")}, installed.options());
//     ASSERT_TRUE(e2e::to_browser(t, "c", "Zip Option Menu", "C:\\WORK"));
#pragma once

#include "tests/testkit/temp_tree.h"
#include "tests/testkit/tmux_screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// A shell command run quietly; its exit status.
inline int run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str());
}

struct InstalledProgram {
    testkit::TempTree prefix;
    std::string home = prefix.dir("home");
    std::string work = prefix.dir("home/WORK");
    bool ok = run("cmake --install '" QIX_BINARY_DIR "' --prefix '" + prefix.root() + "'") == 0;

    // A user's terminal in C:\WORK; `drives` ("D=/path;") stand between C: and Z=/.
    testkit::TmuxScreen::Options options(const std::string& drives = "",
                                         std::map<std::string, std::string> env = {}) const {
        testkit::TmuxScreen::Options o;
        o.cwd = work;
        o.env = std::move(env);
        o.env["HOME"] = home;
        o.env["XDG_DATA_HOME"] = home + "/.local/share";
        o.env["QIX_DRIVES"] = "C=" + home + ";" + drives + "Z=/";
        return o;
    }
};

// Both setup screens taken as they come, the main menu's item `menu_key`, F3 on the menu titled
// `menu_title`, the order by name, and the browser showing `shown`, still.
inline ::testing::AssertionResult to_browser(testkit::TmuxScreen& t, std::string_view menu_key,
                                             std::string_view menu_title, std::string_view shown) {
    const auto missing = [&](std::string_view what) {
        return ::testing::AssertionFailure() << "no " << what << " on\n" << t.screen_text();
    };
    struct Step {
        std::string_view awaited;
        std::vector<std::string_view> keys;
    };
    if (auto setup = t.through_first_setup(); !setup) return setup;
    const Step steps[] = {{"C: Compress Files", {menu_key, "Enter"}},
                          {menu_title, {"F3"}},
                          {"Listing Sort Order", {"Enter"}}};
    for (const Step& s : steps) {
        if (!t.wait_for(s.awaited)) return missing(s.awaited);
        for (std::string_view k : s.keys) t.keys({k});
    }
    if (!t.wait_for(shown)) return missing(shown);
    if (!t.wait_stable()) return missing("a still screen");
    return ::testing::AssertionSuccess();
}

} // namespace e2e
