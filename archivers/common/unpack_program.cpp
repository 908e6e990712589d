/*
 * Runs one unpacking job for any format, with the format's own work behind the two function
 * pointers of Unpacker. Control goes from finding the archive and preparing the destination,
 * through listing and checking the member names, to extracting into a Staging directory and
 * delivering from it. Each step that fails prints a note and ends the job before the next begins,
 * except that delivery follows extraction whatever its status.
 */
#include "archivers/common/unpack_program.h"

#include "archivers/common/archive_name.h"
#include "archivers/common/member_guard.h"
#include "archivers/common/staging.h"

#include <cstdio>
#include <filesystem>

namespace archivers {

namespace {

// "OUT\" names the directory OUT; a drive's root keeps its backslash.
std::string directory_name(std::string dir) {
    // Both "\" and "C:\" count as roots and stay whole, while "C:\OUT\" becomes "C:\OUT". One
    // trailing backslash is removed, not a run of them.
    const bool root = dir == "\\" || (dir.size() == 3 && dir[1] == ':');
    if (!root && dir.size() > 1 && dir.back() == '\\') dir.pop_back();
    return dir;
}

std::optional<std::string> destination(dos::FileSystem& fs, const std::vector<std::string>& words) {
    if (words.size() < 2) return fs.host_path(".");
    const auto host = fs.host_path(directory_name(words[1]), true);
    if (!host) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directory(*host, ec);
    // create_directory also returns false for a directory that already exists, so the outcome is
    // tested instead. It makes one level only: a missing parent means failure.
    if (!std::filesystem::is_directory(*host, ec)) return std::nullopt;
    return host;
}

// Every member must land inside the destination; one that would not refuses the archive.
bool names_are_safe(const Unpacker& tool, const std::vector<MemberInfo>& members) {
    bool safe = true;
    for (const auto& m : members) {
        // The name is judged before the link flag, so a member failing both is reported for its
        // name. The loop goes on after a failure so that each offending member gets its line.
        const char* why = !member_path(m.name)          ? "would land outside the destination"
                          : m.link && tool.refuse_links ? "is a link"
                                                        : nullptr;
        if (!why) continue;
        std::printf("%s: %s %s\n", tool.name, dos_showable(m.name).c_str(), why);
        safe = false;
    }
    if (!safe) std::printf("%s: nothing extracted\n", tool.name);
    return safe;
}

} // namespace

// The caller must pass at least one word, since words.front() is taken unchecked; words after the
// second are ignored.
int unpack(const Unpacker& tool, const std::vector<std::string>& words, dos::FileSystem& fs) {
    const std::string archive_name = with_extension(words.front(), tool.extension);
    const auto archive = fs.exists(archive_name) ? fs.host_path(archive_name) : std::nullopt;
    if (!archive || std::filesystem::is_directory(*archive)) {
        std::printf("%s: cannot find %s\n", tool.name, archive_name.c_str());
        return MISSING_FILE;
    }
    const auto dir = destination(fs, words);
    if (!dir) {
        std::printf("%s: cannot make the directory %s\n", tool.name, words[1].c_str());
        return UNPACK_FAILED;
    }
    const auto members = tool.list(*archive);
    if (!members) {
        std::printf("%s: %s cannot be read: damaged, or not an archive of this kind\n", tool.name,
                    archive_name.c_str());
        return UNPACK_FAILED;
    }
    if (!names_are_safe(tool, *members)) return UNPACK_FAILED;
    // Created after the name check, so a refused archive leaves no staging directory. Its
    // destructor clears undelivered files on return.
    Staging staging(*dir);
    if (!staging.ready()) {
        std::printf("%s: cannot write in %s\n", tool.name,
                    words.size() > 1 ? words[1].c_str() : ".");
        return UNPACK_FAILED;
    }
    const int status = tool.extract(*archive, staging.path());
    const bool whole = staging.deliver(tool.name);
    // The tool's own nonzero status wins: extract returning 3 gives 3 even if delivery was
    // incomplete, while 0 with one name left out gives UNPACK_FAILED.
    return status != 0 ? status : whole ? 0 : UNPACK_FAILED;
}

} // namespace archivers
