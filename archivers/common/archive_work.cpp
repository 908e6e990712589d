#include "archivers/common/archive_work.h"

#include "archivers/common/member_match.h"
#include "archivers/common/spawn.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace archivers {

namespace {

std::string temp_name(const std::string& dir) {
    std::string tmpl = (dir.empty() ? std::string(".") : dir) + "/.qixzip.XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return "";
    ::close(fd);
    ::unlink(tmpl.c_str()); // zip must create the archive itself
    return tmpl;
}

} // namespace

std::map<std::string, std::string> password_env(const std::string& password) {
    // Both programs unquote these variables unreliably (a backslash inside quotes shifts the
    // text), so the password goes unquoted: the command tail holds no blanks. zip takes it
    // apart from -P unless it begins with a quote, which would open a quoted word; unzip
    // takes it glued on, which also keeps a leading "-" or "=" its own.
    if (password.empty()) return {{"ZIPOPT", ""}, {"UNZIP", ""}, {"UNZIPOPT", ""}, {"ZIPINFO", ""}};
    const bool glue = password.front() == '"';
    return {{"ZIPOPT", (glue ? "-P" : "-P ") + password},
            {"UNZIP", "-P" + password},
            {"UNZIPOPT", ""},
            {"ZIPINFO", ""}};
}

bool zip_takes_password(const std::string& password) {
    return !password.starts_with("-");
}

bool copy_file(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return false;
    const int fd = ::open(to.c_str(), O_RDONLY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

ArchiveWork::ArchiveWork(std::string archive, const std::string& work_dir)
    : archive_(std::move(archive)) {
    const std::string dir =
        work_dir.empty() ? std::filesystem::path(archive_).parent_path().string() : work_dir;
    temp_ = temp_name(dir);
    if (temp_.empty()) return;
    struct stat st {};
    existed_ = ::stat(archive_.c_str(), &st) == 0;
    old_date_ = st.st_mtime;
    ready_ = !existed_ || copy_file(archive_, temp_);
}

ArchiveWork::~ArchiveWork() {
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
}

bool ArchiveWork::commit(const std::map<std::string, std::string>& env, bool test_first,
                         bool keep_date) {
    struct stat st {};
    if (::stat(temp_.c_str(), &st) != 0) return false;
    if (test_first) {
        Run test{{"unzip", "-tqq", unzip_archive_literal(temp_)}};
        test.env = env;
        test.capture = true;
        if (run(test).status != 0) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp_, archive_, ec);
    if (ec) {
        // Built on another file system (-b): copy it beside the archive first, so the archive
        // is replaced whole or not at all.
        const std::string beside =
            temp_name(std::filesystem::path(archive_).parent_path().string());
        if (beside.empty() || !copy_file(temp_, beside)) return false;
        std::filesystem::rename(beside, archive_, ec);
        if (ec) {
            ::unlink(beside.c_str());
            return false;
        }
        ::unlink(temp_.c_str());
    }
    committed_ = true;
    if (keep_date && existed_) {
        const utimbuf times{static_cast<time_t>(old_date_), static_cast<time_t>(old_date_)};
        ::utime(archive_.c_str(), &times);
    }
    return true;
}

} // namespace archivers
