// ZIP2EXE as a DOS program: NAME.ZIP becomes the self-extracting NAME.EXE beside it, made of
// unzipsfx's stub followed by the archive. Each is copied once, inside the kernel where it
// can, and only the offsets the archive states are then rewritten where they lie; zip -A,
// which writes the whole file again, is left for records that must grow.
#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/private_dir.h"
#include "archivers/common/spawn.h"
#include "archivers/common/switches.h"
#include "archivers/common/visible_text.h"
#include "archivers/zip2exe/moved_offsets.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* STUB = "/usr/bin/unzipsfx";
constexpr std::size_t CHUNK = 1 << 30;

// The rest of `in` appended to `out`; the number of bytes, or -1.
long long append(int in, int out) {
    long long total = 0;
    bool in_kernel = true;
    while (true) {
        ssize_t got = -1;
        if (in_kernel) {
            got = ::copy_file_range(in, nullptr, out, nullptr, CHUNK, 0);
            // Between file systems, or where the kernel cannot: sendfile copies as well.
            if (got < 0 && total == 0 &&
                (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                in_kernel = false;
                continue;
            }
        } else {
            got = ::sendfile(out, in, nullptr, CHUNK);
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) return total;
        total += got;
    }
}

long long append_file(const char* path, int out) {
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0) return -1;
    const long long n = append(in, out);
    ::close(in);
    return n;
}

// Whether an existing program may go: -o says so, else the user is asked.
bool may_replace(const std::string& shown, bool told) {
    if (told) return true;
    std::printf("ZIP2EXE: %s exists. Replace it? (y/n) ", shown.c_str());
    std::fflush(stdout);
    std::string answer;
    const bool yes = std::getline(std::cin, answer) && (answer == "y" || answer == "Y");
    if (!yes) std::printf("\nZIP2EXE: %s is left as it was\n", shown.c_str());
    return yes;
}

enum class Built { Done, NotZip, Failed };

// The stub and the archive in `temp`, its offsets where they now lie.
Built build(const std::string& temp, const std::string& archive) {
    const int out = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0) return Built::Failed;
    const long long base = append_file(STUB, out);
    const long long size = base < 0 ? -1 : append_file(archive.c_str(), out);
    Built built = Built::Failed;
    if (size >= 0) {
        switch (zip2exe::move_offsets(out, static_cast<std::uint64_t>(base), archive)) {
        case zip2exe::Moved::Done:
            built = Built::Done;
            break;
        case zip2exe::Moved::NotZip:
            built = Built::NotZip;
            break;
        case zip2exe::Moved::TooWide: {
            archivers::Run adjust{{"zip", "-A", "-q", temp}};
            adjust.env = archivers::password_env("");
            built = archivers::run(adjust).status == 0 ? Built::Done : Built::Failed;
            break;
        }
        case zip2exe::Moved::WriteFailed:
            break;
        }
    }
    if (built == Built::Done && ::fchmod(out, 0755) != 0) built = Built::Failed;
    if (::close(out) != 0 && built == Built::Done) built = Built::Failed;
    return built;
}

int make_self_extracting(dos::FileSystem& fs, const std::string& name, bool replace) {
    const auto archive = archivers::archive_host_path(fs, name, true);
    if (!archive) {
        std::printf("ZIP2EXE: cannot find %s\n", archivers::with_zip_extension(name).c_str());
        return archivers::MISSING_FILE;
    }
    const std::filesystem::path exe = std::filesystem::path(*archive).replace_extension(".EXE");
    const std::string shown = archivers::visible_name(exe.filename().string());
    struct stat st {};
    const bool exists = ::lstat(exe.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        std::printf("ZIP2EXE: %s is a directory\n", shown.c_str());
        return 1;
    }
    if (exists && !may_replace(shown, replace)) return 1;
    // Built where no one else can plant a name, then renamed over the program whole.
    const archivers::PrivateDir work(exe.parent_path().string());
    const std::string temp = work.file(exe.filename().string());
    const Built built = work.made() ? build(temp, *archive) : Built::Failed;
    if (built == Built::NotZip) {
        std::printf(
            "ZIP2EXE: %s is not a ZIP archive\n",
            archivers::visible_name(std::filesystem::path(*archive).filename().string()).c_str());
        return 1;
    }
    if (built != Built::Done) {
        std::printf("ZIP2EXE: cannot write %s\n", shown.c_str());
        return 1;
    }
    // A program that appeared meanwhile is not replaced unasked.
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, exe.c_str(), exists ? 0 : RENAME_NOREPLACE) !=
        0) {
        std::printf(errno == EEXIST ? "ZIP2EXE: %s appeared meanwhile and is left as it was\n"
                                    : "ZIP2EXE: cannot write %s\n",
                    shown.c_str());
        return 1;
    }
    std::printf("ZIP2EXE: %s made\n", shown.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return archivers::dos_main(argc, argv, [](const std::string& tail, dos::FileSystem& fs) {
        auto words = archivers::split_words(tail);
        const bool replace = !words.empty() && (words.front() == "-o" || words.front() == "/o" ||
                                                words.front() == "-O" || words.front() == "/O");
        if (replace) words.erase(words.begin());
        if (words.empty()) {
            std::printf("Usage: ZIP2EXE [-o] zipfile\n");
            return archivers::BAD_PARAMETERS;
        }
        return make_self_extracting(fs, words.front(), replace);
    });
}
