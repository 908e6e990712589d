/*
 * Puts together the two command lines of a conversion, unpack then zip, which must name the same
 * directory, so both take it from scratch_dir.
 */
#include "convert/rules/commands.h"

#include "common/fixed_text.h"

namespace convert {

std::string scratch_dir(const settings::ConfigRecord& cfg) {
    return qix::cat(cfg.SAV_PTH, SCRATCH_NAME);
}

std::string unpack_command(std::string_view program, std::string_view archive,
                           const settings::ConfigRecord& cfg) {
    return qix::cat(qix::clip(program), " ", qix::clip(archive), " ", scratch_dir(cfg), "\\");
}

std::string zip_command(const settings::ConfigRecord& cfg, std::string_view zip_name,
                        const Unpacked& unpacked) {
    std::string cmd = qix::cat(cfg.ZPTH);
    cmd += cfg.OPT.padded();
    const auto add = [&](std::string_view option) {
        // An options field used to its last character leaves no blank to part it from a switch;
        // the switches bring their own blank at the end.
        if (cmd.back() != ' ') cmd += ' ';
        cmd += option;
    };
    if (unpacked.sub_directories) add("-r -p ");
    if (unpacked.hidden_files) add("-wh ");
    return cmd + qix::cat(cfg.DESTPTH, qix::clip(zip_name), " ", scratch_dir(cfg), "\\*.*");
}

} // namespace convert
