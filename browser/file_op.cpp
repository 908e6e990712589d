#include "browser/file_op.h"

#include "browser/operation_windows.h"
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

// The host file a DOS name stands for, when it exists.
std::string existing_host(dos::FileSystem& fs, std::string_view name) {
    const int before = fs.error();
    std::string host = fs.stat(name) ? fs.host_path(name).value_or("") : "";
    fs.set_error(before);
    return host;
}

// A move to another drive is a whole copy first; the file goes from its place only when the
// copy is there.
void move(dos::FileSystem& fs, std::string_view file, std::string_view dest) {
    fs.rename(file, dest);
    if (fs.error() != dos::err::NOT_SAME_DEVICE) return;
    fs.copy(file, dest);
    if (fs.error() == dos::err::NONE) fs.remove(file);
}

void operate(frame::Program& p, OpKind kind, std::string_view file, std::string_view dest,
             Failures& failures) {
    if (kind == OpKind::Copy) {
        const std::string from = existing_host(p.fs, file);
        if (!from.empty() && from == existing_host(p.fs, target_of(p.fs, file, dest))) {
            failures.show(p, "A FILE CANNOT BE COPIED ONTO ITSELF");
            return;
        }
        p.fs.copy(file, dest);
    } else if (kind == OpKind::Move) {
        move(p.fs, file, dest);
    } else {
        p.fs.rename(file, dest);
    }
    if (p.fs.error() != dos::err::NONE) failures.show(p);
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

void FILE_OP(frame::Program& p, OpKind kind, std::string_view file, qix::TextRef dest,
             CopyMode mode, Failures& failures) {
    // A trailing backslash is dropped from a directory that exists, except from a root ("D:"
    // alone would be the drive's current directory). Kept after a name that is no directory,
    // it has the file refused instead of made under the directory's intended name.
    const std::string_view typed = dest.clipped();
    if (!typed.empty() && typed.back() == '\\' && !is_root(typed) && names_directory(p.fs, typed))
        dest.assign(typed.substr(0, typed.size() - 1));
    const std::string d(dest.clipped());
    if (mode == CopyMode::Overwrite || kind == OpKind::Rename)
        return operate(p, kind, file, d, failures);

    const std::string target = target_of(p.fs, file, d);
    if (!p.fs.exists(target)) {
        if (p.fs.error() == dos::err::FILE_NOT_FOUND) return operate(p, kind, file, d, failures);
        return failures.show(p);
    }
    if (mode == CopyMode::Prompt && asked_yes(p, kind)) operate(p, kind, file, d, failures);
}

} // namespace browser
