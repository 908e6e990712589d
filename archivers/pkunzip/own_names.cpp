#include "archivers/pkunzip/own_names.h"

#include "archivers/common/member_guard.h"
#include "archivers/common/private_dir.h"
#include "archivers/common/visible_text.h"
#include "zipfmt/member_copy.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace pkunzip {

using archivers::find_switch;

namespace {

bool has(const Request& r, char letter) {
    return find_switch(*r.tail, letter).has_value();
}

// The answers to "replace?" that hold for the rest of the run.
enum class Standing { Ask, All, None };

// unzip's question, with its answers; a new name is taken beside the old one.
std::optional<std::string> ask_replace(std::string target, Standing& standing) {
    // An unknown answer asks again. So does a new name that is already taken, this time about that
    // new name.
    while (true) {
        if (standing == Standing::All) return target;
        if (standing == Standing::None) return std::nullopt;
        std::printf("replace %s? [y]es, [n]o, [A]ll, [N]one, [r]ename: ",
                    archivers::visible_name(target).c_str());
        std::fflush(stdout);
        std::string answer;
        // End of input counts as a refusal, so a run without a keyboard leaves the old file and
        // does not loop.
        if (!std::getline(std::cin, answer)) return std::nullopt;
        if (answer == "A") standing = Standing::All;
        if (answer == "N") standing = Standing::None;
        if (answer == "y" || answer == "A") return target;
        if (answer == "n" || answer == "N") return std::nullopt;
        if (answer != "r") continue;
        std::printf("new name: ");
        std::fflush(stdout);
        std::string name;
        if (!std::getline(std::cin, name) || name.empty()) return std::nullopt;
        // An absolute name replaces the whole path here, so the result may lie outside the
        // destination.
        target = (fs::path(target).parent_path() / name).string();
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) return target;
    }
}

