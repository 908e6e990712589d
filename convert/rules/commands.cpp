/*
 * Builds the unpack and zip command lines as plain text; both take the scratch directory without
 * its closing backslash and add it themselves.
 */
#include "convert/rules/commands.h"

#include "common/fixed_text.h"

namespace convert {

std::string unpack_command(std::string_view program, std::string_view archive,
                           std::string_view scratch) {
    return qix::cat(qix::clip(program), " ", qix::clip(archive), " ", scratch, "\\");
}

std::string zip_command(const settings::ConfigRecord& cfg, std::string_view zip_name,
                        std::string_view scratch, const Unpacked& unpacked) {
    std::string cmd = qix::cat(cfg.ZPTH);
    cmd += cfg.OPT.padded();
    const auto add = [&](std::string_view option) {
        // Options filling their field to the last column would otherwise run into the switch.
        if (cmd.back() != ' ') cmd += ' ';
        cmd += option;
    };
    if (unpacked.sub_directories) add("-r -p ");
    if (unpacked.hidden_files) add("-wh ");
    // DESTPTH must already end in its backslash, since the name follows directly.
    return cmd + qix::cat(cfg.DESTPTH, qix::clip(zip_name), " ", scratch, "\\*.*");
}

} // namespace convert
