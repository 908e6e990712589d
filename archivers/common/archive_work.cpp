#include "archivers/common/archive_work.h"

#include "archivers/common/abandon.h"
#include "archivers/common/member_match.h"
#include "archivers/common/spawn.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace archivers {

std::map<std::string, std::string> password_env(const std::string& password) {
    // Both programs unquote these variables unreliably (a backslash inside quotes shifts the
    // text), so the password goes unquoted: the command tail holds no blanks. zip takes it
    // apart from -P unless it begins with a quote, which would open a quoted word; unzip
    // takes it glued on, which also keeps a leading "-" or "=" its own.
    if (password.empty()) return {{"ZIPOPT", ""}, {"UNZIP", ""}, {"UNZIPOPT", ""}, {"ZIPINFO", ""}};
    // A password typed at the terminal may hold blanks: both take it in quotes, apart from -P.
    if (password.find_first_of(" \t") != std::string::npos)
        return {{"ZIPOPT", "-P \"" + password + "\""},
                {"UNZIP", "-P \"" + password + "\""},
                {"UNZIPOPT", ""},
                {"ZIPINFO", ""}};
    const bool glue = password.front() == '"';
    return {{"ZIPOPT", (glue ? "-P" : "-P ") + password},
            {"UNZIP", "-P" + password},
            {"UNZIPOPT", ""},
            {"ZIPINFO", ""}};
}

bool zip_takes_password(const std::string& password) {
    const bool blanks = password.find_first_of(" \t") != std::string::npos;
    return !password.starts_with("-") &&
           !(blanks && password.find_first_of("\"\\") != std::string::npos);
}

namespace {

std::error_code last_error() {
    return {errno, std::generic_category()};
}

// Writes all of fd_in to fd_out; the first error of either side.
std::error_code copy_bytes(int fd_in, int fd_out) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd_in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return last_error();
        if (n == 0) return {};
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(fd_out, buf + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return last_error();
            done += w;
        }
    }
}

} // namespace

std::error_code copy_file(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return last_error();
    struct stat st {};
    ::fstat(in, &st);
    const int out =
        ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        const auto ec = last_error();
        ::close(in);
        return ec;
    }
    std::error_code ec = copy_bytes(in, out);
    if (!ec && ::fsync(out) != 0) ec = last_error();
    if (::close(out) != 0 && !ec) ec = last_error();
    ::close(in);
    if (ec) ::unlink(to.c_str());
    return ec;
}

namespace {

std::string parent_of(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

} // namespace

ArchiveWork::ArchiveWork(std::string archive, const std::string& work_dir)
    : archive_(std::move(archive)), dir_(work_dir.empty() ? parent_of(archive_) : work_dir) {
    if (!dir_.made()) return;
    temp_ = dir_.file(std::filesystem::path(archive_).filename().string());
    struct stat st {};
    existed_ = ::stat(archive_.c_str(), &st) == 0;
    old_date_ = st.st_mtime;
    ready_ = !existed_ || !copy_file(archive_, temp_);
}

ArchiveWork::Commit ArchiveWork::commit(const std::map<std::string, std::string>& env,
                                        bool test_first, bool keep_date) {
    struct stat st {};
    if (abandoned()) return Commit::Abandoned;
    if (::stat(temp_.c_str(), &st) != 0) return Commit::TestFailed;
    if (test_first) {
        Run test{{"unzip", "-tqq", unzip_archive_literal(temp_)}};
        test.env = env;
        test.capture = true;
        if (run(test).status != 0) return abandoned() ? Commit::Abandoned : Commit::TestFailed;
    }
    std::error_code ec;
    std::filesystem::rename(temp_, archive_, ec);
    if (ec.value() == EXDEV) {
        // Built on another file system (-b): copied beside the archive first, so the archive
        // is replaced whole or not at all.
        const PrivateDir beside(parent_of(archive_));
        const std::string copy = beside.file("new");
        ec = beside.made() ? copy_file(temp_, copy)
                           : std::error_code(errno, std::generic_category());
        if (!ec) std::filesystem::rename(copy, archive_, ec);
    }
    if (ec) {
        failure_ = ec.message();
        return Commit::WriteFailed;
    }
    if (keep_date && existed_) {
        const utimbuf times{static_cast<time_t>(old_date_), static_cast<time_t>(old_date_)};
        ::utime(archive_.c_str(), &times);
    }
    return Commit::Done;
}

std::string commit_failure_text(const ArchiveWork& work, ArchiveWork::Commit result,
                                const std::string& archive_name) {
    switch (result) {
    case ArchiveWork::Commit::Done:
        return "";
    case ArchiveWork::Commit::TestFailed:
        return "the new archive did not test good; " + archive_name + " is unchanged";
    case ArchiveWork::Commit::WriteFailed:
        return "cannot write the new archive (" + work.failure() + "); " + archive_name +
               " is unchanged";
    case ArchiveWork::Commit::Abandoned:
        return "abandoned; " + archive_name + " is unchanged";
    }
    return "";
}

} // namespace archivers
