// The current drive and the current directory of each drive.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include "dos/host_text.h"

#include <climits>
#include <cstdlib>

namespace dos {
namespace {

// A lone "/" is kept, since stripping it would leave no path.
std::string without_trailing_slash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// realpath fails for a path that does not exist; the text is then used as given, with its links
// unresolved.
std::string real_path(const std::string& p) {
    char buf[PATH_MAX];
    return realpath(p.c_str(), buf) ? std::string(buf) : p;
}

// Empty parts and "." are dropped, so "a//./b" gives a and b. A ".." is kept as a part like any
// other.
std::vector<std::string> host_parts(std::string_view rel) {
    std::vector<std::string> parts;
    while (!rel.empty()) {
        const auto slash = rel.find('/');
        if (const auto part = rel.substr(0, slash); !part.empty() && part != ".")
            parts.emplace_back(part);
        rel = slash == std::string_view::npos ? std::string_view{} : rel.substr(slash + 1);
    }
    return parts;
}

// The part of a host path below a root, or nullopt when the root does not hold it.
std::optional<std::string_view> below(std::string_view path, std::string_view root) {
    // The test below would look for a slash at index 1 and turn "/home" away from the root "/".
    if (root == "/") return path.substr(1);
    // A common prefix is not enough: the root "/srv/c" must not claim "/srv/cd", where the
    // character after the root is 'd'.
    if (!path.starts_with(root) || (path.size() > root.size() && path[root.size()] != '/'))
        return std::nullopt;
    return path.substr(root.size());
}

} // namespace

// The longest root that holds the path wins, so a drive set inside another drive's tree is
// preferred for paths there; on equal lengths the first found stays. Letter 0 with no parts means
// that no drive holds the path.
std::pair<char, std::vector<std::string>>
FileSystem::Impl::drive_for(const std::string& host) const {
    const std::string path = real_path(without_trailing_slash(host));
    char best = 0;
    std::size_t best_len = 0;
    std::vector<std::string> parts;
    for (const auto& [letter, d] : drives) {
        // Both spellings of the root are tried, because a path that realpath could not resolve may
        // match only the root as it was given.
        for (const std::string* root : {&d.real_root, &d.root}) {
            const auto rest = below(path, *root);
            if (rest && (best == 0 || root->size() > best_len)) {
                best = letter;
                best_len = root->size();
                parts = host_parts(*rest);
            }
        }
    }
    return {best, parts};
}

FileSystem::Impl::Impl(const DriveTable& table, const std::string& host_cwd) {
    for (const auto& [letter, root] : table) {
        Drive d;
        d.root = without_trailing_slash(root);
        d.real_root = real_path(d.root);
        drives.emplace(letter, std::move(d));
    }
    if (drives.empty()) return;
    auto [letter, parts] = drive_for(host_cwd);
    // parts is empty when no drive was found, so the drive chosen here starts at its root.
    if (letter == 0) letter = drives.contains('Z') ? 'Z' : drives.begin()->first;
    current = letter;
    drives[letter].cwd = std::move(parts);
}

// Joins the root and the first count parts: root "/srv/c", parts a and b, count 1 give "/srv/c/a".
// count must not exceed parts.size(), and an unknown drive makes at() throw.
std::string FileSystem::Impl::host_of(char drive, const std::vector<std::string>& parts,
                                      std::size_t count) const {
    std::string host = drives.at(drive).root;
    for (std::size_t i = 0; i < count; ++i) {
        if (host.back() != '/') host += '/';
        host += parts[i];
    }
    return host;
}

// DOS names are given per directory, so part i is looked up among the names of the directory made
// of the parts before it. A part without a name there is shown as its upper-cased code page 437
// text.
std::string FileSystem::Impl::dos_form(char drive, const std::vector<std::string>& parts) {
    std::string dos{drive, ':', '\\'};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto dir = names.names(host_of(drive, parts, i));
        const std::string* shown = dir ? dir->dos_of(parts[i]) : nullptr;
        if (i > 0) dos += '\\';
        dos += shown ? *shown : upper_437(cp437_lossy(parts[i]));
    }
    return dos;
}

FileSystem::FileSystem(DriveTable drives, const std::string& host_cwd)
    : impl_(std::make_unique<Impl>(drives, host_cwd)), drives_(std::move(drives)) {}

// Defined here, where Impl is complete, because unique_ptr needs the whole type to delete it.
FileSystem::~FileSystem() = default;

char FileSystem::current_drive() const {
    return impl_->current;
}

std::string FileSystem::current_dir() const {
    return current_dir_of(impl_->current);
}

std::string FileSystem::current_dir_of(char drive) const {
    const auto it = impl_->drives.find(drive);
    if (it == impl_->drives.end()) return {};
    return impl_->dos_form(drive, it->second.cwd);
}

void FileSystem::change_drive(char drive) {
    if (drive >= 'a' && drive <= 'z') drive = static_cast<char>(drive - 'a' + 'A');
    if (!impl_->drives.contains(drive)) {
        error_ = err::INVALID_DRIVE;
        return;
    }
    error_ = err::NONE;
    impl_->current = drive;
}

void FileSystem::change_dir(std::string_view path) {
    const auto [drive, rest] = split_drive(path);
    if (drive != 0 && rest.empty()) return change_drive(drive);
    Resolved r;
    error_ = impl_->resolve(path, false, r);
    // A bad drive keeps its own error; other failures all become PATH_NOT_FOUND, also when the
    // path names a file.
    if (error_ == err::INVALID_DRIVE) return;
    DirEntry e;
    if (error_ != 0 || !impl_->entry_of(impl_->host_of(r), "", "", false, e) ||
        !(e.attr & attr::DIRECTORY)) {
        error_ = err::PATH_NOT_FOUND;
        return;
    }
    // Stored only after the checks, so a failed change leaves both the directory and the current
    // drive as they were.
    impl_->drives[r.drive].cwd = std::move(r.parts);
    impl_->current = r.drive;
}

// A path outside the roots gives nullopt, and error_ is not touched.
std::optional<std::string> FileSystem::dos_path(std::string_view host_path) {
    const auto [drive, parts] = impl_->drive_for(std::string(host_path));
    if (drive == 0) return std::nullopt;
    return impl_->dos_form(drive, parts);
}

} // namespace dos
