/*
 * Checks the rules that pick an unpacker by extension and build the command lines, as plain calls
 * on a hand-filled configuration, with no console or disk.
 */
#include "convert/rules/commands.h"
#include "convert/rules/program_choice.h"

#include <gtest/gtest.h>

// Results count from 1, so conv[3] is program 4. "GZ " matches A.GZ once trimmed, but X.Z matches
// neither GZ nor 7Z, as the whole extension must agree. An empty extension must not match the
// blank entries 2 and 4.
TEST(ProgramChoice, TheExtensionAfterTheDotMatchesTrimmed) {
    settings::ConfigRecord cfg;
    cfg.conv[0] = {"LHA e", "LZH"};
    cfg.conv[1] = {"PKUNPAK -e", "ARC"};
    cfg.conv[3] = {"UNPACK", "GZ "};
    cfg.conv[5] = {"UNPACK", "7Z"};
    struct Case {
        const char* name;
        std::optional<int> program;
        const char* base;
    } cases[] = {
        {"SAMPLE.LZH", 1, "SAMPLE"},
        {"OLD.ARC", 2, "OLD"},
        {"A.GZ", 4, "A"},
        {"B.7Z", 6, "B"},
        {"X.Z", {}, "X"},
        {"README.", {}, "README"},
        {"README", {}, "README"},
        {"C.ZLH", {}, "C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(convert::matching_program(cfg, c.name), c.program) << c.name;
        EXPECT_EQ(convert::base_of(c.name), c.base) << c.name;
    }
}

TEST(ProgramChoice, CommandsAsTheProgramsTakeThem) {
    settings::ConfigRecord cfg;
    cfg.ZPTH = "C:\\PK\\";
    cfg.OPT = "PKZIP -m";
    cfg.DESTPTH = "C:\\OUT\\";
    const std::string scratch = "C:\\TOOLS\\QIXTMP)(";
    EXPECT_EQ(convert::unpack_command("PKUNPAK -e", "OLD.ARC", scratch),
              "PKUNPAK -e OLD.ARC C:\\TOOLS\\QIXTMP)(\\");
    // The option text is padded to 32 characters: 8 of "PKZIP -m" and these 24 blanks, with the
    // extra switches after them.
    const std::string blanks(24, ' ');
    const struct {
        convert::Unpacked tree;
        std::string options;
    } cases[] = {
        {{{}, false, false}, ""},
        {{{}, true, false}, "-r -p "},
        {{{}, false, true}, "-wh "},
        {{{}, true, true}, "-r -p -wh "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convert::zip_command(cfg, "NEW", scratch, c.tree),
                  "C:\\PK\\PKZIP -m" + blanks + c.options +
                      "C:\\OUT\\NEW C:\\TOOLS\\QIXTMP)(\\*.*");
}
