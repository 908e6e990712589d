#include "archivers/common/notes.h"
#include "archivers/common/spawn.h"
#include "archivers/pkunzip/chosen_copy.h"
#include "archivers/pkunzip/pkunzip.h"
#include "archivers/pkunzip/whole_files.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace pkunzip {

using archivers::find_switch;

namespace {

bool has(const Request& r, char letter) {
    return find_switch(*r.tail, letter).has_value();
}

void add_member_names(const Request& r, std::vector<std::string>& argv) {
    if (r.all_members) return;
    for (const auto& m : r.members) argv.push_back(archivers::unzip_literal(m.name));
}

// The files the members extract to, each with its change time before the run (0 when missing).
using Targets = std::map<std::string, std::int64_t>;

std::int64_t change_time(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}

std::int64_t change_time(const std::string& file) {
    struct stat st {};
    return ::lstat(file.c_str(), &st) == 0 ? change_time(st) : 0;
}

std::string target_of(const Request& r, const zipfmt::Member& m) {
    const std::string dir = r.destination.empty() ? "." : r.destination;
    return dir + "/" + (has(r, 'd') ? m.name : m.base_name());
}

// Whether unzip may make the member's file read-only: its DOS attribute says so, or the Unix
// mode it carries (or, from a host that keeps Unix modes, the lack of one) has no write access
// for its owner.
bool may_be_read_only(const zipfmt::Member& m) {
    const std::uint16_t host = m.made_by >> 8;
    const bool dos_attributes = host == 0 || host == 6 || host == 11 || host == 14;
    const std::uint32_t mode = m.external_attr >> 16;
    if (m.external_attr & 0x01) return true;
    return mode == 0 ? !dos_attributes : !(mode & S_IWUSR);
}

// The files of the members unzip may make read-only, unless -Jr keeps the attribute.
Targets read_only_targets(const Request& r) {
    Targets out;
    if (find_switch(*r.tail, 'J').value_or("").find('r') != std::string::npos) return out;
    for (const auto& m : r.members) {
        if (!may_be_read_only(m)) continue;
        const std::string file = target_of(r, m);
        out[file] = change_time(file);
    }
    return out;
}

// Whether the name has no leading slash and no ".." part.
bool plain_path(std::string_view name) {
    if (name.starts_with('/')) return false;
    for (std::size_t from = 0;;) {
        const std::size_t slash = name.find('/', from);
        if (name.substr(from, slash - from) == "..") return false;
        if (slash == std::string_view::npos) return true;
        from = slash + 1;
    }
}

// Where each chosen member lands; unzip keeps a member's path below the destination and
// takes ".." and leading slashes out, so only names without them are looked after.
WholeFiles::Targets member_targets(const Request& r) {
    WholeFiles::Targets out;
    for (const auto& m : r.members)
        if (plain_path(m.name)) out[target_of(r, m)].push_back(&m);
    return out;
}

// unzip turns an entry stored read-only into a read-only file; DOS users kept write access
// unless they asked for the attribute (-Jr). Only files this run wrote are touched: one it
// skipped (not newer, or not to be overwritten) keeps the mode its owner gave it.
void restore_write_access(const Targets& before) {
    for (const auto& [file, changed] : before) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) != 0 || change_time(st) == changed || !S_ISREG(st.st_mode) ||
            (st.st_mode & S_IWUSR))
            continue;
        ::chmod(file.c_str(), (st.st_mode & 07777) | S_IWUSR);
    }
}

// The members' bytes in the order of -e, each followed by the separator, written to the file
// `to` as unzip gives them; a member that cannot be extracted (a wrong password, a damaged
// entry) is cut off again and its status kept. The exit status; nullopt when the members
// could not be reached or the file written (a message says so).
std::optional<int> members_bytes(const Request& given, const std::string& separator, int to) {
    const ChosenCopy copy(given, std::filesystem::temp_directory_path().string());
    if (!copy.request()) return std::nullopt;
    const Request& r = *copy.request();
    int status = 0;
    for (const auto& m : in_order(r)) {
        const off_t before = ::lseek(to, 0, SEEK_END);
        archivers::Run unzip{{"unzip", "-p", archivers::unzip_archive_literal(r.archive),
                              archivers::unzip_literal(m.name)}};
        unzip.env = r.env;
        unzip.output_fd = to;
        const int one = archivers::run(unzip).status;
        if (one != 0 && status == 0) status = one;
        const bool kept = one == 0 ? ::write(to, separator.data(), separator.size()) ==
                                         static_cast<ssize_t>(separator.size())
                                   : ::ftruncate(to, before) == 0;
        if (before < 0 || !kept) {
            std::printf("PKUNZIP: cannot write the members' bytes: %s\n", std::strerror(errno));
            return std::nullopt;
        }
    }
    return status;
}

