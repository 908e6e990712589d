/*
 * Resolves the archive and the destination, lets the format's reader fill a staging directory from
 * a child process, and delivers the result only when the file was recognised as an archive and its
 * names all stay inside the destination. An archive that breaks off early still has its entries
 * delivered, but the run counts as failed. Every way out of unpack() writes a member list; after a
 * refused reading it holds the entries read so far. The destination and staging objects clean up
 * in their destructors, so the early returns need no removal code.
 */
#include "archivers/common/unpack_program.h"

#include "archivers/common/abandon.h"
#include "archivers/common/archive_name.h"
#include "archivers/common/child_reading.h"
#include "archivers/common/delivery.h"
#include "archivers/common/member_list.h"
#include "archivers/common/staging.h"
#include "archivers/common/unpacked_path.h"
#include "archivers/common/visible_text.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace archivers {

namespace {

// "OUT\" names the directory OUT; a drive's root keeps its backslash.
std::string directory_name(std::string dir) {
    // "C:\" has three characters with a colon second and is kept, since "C:" alone would mean the
    // drive's current directory; "C:\OUT\" becomes "C:\OUT".
    const bool root = dir == "\\" || (dir.size() == 3 && dir[1] == ':');
    if (!root && dir.size() > 1 && dir.back() == '\\') dir.pop_back();
    return dir;
}

// The destination directory, made when it is not there; a run that delivers nothing takes
// away the one it made, so a file that is no archive leaves no empty directory behind.
class Destination {
  public:
    Destination(dos::FileSystem& fs, const std::vector<std::string>& words) {
        if (words.size() < 2) {
            host_ = fs.host_path(".");
            return;
        }
        host_ = fs.host_path(directory_name(words[1]), true);
        if (!host_) return;
        std::error_code ec;
        // create_directory returns false for a directory that already exists, so made_ marks only
        // one created here, and the destructor leaves the user's own alone. It makes one level,
        // not missing parents. The check after it catches both a failed creation and a plain file
        // of that name.
        made_ = std::filesystem::create_directory(*host_, ec);
        if (!std::filesystem::is_directory(*host_, ec)) host_.reset();
    }
    ~Destination() {
        if (made_ && !delivered_) ::rmdir(host_->c_str()); // only while it is still empty
    }
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    const std::optional<std::string>& host() const { return host_; }
    void delivered() { delivered_ = true; }

  private:
    std::optional<std::string> host_;
    bool made_ = false;
    bool delivered_ = false;
};

// A run that delivers nothing still lists what it read, none of it written.
MemberList nothing_written(const std::vector<Entry>& entries) {
    MemberList list;
    for (const Entry& e : entries) {
        // A name with a ".." component has no path below the destination, so it is listed as
        // stored.
        const std::string path = unpacked_path(e.name).value_or(e.name);
        switch (e.kind) {
        case Entry::Kind::file:
            list.file(path, 0, std::nullopt);
            break;
        case Entry::Kind::directory:
            list.directory(path);
            break;
        case Entry::Kind::link:
            list.link(path, e.target);
            break;
        case Entry::Kind::other:
            list.other(path);
            break;
        }
    }
    return list;
}

int failed(const MemberList& list, bool whole) {
    list.write(whole);
    return UNPACK_FAILED;
}

// Every entry must land inside the destination; one that would not refuses the archive.
bool names_are_safe(const Unpacker& tool, const std::vector<Entry>& entries) {
    // The loop goes on after a bad name so that each one is reported. climbs has to be tested as
    // well, because a reader that already resolved the ".." leaves a name in which unpacked_path()
    // finds nothing wrong.
    bool safe = true;
    for (const Entry& e : entries) {
        if (!e.climbs && unpacked_path(e.name)) continue;
        std::printf("%s: %s would land outside the destination\n", tool.name,
                    visible_stored_name(e.name).c_str());
        safe = false;
    }
    return safe;
}

} // namespace

unsigned file_mode(std::optional<unsigned> stored) {
    // Only the permission bits are kept, so set-user-ID and the like are dropped: 04755 gives
    // 0755, and 0200 gives 0600.
    if (stored) return (*stored & 0777) | 0400;
    // umask() can be read only by setting it, so it is put back at once. A mask of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

int unpack(const Unpacker& tool, const std::vector<std::string>& words, dos::FileSystem& fs) {
    const std::string archive_name = with_extension(words.front(), tool.extension);
    const auto archive = fs.exists(archive_name) ? fs.host_path(archive_name) : std::nullopt;
    if (!archive || std::filesystem::is_directory(*archive)) {
        std::printf("%s: cannot find %s\n", tool.name, archive_name.c_str());
        MemberList().write(false);
        return MISSING_FILE;
    }
    // Must be declared before the staging object: destructors run in reverse order, so the staging
    // directory inside is gone by the time rmdir() needs the destination empty.
    Destination destination(fs, words);
    const auto& dir = destination.host();
    if (!dir) {
        std::printf("%s: cannot make the directory %s\n", tool.name, words[1].c_str());
        return failed(MemberList(), false);
    }
    Staging staging(*dir);
    if (!staging.ready()) {
        std::printf("%s: cannot write in %s\n", tool.name,
                    words.size() > 1 ? words[1].c_str() : ".");
        return failed(MemberList(), false);
    }
    const Reading r = read_in_child(tool.read, *archive, staging.path());
    // Tested before the reading's own result, so that a run the user broke off is not reported as
    // a damaged archive.
    if (abandoned()) return failed(nothing_written(r.entries), false);
    if (!r.finished) {
        std::printf("%s: %s cannot be read: the reading failed on the damaged archive; nothing "
                    "extracted\n",
                    tool.name, archive_name.c_str());
        return failed(nothing_written(r.entries), false);
    }
    if (!r.ending.archive) {
        std::printf("%s: %s cannot be read: damaged, or not an archive of this kind\n", tool.name,
                    archive_name.c_str());
        return failed(nothing_written(r.entries), false);
    }
    if (!names_are_safe(tool, r.entries)) {
        std::printf("%s: nothing extracted\n", tool.name);
        return failed(nothing_written(r.entries), r.ending.to_end);
    }
    // Set before the delivery starts, so from here on the destination directory is kept, whatever
    // deliver() manages to move.
    destination.delivered();
    const Delivered d = deliver(tool, r.entries, staging.path(), *dir);
    if (!r.ending.to_end) {
        std::printf("%s: %s is damaged: reading stopped before its end%s%s\n", tool.name,
                    archive_name.c_str(), r.ending.why.empty() ? "" : ": ",
                    visible_name(r.ending.why).c_str());
    }
    d.list.write(r.ending.to_end);
    // A loss or an early end outranks a mere change: a damaged archive with renamed files returns
    // 2, not 1.
    if (d.lost || !r.ending.to_end) return UNPACK_FAILED;
    return d.changed ? UNPACK_WARNING : 0;
}

} // namespace archivers
