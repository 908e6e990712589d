/*
 * Joins shell arguments into a DOS command tail. Each word is made an absolute host path, looked
 * up as a DOS path, and shortened again if it was given relative; where the lookup fails, it stays
 * as typed.
 */
#include "archivers/common/shell_tail.h"

#include <filesystem>

namespace archivers {

namespace {

namespace fsys = std::filesystem;

// A second slash tells a path from a switch: "/EXIT=3" is a switch, "/home/a.zip" is not.
bool is_switch(const std::string& arg) {
    return arg.starts_with("-") || arg.starts_with("@") ||
           (arg.starts_with("/") && arg.find('/', 1) == std::string::npos);
}

// The DOS form of an existing host path, or of a new name in an existing directory.
std::optional<std::string> dos_form(dos::FileSystem& fs, const fsys::path& host) {
    std::error_code ec;
    if (fsys::exists(host, ec)) return fs.dos_path(host.string());
    const fsys::path parent = host.parent_path();
    if (host.filename().empty() || !fsys::is_directory(parent, ec)) return std::nullopt;
    auto dir = fs.dos_path(parent.string());
    if (!dir) return std::nullopt;
    if (!dir->ends_with("\\")) *dir += '\\';
    return *dir + host.filename().string();
}

std::string dos_word(dos::FileSystem& fs, const std::string& arg) {
    if (arg.empty() || is_switch(arg)) return arg;
    std::error_code ec;
    const fsys::path given(arg);
    fsys::path host = given.is_absolute() ? given : fsys::current_path(ec) / given;
    host = host.lexically_normal();
    // A trailing slash leaves an empty last component, which would hide the directory's name from
    // dos_form.
    if (host.filename().empty()) host = host.parent_path();
    auto dos = dos_form(fs, host);
    fs.set_error(0);
    if (!dos) return arg;
    if (!given.is_absolute()) {
        std::string here = fs.current_dir();
        if (!here.ends_with("\\")) here += '\\';
        // With "C:\WORK\" current, "C:\WORK\A.ZIP" becomes "A.ZIP"; a path elsewhere stays
        // absolute.
        if (dos->starts_with(here)) dos->erase(0, here.size());
    }
    if (arg.ends_with("/") && !dos->ends_with("\\")) *dos += '\\';
    // A path equal to the removed prefix leaves nothing, and an empty word would vanish from the
    // tail.
    return dos->empty() ? "." : *dos;
}

} // namespace

std::string shell_tail(dos::FileSystem& fs, const std::vector<std::string>& args) {
    std::string tail;
    for (const std::string& arg : args) tail += " " + dos_word(fs, arg);
    return tail;
}

} // namespace archivers