// A work file of the members' bytes, with no name, gone with the run.
class BytesFile {
  public:
    BytesFile() {
        std::string name = (std::filesystem::temp_directory_path() / "qixshow.XXXXXX").string();
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ >= 0) ::unlink(name.c_str());
    }
    ~BytesFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    BytesFile(const BytesFile&) = delete;
    BytesFile& operator=(const BytesFile&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_ = -1;
};

// The file's bytes to standard output, a screen at a time when paged.
void show(int fd, bool paged) {
    ::lseek(fd, 0, SEEK_SET);
    int lines = 0;
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        if (!paged) {
            std::fwrite(buf, 1, static_cast<std::size_t>(n), stdout);
            continue;
        }
        for (ssize_t i = 0; i < n; ++i) {
            std::fputc(buf[i], stdout);
            if (buf[i] != '\n' || ++lines < 23) continue;
            lines = 0;
            std::printf("-- More -- (Enter) ");
            std::fflush(stdout);
            std::string ignored;
            if (!std::getline(std::cin, ignored)) return;
        }
    }
}

// unzip names the files it writes as it was given them: relative names from the directory it
// runs in keep host paths off the DOS user's screen, and the archive's name in its output is
// shown as the user typed it. unzip takes an archive name as a pattern, so it gets it as a
// literal one ("x[1].zip" would find x1.zip); "./" keeps a name beginning with "-" from
// reading as its options, and tells the archive from a member of the same name.
std::string archive_arg(const std::string& path, const std::string& dir) {
    std::error_code ec;
    const auto rel = std::filesystem::relative(path, dir, ec);
    if (ec || rel.empty()) return path;
    const std::string name = rel.string();
    return name.find('/') == std::string::npos || name.starts_with("-") ? "./" + name : name;
}

// unzip with the archive (as archive_arg names it) and the members chosen.
archivers::Run unzip_run(std::vector<std::string> argv, const std::string& archive,
                         const Request& r) {
    argv.push_back(archivers::unzip_archive_literal(archive));
    add_member_names(r, argv);
    archivers::Run unzip(std::move(argv));
    unzip.env = r.env;
    unzip.shown_as = {{archive, r.archive_name}};
    return unzip;
}

std::string print_command() {
    const char* lp = std::getenv("QIX_LP");
    return lp && *lp ? lp : "lp";
}

} // namespace

int extract(const Request& given) {
    const ChosenCopy copy(given, given.destination.empty() ? "." : given.destination);
    if (!copy.request()) return 50;
    const Request& r = *copy.request();
    std::vector<std::string> argv{"unzip"};
    if (!has(r, 'd')) argv.push_back("-j");
    if (has(r, 'o')) argv.push_back("-o");
    if (has(r, 'n')) argv.insert(argv.end(), {"-u", "-o"});
    if (has(r, 'f')) argv.insert(argv.end(), {"-f", "-o"});
    const std::string dir = r.destination.empty() ? "." : r.destination;
    archivers::Run unzip = unzip_run(argv, archive_arg(r.archive, dir), r);
    unzip.cwd = r.destination;
    WholeFiles keep(member_targets(r), dir);
    // After the second names, which change the files' times.
    Targets before = read_only_targets(r);
    const int status = archivers::run(unzip).status;
    for (const std::string& old : keep.settle(status == 0)) before.erase(old);
    restore_write_access(before);
    return status;
}

int test(const Request& given) {
    const ChosenCopy copy(given, std::filesystem::temp_directory_path().string());
    if (!copy.request()) return 50;
    const Request& r = *copy.request();
    return archivers::run(unzip_run({"unzip", "-t"}, archive_arg(r.archive, "."), r)).status;
}

int to_console(const Request& r, bool paged) {
    const BytesFile bytes;
    if (bytes.fd() < 0) return 50;
    std::fflush(stdout);
    const auto status = members_bytes(r, "", bytes.fd());
    if (!status) return 50;
    show(bytes.fd(), paged);
    std::fflush(stdout);
    return *status;
}

int to_printer(const Request& r, const std::string& modifiers) {
    const bool ascii = modifiers.find('a') != std::string::npos;
    if (modifiers.find_first_of("c1234") != std::string::npos)
        archivers::note("the printer port is the host's: the print queue decides where it prints");
    char name[] = "/tmp/qixprint.XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) return 50;
    const auto extracted = members_bytes(r, ascii ? "\f" : "", fd);
    const bool any = extracted && ::lseek(fd, 0, SEEK_END) > 0;
    ::close(fd);
    const int status = any ? archivers::run({{print_command(), name}}).status : 0;
    ::unlink(name);
    if (!extracted) return 50;
    if (status != 0) {
        std::printf("PKUNZIP: the print queue did not take the files\n");
        return 50;
    }
    return *extracted;
}

} // namespace pkunzip
