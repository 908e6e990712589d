// DOS paths to host paths, component by component through each directory's DOS names.
#include "dos/file_system.h"
#include "dos/file_system_impl.h"

#include "dos/dos_name.h"
#include "dos/errno_table.h"
#include "dos/host_text.h"

#include <cerrno>

namespace dos {
namespace {

// Splits at either slash and drops empty pieces, so "A\\B/" gives A and B. The parts are views
// into the path and live no longer than it does.
std::vector<std::string_view> dos_parts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const auto sep = path.find_first_of("\\/");
        if (const auto part = path.substr(0, sep); !part.empty()) parts.push_back(part);
        path = sep == std::string_view::npos ? std::string_view{} : path.substr(sep + 1);
    }
    return parts;
}

// A path component as DOS reads it: upper case, and "NAME." is NAME without an extension.
std::string dos_component(std::string_view part) {
    std::string upper = upper_437(part);
    // Only a single dot at the very end goes: "." is kept by the size test, and "A.B." because its
    // first dot is not the last character.
    if (upper.size() > 1 && upper.find('.') == upper.size() - 1) upper.pop_back();
    return upper;
}

bool starts_at_root(std::string_view rest) {
    return !rest.empty() && (rest[0] == '\\' || rest[0] == '/');
}

} // namespace

// Walks the path from left to right, collecting in out.parts the host names found so far, so that
// each directory is looked up under its host name. On an error, out may be half filled. Its
// dos_name is not reset at the start, so pass a fresh one, as host_path does.
int FileSystem::Impl::resolve(std::string_view path, bool allow_missing, Resolved& out) {
    const auto [given, rest] = split_drive(path);
    out.drive = given ? given : current;
    const auto drive = drives.find(out.drive);
    if (drive == drives.end()) return err::INVALID_DRIVE;
    // "C:FILE" starts in that drive's own current directory, "C:\FILE" at its root.
    out.parts = starts_at_root(rest) ? std::vector<std::string>{} : drive->second.cwd;
    out.exists = true;
    out.as_dir = !rest.empty() && (rest.back() == '\\' || rest.back() == '/');
    const auto parts = dos_parts(rest);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        if (parts[i] == ".") continue;
        if (parts[i] == "..") {
            if (!out.parts.empty()) out.parts.pop_back();
            out.dos_name.clear();
            continue;
        }
        const std::string dir_host = host_of(out.drive, out.parts, out.parts.size());
        const std::string upper = dos_component(parts[i]);
        std::shared_ptr<const NameLookup> dir = names.known(dir_host);
        // With no listing at hand, a component that stands for itself is taken as both host and
        // DOS name, which spares reading the directory.
        if (!dir && names.named_as_itself(dir_host, upper)) {
            out.parts.push_back(upper);
            out.dos_name = upper;
            continue;
        }
        // Cleared so that the error looked at below is not one left by an earlier call.
        errno = 0;
        if (!dir) dir = names.names(dir_host);
        if (!dir)
            return errno == ENOENT || errno == ENOTDIR ? err::PATH_NOT_FOUND : dos_error(errno);
        if (const auto shown = dir->shown_as(upper)) {
            out.parts.emplace_back(shown->host);
            out.dos_name = upper;
            continue;
        }
        // A host name typed as it stands is found too.
        std::string exact = host_from_cp437(parts[i]);
        if (const auto named = dir->named(exact)) {
            out.dos_name = named->dos;
            out.parts.push_back(std::move(exact));
            continue;
        }
        // Being last goes by position alone: in "NEW\." a missing NEW is followed by a part, so it
        // is a missing path even with allow_missing.
        if (!last) return err::PATH_NOT_FOUND;
        if (!allow_missing) return err::FILE_NOT_FOUND;
        if (!is_valid_83(upper)) return err::INVALID_FILENAME;
        out.parts.push_back(host_from_cp437(upper));
        out.dos_name.clear();
        out.exists = false;
    }
    return err::NONE;
}

// Works on the text alone, without asking whether anything exists. From "C:\WORK\SRC", "..\a.txt"
// drops SRC and gives "C:\WORK\A.TXT"; ".." at the root changes nothing.
std::string FileSystem::absolute(std::string_view path) const {
    const auto [given, rest] = split_drive(path);
    const char drive = given ? given : impl_->current;
    std::vector<std::string> parts;
    if (!starts_at_root(rest)) {
        const std::string here = current_dir_of(drive);
        for (const auto part :
             dos_parts(std::string_view(here).substr(std::min<std::size_t>(2, here.size()))))
            parts.emplace_back(part);
    }
    for (const auto part : dos_parts(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(dos_component(part));
    }
    std::string dos{drive, ':', '\\'};
    for (std::size_t i = 0; i < parts.size(); ++i) dos += (i ? "\\" : "") + parts[i];
    return dos;
}

std::optional<std::string> FileSystem::host_path(std::string_view path, bool allow_missing) {
    Resolved r;
    error_ = impl_->resolve(path, allow_missing, r);
    if (error_ != 0) return std::nullopt;
    return impl_->host_of(r);
}

} // namespace dos
