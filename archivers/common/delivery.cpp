#include "archivers/common/delivery.h"

#include "archivers/common/child_reading.h"
#include "archivers/common/member_guard.h"
#include "archivers/common/unpacked_path.h"
#include "archivers/common/visible_text.h"
#include "dos/dos_name.h"
#include "dos/host_text.h"
#include "dos/side_by_side.h"
#include "zipfmt/file_crc32.h"

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace archivers {

namespace {

std::string joined(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

std::pair<std::string, std::string> split_last(const std::string& rel) {
    const auto slash = rel.rfind('/');
    if (slash == std::string::npos) return {"", rel};
    return {rel.substr(0, slash), rel.substr(slash + 1)};
}

// A file's size and the CRC-32 of its bytes: as its reader counted them while writing, else
// read back from the file.
std::pair<std::uint64_t, std::optional<std::uint32_t>> written(const Entry& e,
                                                               const std::string& data) {
    if (e.crc) return {e.size, e.crc};
    std::error_code ec;
    const auto size = fs::file_size(data, ec);
    if (ec) return {0, std::nullopt};
    return {size, zipfmt::file_crc32(data)};
}

void set_times(const std::string& path, const Entry& e) {
    if (!e.mtime) return;
    const timespec times[2] = {{*e.mtime, 0}, {*e.mtime, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

class Placer {
  public:
    Placer(const Unpacker& tool, const std::string& staging, const std::string& destination)
        : tool_(tool), staging_(staging), dest_(destination) {}

    void place(const Entry& e, std::size_t index) {
        const std::string rel = unpacked_path(e.name).value_or("");
        if (rel.empty() && !holds_data(e, index)) return; // the destination itself
        if (e.kind == Entry::Kind::directory) {
            const auto placed = directory(rel);
            if (!placed) {
                out_.list.directory(mapped(rel));
                refuse(e.name, "could not be made as a directory");
                return;
            }
            out_.list.directory(*placed);
            dirs_made_.push_back({*placed, &e});
            return;
        }
        if (e.kind == Entry::Kind::link) {
            out_.list.link(mapped(rel), e.target);
            note(e.name, ("is a link to " + visible_stored_name(e.target) + ": left out").c_str());
            return;
        }
        if (e.kind == Entry::Kind::other) {
            out_.list.other(mapped(rel));
            note(e.name, "is not a plain file: left out");
            return;
        }
        file(e, rel, data_file(staging_, index));
    }

    Delivered finish() {
        move_files();
        // Last, so that the files delivered into them do not change them again.
        for (auto it = dirs_made_.rbegin(); it != dirs_made_.rend(); ++it) {
            const std::string path = dest_ + "/" + it->first;
            if (it->second->mode) ::chmod(path.c_str(), (*it->second->mode & 0777) | 0700);
            set_times(path, *it->second);
        }
        return std::move(out_);
    }

  private:
    // A file with bytes in it; an ar archive's name table ("//") has none.
    bool holds_data(const Entry& e, std::size_t index) const {
        std::error_code ec;
        return e.kind == Entry::Kind::file && e.whole &&
               fs::file_size(data_file(staging_, index), ec) > 0 && !ec;
    }

    void note(const std::string& name, const char* what) {
        std::printf("%s: %s %s\n", tool_.name, visible_stored_name(name).c_str(), what);
        out_.changed = true;
    }
    void refuse(const std::string& name, const char* why) {
        std::printf("%s: %s %s\n", tool_.name, visible_stored_name(name).c_str(), why);
        out_.lost = true;
    }

    // The path a stored path gets when nothing else is in its way.
    std::string mapped(const std::string& rel) const {
        if (rel.empty()) return rel;
        const auto [parent, leaf] = split_last(rel);
        const auto known = dirs_.find(parent);
        return joined(known != dirs_.end() ? known->second : mapped(parent), dos_showable(leaf));
    }

    fs::file_type on_disk(const std::string& rel) const {
        std::error_code ec;
        return fs::symlink_status(dest_ + "/" + rel, ec).type();
    }

    // A name below `parent` that neither this run nor the destination holds: SAME~1.TXT.
    std::string free_name(const std::string& parent, const std::string& name) const {
        const dos::AliasBasis basis = dos::alias_basis(name);
        for (int n = 1;; ++n) {
            // The alias is DOS's text, in code page 437; the file is named in UTF-8.
            const std::string candidate =
                joined(parent, dos::host_from_cp437(dos::alias_text(basis, n)));
            if (!taken_.count(candidate) && on_disk(candidate) == fs::file_type::not_found)
                return candidate;
        }
    }

    // Where the stored directory `rel` goes, made on disk; its parents first.
    std::optional<std::string> directory(const std::string& rel) {
        if (rel.empty()) return rel;
        if (const auto known = dirs_.find(rel); known != dirs_.end()) return known->second;
        const auto [parent_rel, leaf] = split_last(rel);
        const auto parent = directory(parent_rel);
        if (!parent) return std::nullopt;
        std::string placed = joined(*parent, dos_showable(leaf));
        const auto holder = taken_.find(placed);
        const bool fits = holder != taken_.end() ? holder->second == "/" + rel
                                                 : on_disk(placed) == fs::file_type::not_found ||
                                                       on_disk(placed) == fs::file_type::directory;
        if (!fits) {
            const std::string was = placed;
            placed = free_name(*parent, dos_showable(leaf));
            note(rel, ("is kept as " + placed + ": " + was + " is taken").c_str());
        }
        std::error_code ec;
        if (on_disk(placed) != fs::file_type::directory &&
            !fs::create_directory(dest_ + "/" + placed, ec))
            return std::nullopt;
        taken_[placed] = "/" + rel;
        dirs_[rel] = placed;
        return placed;
    }

    void file(const Entry& e, const std::string& rel, const std::string& data) {
        if (!e.whole || rel.empty()) {
            out_.list.file(mapped(rel), 0, std::nullopt);
            refuse(e.name, rel.empty() ? "has no name: left out" : "could not be extracted");
            return;
        }
        const auto [parent_rel, leaf] = split_last(rel);
        const auto parent = directory(parent_rel);
        if (!parent) {
            out_.list.file(mapped(rel), 0, std::nullopt);
            refuse(e.name, "could not be written: its directory cannot be made");
            return;
        }
        std::string placed = joined(*parent, dos_showable(leaf));
        const auto holder = taken_.find(placed);
        if (holder != taken_.end()) {
            const std::string was = placed;
            placed = free_name(*parent, dos_showable(leaf));
            if (holder->second == rel)
                note(e.name, ("is there twice: the later one is kept as " + placed).c_str());
            else
                note(e.name, ("is kept as " + placed + ": " + was + " is taken").c_str());
        }
        taken_[placed] = rel;
        const auto [size, crc] = written(e, data);
        if (!crc) {
            out_.list.file(placed, 0, std::nullopt);
            refuse(e.name, "could not be written");
            return;
        }
        moves_.push_back(
            {&e, rel, data, *parent, placed, size, *crc, out_.list.file(placed, size, crc), false});
    }

    // A file's way into the destination, taken once every name is known.
    struct Move {
        const Entry* e;
        std::string rel, data, parent, placed;
        std::uint64_t size;
        std::uint32_t crc;
        std::size_t line; // in the member list
        bool linked;
    };

    // Most names are free: the files are linked in under them side by side (a link, unlike a
    // rename between directories, is made in many directories at once, and replaces
    // nothing), and their staging names go. Only a file whose link failed has its name looked
    // at on disk, and is renamed in: over a file of the destination, under a free name beside
    // a directory or a link.
    void move_files() {
        dos::side_by_side(moves_.size(), [&](std::size_t from, std::size_t to) {
            for (std::size_t i = from; i < to; ++i) {
                Move& m = moves_[i];
                m.linked = ::link(m.data.c_str(), (dest_ + "/" + m.placed).c_str()) == 0 &&
                           ::unlink(m.data.c_str()) == 0;
            }
        });
        for (Move& m : moves_) {
            if (!m.linked && !moved_over(m)) {
                out_.list.set_file(m.line, m.placed, 0, std::nullopt);
                refuse(m.e->name, "could not be written");
                continue;
            }
            std::printf(tool_.extracted, visible_name(m.placed).c_str());
            std::printf("\n");
        }
    }

    bool moved_over(Move& m) {
        const auto kind = on_disk(m.placed);
        if (kind != fs::file_type::not_found && kind != fs::file_type::regular) {
            const std::string was = m.placed;
            m.placed = free_name(m.parent, split_last(m.placed).second);
            taken_[m.placed] = m.rel;
            note(m.e->name, ("is kept as " + m.placed + ": " + was + " is taken").c_str());
            out_.list.set_file(m.line, m.placed, m.size, m.crc);
        }
        std::error_code ec;
        fs::rename(m.data, dest_ + "/" + m.placed, ec);
        return !ec;
    }

    const Unpacker& tool_;
    std::string staging_;
    std::string dest_;
    Delivered out_;
    std::map<std::string, std::string> dirs_;  // stored directory path: its placed path
    std::map<std::string, std::string> taken_; // placed path: the stored path ("/" for dirs)
    std::vector<std::pair<std::string, const Entry*>> dirs_made_;
    std::vector<Move> moves_;
};

} // namespace

Delivered deliver(const Unpacker& tool, const std::vector<Entry>& entries,
                  const std::string& staging, const std::string& destination) {
    Placer placer(tool, staging, destination);
    for (std::size_t i = 0; i < entries.size(); ++i) placer.place(entries[i], i);
    return placer.finish();
}

} // namespace archivers
