#include "dos/program_search.h"

#include "dos/host_text.h"

#include <array>
#include <cctype>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dos {

namespace {

struct Extension {
    std::string_view text;
    ProgramKind kind;
};
constexpr std::array<Extension, 3> DOS_EXTENSIONS{{
    {".COM", ProgramKind::Dos},
    {".EXE", ProgramKind::Dos},
    {".BAT", ProgramKind::Batch},
}};

// A directory to search: a DOS directory, or a host one that no drive maps.
struct SearchDir {
    bool on_host;
    std::string path;
};

struct Candidate {
    std::string name;
    ProgramKind kind;
};

// The names to try in each directory, in order.
std::vector<Candidate> candidates(std::string_view base) {
    const std::size_t dot = base.rfind('.');
    if (dot != std::string_view::npos) {
        const std::string ext = upper_437(base.substr(dot));
        for (const Extension& e : DOS_EXTENSIONS)
            if (ext == e.text) return {{std::string(base), e.kind}};
        return {{std::string(base), ProgramKind::Host}};
    }
    std::vector<Candidate> out;
    for (const Extension& e : DOS_EXTENSIONS)
        out.push_back({std::string(base) + std::string(e.text), e.kind});
    out.push_back({std::string(base), ProgramKind::Host});
    return out;
}

bool is_regular(const std::string& host) {
    struct stat st {};
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A file found for a candidate is the program only if the host could start it; a DOS
// program or batch file is taken as found either way and reports its own failure.
bool acceptable(const std::string& host, ProgramKind kind) {
    if (!is_regular(host)) return false;
    return kind != ProgramKind::Host || ::access(host.c_str(), X_OK) == 0;
}

std::string join_dos(std::string_view dir, std::string_view name) {
    if (dir.empty() || dir.back() == '\\' || dir.back() == ':')
        return std::string(dir) + std::string(name);
    return std::string(dir) + "\\" + std::string(name);
}

std::optional<std::string> find_in_dos_dir(FileSystem& fs, std::string_view dir,
                                           const Candidate& c) {
    const std::string path = join_dos(dir, c.name);
    const auto entry = fs.stat(path);
    if (!entry || (entry->attr & (attr::DIRECTORY | attr::VOLUME))) return std::nullopt;
    return fs.host_path(path);
}

std::optional<std::string> find_in_host_dir(const std::string& dir, const Candidate& c) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, c.name.c_str()) == 0) {
            found = dir + "/" + e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

std::optional<FoundProgram> find_in(FileSystem& fs, const SearchDir& dir, std::string_view base) {
    for (const Candidate& c : candidates(base)) {
        const auto host =
            dir.on_host ? find_in_host_dir(dir.path, c) : find_in_dos_dir(fs, dir.path, c);
        if (host && acceptable(*host, c.kind)) return FoundProgram{c.kind, *host};
    }
    return std::nullopt;
}

bool starts_with_drive(std::string_view s) {
    return s.size() >= 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]));
}

std::vector<SearchDir> path_dirs(FileSystem& fs, std::string_view list) {
    std::vector<SearchDir> dirs;
    const bool dos_form = list.find(';') != std::string_view::npos ||
                          list.find('\\') != std::string_view::npos || starts_with_drive(list);
    const char sep = dos_form ? ';' : ':';
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(sep, start), list.size());
        const std::string entry(list.substr(start, end - start));
        start = end + 1;
        if (entry.empty()) continue;
        // A relative entry belongs to the current DOS directory: the program is started
        // there, not where this process happens to stand.
        if (dos_form || entry.front() != '/') {
            dirs.push_back({false, entry});
        } else if (const auto dos = fs.dos_path(entry)) {
            dirs.push_back({false, *dos});
        } else {
            dirs.push_back({true, entry});
        }
    }
    return dirs;
}

// A PATH entry that does not depend on the current directory ("BIN" and "." do).
bool rooted(const SearchDir& dir) {
    return dir.on_host || (!dir.path.empty() && dir.path.front() == '\\') ||
           (starts_with_drive(dir.path) && dir.path.size() > 2 && dir.path[2] == '\\');
}

// A name with a drive or directory is looked for there only; a bare one in the current
// directory (with `here`) and then along PATH, where without `here` only the entries that
// do not depend on the current directory count.
std::optional<FoundProgram> search(FileSystem& fs, std::string_view name,
                                   std::string_view path_list, bool here) {
    const std::size_t split = name.find_last_of("\\:");
    if (split != std::string_view::npos)
        return find_in(fs, {false, std::string(name.substr(0, split + 1))}, name.substr(split + 1));
    if (here)
        if (auto found = find_in(fs, {false, ""}, name)) return found;
    for (const SearchDir& dir : path_dirs(fs, path_list))
        if (here || rooted(dir))
            if (auto found = find_in(fs, dir, name)) return found;
    return std::nullopt;
}

} // namespace

std::optional<FoundProgram> find_program(FileSystem& fs, std::string_view name,
                                         std::string_view path_list) {
    return search(fs, name, path_list, true);
}

std::optional<FoundProgram> find_on_path(FileSystem& fs, std::string_view name,
                                         std::string_view path_list) {
    if (!name.empty() && name.front() == '/') {
        const std::string host(name);
        if (acceptable(host, ProgramKind::Host)) return FoundProgram{ProgramKind::Host, host};
        return std::nullopt;
    }
    return search(fs, name, path_list, false);
}

std::optional<std::string> find_file_on_path(FileSystem& fs, std::string_view name,
                                             std::string_view path_list) {
    const Candidate file{std::string(name), ProgramKind::Host};
    for (const SearchDir& dir : path_dirs(fs, path_list)) {
        const auto host =
            dir.on_host ? find_in_host_dir(dir.path, file) : find_in_dos_dir(fs, dir.path, file);
        if (host && is_regular(*host)) return host;
    }
    return std::nullopt;
}

} // namespace dos
