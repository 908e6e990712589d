#include "archivers/common/file_specs.h"

#include "dos/host_text.h"
#include "dos/name_pattern.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <unordered_set>

namespace archivers {

namespace {

struct SplitSpec {
    std::string dir;     // DOS directory ("" = current)
    std::string pattern; // DOS name pattern
};

// Member names handed back by the zip lister are written with "/", which DOS also took as
// a path separator.
SplitSpec split_spec(std::string spec) {
    std::replace(spec.begin(), spec.end(), '/', '\\');
    const auto cut = spec.find_last_of("\\:");
    if (cut == std::string::npos) return {"", spec};
    return {spec.substr(0, cut + 1), spec.substr(cut + 1)};
}

bool same_name(std::string_view a, std::string_view b) {
    const auto same_letter = [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) ==
               std::toupper(static_cast<unsigned char>(y));
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same_letter);
}

// An exclude spec with its directory made absolute, so that "SUB\*.BAK", "C:\WORK\SUB\*.BAK"
// and "\WORK\SUB\*.BAK" name the same files whichever way the specs were written; one
// without a directory applies in every directory.
struct Exclude {
    std::string dir; // absolute DOS directory, empty for any
    std::string pattern;
};

bool excluded(const dos::DirEntry& e, const std::string& abs_dir,
              const std::vector<Exclude>& excludes) {
    for (const Exclude& x : excludes) {
        if (!x.dir.empty() && x.dir != abs_dir) continue;
        if (dos::wildcard_match(upper(x.pattern), e.name) || same_name(x.pattern, e.host_name))
            return true;
    }
    return false;
}

// A DOS directory as the file layer takes it: "." for the current one, no trailing backslash
// except for a root.
std::string dir_arg(const std::string& dos_dir) {
    if (dos_dir.empty()) return ".";
    if (dos_dir.back() == ':') return dos_dir + ".";
    if (dos_dir.back() != '\\' || dos_dir == "\\" || dos_dir.ends_with(":\\")) return dos_dir;
    return dos_dir.substr(0, dos_dir.size() - 1);
}

bool is_dot(const dos::DirEntry& e) {
    return e.host_name == "." || e.host_name == "..";
}

std::string join_dos(const std::string& dir, const std::string& name) {
    return dir.empty() || dir.back() == '\\' || dir.back() == ':' ? dir + name : dir + "\\" + name;
}

// What a spec's directory stands for, looked up once for all the specs in it: its host path,
// its absolute DOS form and the host root of its drive.
struct DirFacts {
    std::optional<std::string> host;
    std::string absolute;
    std::string drive_root;
};

std::string drive_root_of(dos::FileSystem& fs, const std::string& dos_dir) {
    const std::string abs = fs.absolute(dir_arg(dos_dir));
    const auto root = fs.host_path(abs.substr(0, 3));
    return root ? *root : "/";
}

class KnownDirs {
  public:
    explicit KnownDirs(dos::FileSystem& fs) : fs_(fs) {}
    const DirFacts& of(const std::string& dos_dir) {
        auto it = dirs_.find(dos_dir);
        if (it == dirs_.end())
            it = dirs_
                     .emplace(dos_dir,
                              DirFacts{fs_.host_path(dir_arg(dos_dir)),
                                       fs_.absolute(dir_arg(dos_dir)), drive_root_of(fs_, dos_dir)})
                     .first;
        return it->second;
    }

  private:
    dos::FileSystem& fs_;
    std::map<std::string, DirFacts> dirs_;
};

bool is_link(const std::string& host) {
    std::error_code ec;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(host, ec));
}

struct Walker {
    dos::FileSystem& fs;
    KnownDirs& known;
    const SpecRules& rules;
    const std::vector<Exclude>& excludes;
    std::unordered_set<std::string>& seen;
    Expansion& out;
    std::string pattern;
    std::string base; // host directory member names start from
    std::string drive_root;
    bool matched = false;
    bool below_link = false; // the directory being read was reached through a linked one
    const dos::NamePattern matcher{pattern}; // the pattern laid out once for every entry