// The directories above `rel` made below `dest`; false where a part is not a directory of
// its own (a file, or a link that could lead out of the destination).
bool make_parents(const std::string& dest, const std::string& rel) {
    std::string at = dest;
    std::size_t from = 0;
    // Only parts followed by a slash are made: "a/b/c.txt" gives "a" and "a/b", and "c.txt" is
    // left to the caller.
    for (std::size_t slash; (slash = rel.find('/', from)) != std::string::npos; from = slash + 1) {
        at += "/" + rel.substr(from, slash - from);
        struct stat st {};
        // lstat does not follow a link, so a link to a directory fails the S_ISDIR test.
        if (::lstat(at.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
        } else if (::mkdir(at.c_str(), 0777) != 0) {
            return false;
        }
    }
    return true;
}

std::int64_t mtime_of(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

// Where a member goes, decided once its new copy is there: nullopt to leave the old file.
std::optional<std::string> place_for(const Request& r, const std::string& target,
                                     const std::string& fresh, Standing& standing) {
    struct stat old {};
    // Nothing is asked where the target is free or -o was given. With lstat, a link that leads
    // nowhere still counts as an old file.
    if (::lstat(target.c_str(), &old) != 0 || has(r, 'o')) return target;
    if (has(r, 'n') || has(r, 'f')) {
        struct stat st {};
        // Times are compared in whole seconds, and equal times keep the old file.
        if (::stat(fresh.c_str(), &st) != 0 || mtime_of(st) <= mtime_of(old)) return std::nullopt;
        return target;
    }
    return ask_replace(target, standing);
}

// Gives the owner write access to a file just placed, unless -Jr asked to keep the read-only
// attribute. The other mode bits stay as they are.
void keep_writable(const Request& r, const std::string& file) {
    if (find_switch(*r.tail, 'J').value_or("").find('r') != std::string::npos) return;
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::chmod(file.c_str(), (st.st_mode & 07777) | S_IWUSR);
}

} // namespace

archivers::Outcome run_on_copy(const Request& r, const archivers::Member& m,
                               std::vector<std::string> argv, const std::string& cwd,
                               bool capture) {
    // An empty `cwd` means that nothing is extracted to disk, so the copy can live in the system's
    // temporary directory.
    archivers::PrivateDir work(cwd.empty() ? fs::temp_directory_path().string() : cwd);
    const std::string copy = work.file("member.zip");
    if (!work.made() || !archivers::copy_member(r.archive, m, "member", copy)) {
        std::printf("PKUNZIP: %s cannot be read from %s\n",
                    archivers::visible_name(m.host_name()).c_str(), r.archive_name.c_str());
        return {-1, {}};
    }
    argv.push_back(copy);
    archivers::Run unzip(std::move(argv));
    unzip.env = r.env;
    unzip.cwd = cwd;
    unzip.capture = capture;
    // The copy's path is a detail the user should not see, so messages show the archive's name.
    // Captured output may be the member's own bytes and gets no such substitution.
    if (!capture) unzip.shown_as = {{copy, r.archive_name}};
    return archivers::run(unzip);
}

int extract_named_here(const Request& r, const std::vector<archivers::Member>& members) {
    const std::string dest = r.destination.empty() ? "." : r.destination;
    // The working directory lies inside the destination because rename cannot move a file to
    // another file system.
    archivers::PrivateDir work(dest);
    if (!work.made()) {
        std::printf("PKUNZIP: cannot write in the destination\n");
        return 50;
    }
    int status = 0;
    // Keeps the first failure: after fail(1) a later fail(50) changes nothing.
    const auto fail = [&](int s) {
        if (status == 0) status = s;
    };
    Standing standing = Standing::Ask;
    for (const archivers::Member& m : members) {
        const std::string shown = archivers::visible_name(m.host_name());
        const auto path = archivers::member_path(m.host_name());
        if (!path) {
            std::printf("PKUNZIP: %s would land outside the destination: skipped\n", shown.c_str());
            fail(1);
            continue;
        }
        if (m.directory()) {
            // The added slash makes make_parents create the last part as well, so "docs" itself is
            // made. Without -d paths are dropped, and directory members with them.
            if (has(r, 'd') && !make_parents(dest, *path + "/")) fail(50);
            continue;
        }
        const std::string rel = has(r, 'd') ? *path : fs::path(*path).filename().string();
        const std::string target = dest + "/" + rel;
        struct stat st {};
        const bool exists = ::lstat(target.c_str(), &st) == 0;
        // -f only refreshes files that are already there, so a missing target is passed over
        // without counting as a failure.
        if (has(r, 'f') && !exists) continue;
        if (exists && S_ISDIR(st.st_mode)) {
            std::printf("PKUNZIP: %s is a directory here: the file was left out\n", shown.c_str());
            fail(50);
            continue;
        }
        const std::string out = work.file("out");
        std::error_code ec;
        fs::create_directory(out, ec);
        // -o is harmless to the user's files here, since unzip writes into the private directory;
        // the overwrite rules are applied later by place_for.
        const int unzipped = run_on_copy(r, m, {"unzip", "-qq", "-o"}, out, false).status;
        const auto fresh = archivers::only_file(out);
        if (unzipped != 0 || !fresh) {
            // A positive status from unzip is passed on. A failed copy (-1), or a zero status
            // without exactly one file to show for it, becomes 50.
            fail(unzipped > 0 ? unzipped : 50);
        } else if (const auto place = place_for(r, target, *fresh, standing)) {
            // A new name typed at the question may lead anywhere; only one below the
            // destination has its directories made.
            const std::string below = dest + "/";
            const bool inside = place->compare(0, below.size(), below) == 0;
            const std::string rel_place = inside ? place->substr(below.size()) : *place;
            // rename replaces an old file in one step, so the old contents stay in place until the
            // new ones are complete.
            if ((inside && !make_parents(dest, rel_place)) ||
                ::rename(fresh->c_str(), place->c_str()) != 0) {
                std::printf("PKUNZIP: %s could not be written\n", shown.c_str());
                fail(50);
            } else {
                keep_writable(r, *place);
                std::printf("  inflating: %s\n", archivers::visible_name(rel_place).c_str());
            }
        }
        // Emptied for every member, including one whose old file was kept, or only_file would meet
        // leftovers in the next round.
        fs::remove_all(out, ec);
    }
    return status;
}

} // namespace pkunzip
