#include "browser/file_op.h"

#include "browser/operation_windows.h"
#include "dos/partial_files.h"
#include "dos/same_file.h"
#include "os/show_err.h"
#include "pc/key_codes.h"

#include <string>

namespace browser {

namespace {

bool is_root(std::string_view d) {
    return d == "\\" || (d.size() == 3 && d[1] == ':' && d[2] == '\\');
}

// The file the source would become: the destination itself, or the file of its own name in
// the directory the destination names.
std::string target_of(dos::FileSystem& fs, std::string_view file, std::string_view dest) {
    if (!names_directory(fs, dest)) return std::string(dest);
    if (dest.back() == '\\' || dest.back() == ':') return std::string(dest) + std::string(file);
    return std::string(dest) + "\\" + std::string(file);
}

// Whether a file or directory of the name is there; the last-error code stays as it was.
bool taken(dos::FileSystem& fs, std::string_view name) {
    const int before = fs.error();
    const bool there = fs.stat(name).has_value();
    fs.set_error(before);
    return there;
}

using IfTaken = dos::FileSystem::IfTaken;

// A move to another drive is a whole copy first; the file goes from its place only when the
// copy is there.
void move(dos::FileSystem& fs, std::string_view file, std::string_view dest, IfTaken if_taken) {
    fs.rename(file, dest, if_taken);
    if (fs.error() != dos::err::NOT_SAME_DEVICE) return;
    fs.copy(file, dest, if_taken);
    if (fs.error() == dos::err::NONE) fs.remove(file);
}

// `if_taken` says what becomes of a file under the target's name when the file is put in
// place: only Overwrite, or a Y to the question, replaces it.
void operate(frame::Program& p, OpKind kind, std::string_view file, std::string_view dest,
             IfTaken if_taken) {
    const std::string target = target_of(p.fs, file, dest);
    // One file under two names (a link, an alias): a copy or move onto it would lose it.
    const bool onto_itself = dos::same_file(p.fs, file, target);
    if (kind == OpKind::Copy || kind == OpKind::Move) {
        if (onto_itself) return os::show_error_box(p.ui, "A FILE CANNOT BE COPIED ONTO ITSELF");
    } else if (!onto_itself && taken(p.fs, target)) {
        // Rename, as DOS's own, never replaces a file: only Copy's and Move's modes may.
        return os::show_error_box(p.ui, "FILE ALREADY EXISTS");
    }
    if (kind == OpKind::Copy)
        p.fs.copy(file, dest, if_taken);
    else if (kind == OpKind::Move)
        move(p.fs, file, dest, if_taken);
    else
        p.fs.rename(file, dest, if_taken);
    if (p.fs.error() != dos::err::NONE) os::SHOW_ERR(p.ui, p.fs);
}

// The message window's question; Y or y says yes.
bool asked_yes(frame::Program& p, OpKind kind) {
    qix::FixedText<42> message(kind == OpKind::Copy ? "File already exists... Press  Y to copy."
                                                    : "File already exists... Press  Y to move.");
    ui::Screen window(message_window(message.ref()));
    p.ui.ALERT_KEYS();
    p.ui.ALERT_KEYS(pc::key::ESC);
    p.ui.OPEN_SCREEN(window);
    p.ui.ACCEPT_INPUT();
    p.ui.CLOSE_SCREEN(window);
    return p.ui.LAST_KEY() == 'Y' || p.ui.LAST_KEY() == 'y';
}

} // namespace

bool names_directory(dos::FileSystem& fs, std::string_view dest) {
    if (!dest.empty() && dest.back() == '\\' && !is_root(dest)) dest.remove_suffix(1);
    const int before = fs.error();
    const auto entry = dest.empty() ? std::nullopt : fs.stat(dest);
    fs.set_error(before);
    return entry && (entry->attr & dos::attr::DIRECTORY);
}

void remove_dead_partials(dos::FileSystem& fs, std::string_view dest) {
    std::string dir(dest);
    if (!names_directory(fs, dest)) {
        const auto cut = dir.find_last_of("\\:");
        dir = cut == std::string::npos ? "." : dir.substr(0, dir[cut] == ':' ? cut + 1 : cut);
        if (dir.empty()) dir = "\\";
    }
    const int before = fs.error();
    if (const auto host = fs.host_path(dir)) dos::remove_dead_partials(*host);
    fs.set_error(before);
}

void FILE_OP(frame::Program& p, OpKind kind, std::string_view file, qix::TextRef dest,
             CopyMode mode) {
    // A trailing backslash is dropped from a directory that exists, except from a root ("D:"
    // alone would be the drive's current directory). Kept after a name that is no directory,
    // it has the file refused instead of made under the directory's intended name.
    const std::string_view typed = dest.clipped();
    if (!typed.empty() && typed.back() == '\\' && !is_root(typed) && names_directory(p.fs, typed))
        dest.assign(typed.substr(0, typed.size() - 1));
    const std::string d(dest.clipped());
    if (kind == OpKind::Rename) return operate(p, kind, file, d, IfTaken::Keep);
    if (mode == CopyMode::Overwrite) return operate(p, kind, file, d, IfTaken::Replace);

    const std::string target = target_of(p.fs, file, d);
    if (!p.fs.exists(target)) {
        if (p.fs.error() == dos::err::FILE_NOT_FOUND)
            return operate(p, kind, file, d, IfTaken::Keep);
        return os::SHOW_ERR(p.ui, p.fs);
    }
    if (mode == CopyMode::Prompt && asked_yes(p, kind)) operate(p, kind, file, d, IfTaken::Replace);
}

} // namespace browser
