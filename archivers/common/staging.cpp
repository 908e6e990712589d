/*
 * Makes a private directory inside the destination and later renames what was unpacked there out
 * into the destination. The calls have an order: construct, check ready(), let the tool fill
 * path(), deliver, then let the destructor delete the rest. One Delivery lives for one deliver()
 * call and carries the used target paths and the success flag through the recursion.
 */
#include "archivers/common/staging.h"

#include "archivers/common/member_guard.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace archivers {

namespace {

struct Delivery {
    const char* program;
    std::set<std::string> made; // the destination's names this run delivered
    bool whole = true;

    void refuse(const std::string& name, const char* why) {
        std::printf("%s: %s %s\n", program, name.c_str(), why);
        whole = false;
    }

    void move_tree(const fs::path& from, const fs::path& to, const std::string& shown) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(from, ec)) {
            const std::string name = dos_showable(entry.path().filename().string());
            const fs::path target = to / name;
            const std::string rel = shown.empty() ? name : shown + "/" + name;
            // The key is the full target path after dos_showable, so two stored names that become
            // the same shown name collide and the one met first wins. Files already in the
            // destination are not in the set.
            if (!made.insert(target.string()).second) {
                refuse(rel, "is there twice: the second one was left out");
                continue;
            }
            // symlink_status does not follow links, so a link reaches the last branch and is
            // refused instead of being moved as its target.
            const auto kind = entry.symlink_status(ec).type();
            if (kind == fs::file_type::directory) {
                // A destination link to a directory does not count as a directory here, and
                // create_directory makes nothing over it, so the tree is refused rather than
                // written through the link.
                if (!fs::is_directory(fs::symlink_status(target, ec)) &&
                    !fs::create_directory(target, ec)) {
                    refuse(rel, "could not be made as a directory");
                    continue;
                }
                move_tree(entry.path(), target, rel);
            } else if (kind == fs::file_type::regular) {
                if (fs::is_directory(fs::symlink_status(target, ec))) {
                    refuse(rel, "is a directory in the destination: the file was left out");
                    continue;
                }
                // A rename replaces a file of that name already in the destination.
                fs::rename(entry.path(), target, ec);
                if (ec) refuse(rel, "could not be written");
            } else {
                refuse(rel, "is not a plain file: left out");
            }
        }
    }
};

} // namespace

Staging::Staging(const std::string& destination) : destination_(destination) {
    std::string pattern = destination + "/.qixunpack.XXXXXX";
    // mkdtemp fills in the six X's in place. On failure path_ stays empty, which is what ready()
    // tests.
    if (::mkdtemp(pattern.data())) path_ = pattern;
}

Staging::~Staging() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

bool Staging::deliver(const char* program) {
    Delivery d{program, {}, true};
    d.move_tree(path_, destination_, "");
    return d.whole;
}

} // namespace archivers
