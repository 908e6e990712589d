/*
 * Builds five batch lines from two settings paths, clipping each line last so that a path ending
 * it leaves no trailing blanks.
 */
#include "settings/launcher.h"

namespace settings {

std::array<std::string, 5> launcher_lines(const ConfigRecord& cfg) {
    std::array<std::string, 5> lines = {
        "@ECHO OFF",
        qix::cat("SET RUNTMP=", cfg.TMPATH),
        "PRINT /D:PRN /Q:20 /B:1024 /S:20 /M:4 /U:2 > NUL",
        qix::cat(cfg.SAV_PTH, "QIXER ", cfg.SAV_PTH),
        "CLS",
    };
    for (std::string& line : lines) line = std::string(qix::clip(line));
    return lines;
}

} // namespace settings
