// ZIP2EXE as a DOS program: NAME.ZIP becomes the self-extracting NAME.EXE beside it, made of
// unzipsfx's stub followed by the archive, with the archive's offsets adjusted by zip -A.
#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/private_dir.h"
#include "archivers/common/spawn.h"
#include "archivers/common/switches.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

constexpr const char* STUB = "/usr/bin/unzipsfx";

// Also false for an empty input file, since inserting a buffer that yields no characters sets the
// stream's failbit.
bool append(std::ofstream& out, const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out << in.rdbuf();
    return static_cast<bool>(out);
}

int make_self_extracting(dos::FileSystem& fs, const std::string& name) {
    const auto archive = archivers::archive_host_path(fs, name, true);
    if (!archive) {
        std::printf("ZIP2EXE: cannot find %s\n", archivers::with_zip_extension(name).c_str());
        return archivers::MISSING_FILE;
    }
    // Only the extension changes, so C/DATA.ZIP gives C/DATA.EXE in the same directory.
    const std::filesystem::path exe = std::filesystem::path(*archive).replace_extension(".EXE");
    // Built where no one else can plant a name, then renamed over the program whole.
    const archivers::PrivateDir work(exe.parent_path().string());
    const std::string temp = work.file(exe.filename().string());
    {
        // The inner block ends the stream's life, which flushes and closes the file before zip
        // opens it by name.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // The stub has to come first, as the system starts the file from its beginning; the
        // archive behind it is found from its end.
        if (!work.made() || !append(out, STUB) || !append(out, *archive)) {
            std::printf("ZIP2EXE: cannot write %s\n", exe.filename().c_str());
            return 1;
        }
    }
    archivers::Run adjust{{"zip", "-A", "-q", temp}};
    adjust.env = archivers::password_env("");
    // Returning here, before the rename, leaves an existing program of that name as it was.
    if (archivers::run(adjust).status != 0) return 1;
    ::chmod(temp.c_str(), 0755);
    std::error_code ec;
    // The mode is set beforehand, so the file is already executable when it appears under its
    // final name, replacing any earlier one.
    std::filesystem::rename(temp, exe, ec);
    if (ec) {
        std::printf("ZIP2EXE: cannot write %s\n", exe.filename().c_str());
        return 1;
    }
    std::printf("ZIP2EXE: %s made\n", exe.filename().c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, [](const std::string& tail, dos::FileSystem& fs) {
        const auto words = archivers::split_words(tail);
        if (words.empty()) {
            std::printf("Usage: ZIP2EXE zipfile\n");
            return archivers::BAD_PARAMETERS;
        }
        // Words after the first are ignored.
        return make_self_extracting(fs, words.front());
    });
}
