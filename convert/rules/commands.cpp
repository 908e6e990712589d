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
                        bool sub_directories) {
    std::string cmd = qix::cat(cfg.ZPTH);
    cmd += cfg.OPT.padded();
    if (sub_directories) cmd += cmd.back() == ' ' ? "-r -p " : " -r -p ";
    return cmd + qix::cat(cfg.DESTPTH, qix::clip(zip_name), " ", scratch_dir(cfg), "\\*.*");
}

} // namespace convert