    std::string member_name(const std::string& host_dir, const std::string& host_name) const {
        const std::string& from = rules.paths == StoredPaths::Full ? drive_root : base;
        if (rules.paths == StoredPaths::None || host_dir.size() < from.size()) return host_name;
        std::string rel = host_dir.substr(from.size());
        while (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
        return rel.empty() ? host_name : rel + "/" + host_name;
    }

    void note_if_empty(const dos::DirEntry& e, const std::string& host_dir,
                       const std::string& abs_dir) {
        if (!matcher.matches(e.name) || excluded(e, abs_dir, excludes)) return;
        const std::string host = host_dir + (host_dir.back() == '/' ? "" : "/") + e.host_name;
        std::error_code ec;
        if (!std::filesystem::is_empty(host, ec) || ec || !seen.insert(host).second) return;
        const std::string& dir_base = rules.paths == StoredPaths::Full ? drive_root : base;
        out.empty_dirs.push_back({host, dir_base, member_name(host_dir, e.host_name) + "/"});
    }

    void walk(const std::string& dos_dir) {
        // Only the entries the pattern names are read, and the directories to recurse into.
        take(dos_dir,
             fs.list(dir_arg(dos_dir), pattern, rules.recurse, dos::FileSystem::Detail::Kinds));
    }

    // The entries of a directory that the pattern names.
    void take(const std::string& dos_dir,
              const std::optional<std::vector<dos::DirEntry>>& entries) {
        const DirFacts& facts = known.of(dos_dir);
        const auto& host_dir = facts.host;
        if (!host_dir || !entries) return;
        const std::string& abs_dir = facts.absolute;
        for (const dos::DirEntry& e : *entries) {
            if (is_dot(e)) continue;
            const bool hidden = e.attr & dos::attr::HIDDEN;
            if (hidden && !rules.include_hidden) continue;
            if (e.attr & dos::attr::DIRECTORY) {
                if (!rules.recurse) continue;
                if (rules.paths != StoredPaths::None) note_if_empty(e, *host_dir, abs_dir);
                const bool was_below_link = below_link;
                below_link = below_link || is_link(*host_dir + "/" + e.host_name);
                walk(join_dos(dos_dir, e.name) + "\\");
                below_link = was_below_link;
                continue;
            }
            // Devices, sockets and pipes cannot be archived: reading one could block forever.
            if (e.attr & dos::attr::SYSTEM) continue;
            const bool hit = matcher.matches(e.name) ||
                             (!has_wildcards(pattern) && same_name(pattern, e.host_name));
            if (!hit || excluded(e, abs_dir, excludes)) continue;
            matched = true;
            const std::string host = *host_dir + (host_dir->back() == '/' ? "" : "/") + e.host_name;
            if (!seen.insert(host).second) continue;
            const std::string file_base = rules.paths == StoredPaths::None   ? *host_dir
                                          : rules.paths == StoredPaths::Full ? drive_root
                                                                             : base;
            out.files.push_back({host, file_base, member_name(*host_dir, e.host_name), below_link});
        }
    }
};

// Whether the entries a name without wildcards matched hold the one it shows, a file: the
// path then resolves to that file, so it names no directory. The path's resolution reads the
// name upper-cased, and a last dot as no extension: such a name is left to a stat of it.
bool shows_a_file(const std::optional<std::vector<dos::DirEntry>>& named,
                  const std::string& pattern) {
    if (!named || pattern.ends_with('.')) return false;
    const std::string shown = dos::upper_437(pattern);
    return std::any_of(named->begin(), named->end(), [&](const dos::DirEntry& e) {
        return e.name == shown && !(e.attr & dos::attr::DIRECTORY);
    });
}

// A list line without the blanks around it; blank lines name nothing.
void add_line(std::vector<std::string>& lines, const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return;
    lines.push_back(line.substr(first, line.find_last_not_of(" \t") + 1 - first));
}

} // namespace

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool has_wildcards(const std::string& spec) {
    return spec.find_first_of("*?") != std::string::npos;
}

std::optional<std::vector<std::string>> read_list_file(dos::FileSystem& fs,
                                                       const std::string& name) {
    const auto bytes = fs.read_file(name);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    std::string cur;
    for (char c : *bytes) {
        if (c == '\n' || c == '\r') {
            add_line(lines, cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    add_line(lines, cur);
    return lines;
}

Expansion expand_specs(dos::FileSystem& fs, const std::vector<std::string>& specs,
                       const SpecRules& rules) {
    // The specs are taken in as at one moment: each directory is looked at once for all.
    const dos::FileSystem::Hold hold(fs);
    KnownDirs known(fs);
    Expansion out;
    std::unordered_set<std::string> seen;
    std::vector<Exclude> excludes;
    for (const std::string& x : rules.excludes) {
        const SplitSpec s = split_spec(x);
        excludes.push_back({s.dir.empty() ? "" : fs.absolute(dir_arg(s.dir)), s.pattern});
    }
    for (const std::string& spec : specs) {
        SplitSpec s = split_spec(spec);
        std::optional<std::vector<dos::DirEntry>> named;
        if (!has_wildcards(spec) && !s.pattern.empty()) {
            if (!rules.recurse)
                named = fs.list(dir_arg(s.dir), s.pattern, false, dos::FileSystem::Detail::Kinds);
            const std::string whole = s.dir + s.pattern;
            if (!shows_a_file(named, s.pattern)) {
                const auto st = fs.stat(whole);
                if (st && (st->attr & dos::attr::DIRECTORY)) {
                    s = {whole + "\\", "*.*"};
                    named.reset();
                }
            }
        }
        if (s.pattern.empty()) s.pattern = "*.*";
        const DirFacts& dir = known.of(s.dir);
        Walker w{fs,
                 known,
                 rules,
                 excludes,
                 seen,
                 out,
                 s.pattern,
                 dir.host.value_or(""),
                 dir.drive_root};
        if (dir.host && named)
            w.take(s.dir, named);
        else if (dir.host)
            w.walk(s.dir);
        if (!w.matched) out.unmatched.push_back(spec);
    }
    return out;
}

} // namespace archivers
