// The state behind FileSystem, shared by the files that implement its services.
#pragma once

#include "dos/dos_attributes.h"
#include "dos/file_system.h"
#include "dos/find_table.h"
#include "dos/name_cache.h"
#include "dos/name_pattern.h"

#include <fcntl.h>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace dos {

// A DOS path resolved on the host: the host names from the drive's root down.
struct Resolved {
    char drive = 0;
    std::vector<std::string> parts;
    bool exists = false; // false: the last part is a new name (the DOS name as given)
    bool as_dir = false; // the path ended in a backslash: it names a directory, never a file
    // The DOS name of the last part, where its directory's names were looked at for it.
    std::string dos_name;
};

struct FileSystem::Impl {
    struct Drive {
        std::string root;             // as mapped, without a trailing "/" (but "/" itself)
        std::string real_root;        // with links resolved, for finding the drive of a host path
        std::vector<std::string> cwd; // host names below the root
    };
    std::map<char, Drive> drives;
    char current = 0;
    NameCache names;
    FindTable finds;
    Writer writer = Writer::current();

    explicit Impl(const DriveTable& table, const std::string& host_cwd);

    std::string host_of(char drive, const std::vector<std::string>& parts, std::size_t count) const;
    std::string host_of(const Resolved& r) const {
        return host_of(r.drive, r.parts, r.parts.size());
    }
    std::string parent_of(const Resolved& r) const {
        return host_of(r.drive, r.parts, r.parts.size() - 1);
    }
    // The DOS name of each part, from the directory above it.
    std::string dos_form(char drive, const std::vector<std::string>& parts);
    // Resolves a DOS path; returns the DOS error (0). A missing last component is allowed
    // (as the DOS name given) when allow_missing is set.
    int resolve(std::string_view path, bool allow_missing, Resolved& out);
    // The directory entry of a host file (its DOS name looked up by the caller); `host` is
    // taken relative to the directory `at` when one is open.
    bool entry_of(const std::string& host, std::string dos_name, std::string host_name,
                  bool read_only_fs, DirEntry& out, int at = AT_FDCWD) const;
    // The same without the names; the local time of many entries comes from `stamps`.
    bool facts_of(const char* host, std::string_view host_name, bool read_only_fs, EntryFacts& out,
                  StampCache& stamps, int at = AT_FDCWD) const;
    // The facts of these entries of a directory (names ended by a zero byte), looked up
    // side by side in a large directory; `there` is false for one that is gone.
    struct Looked {
        EntryFacts facts;
        bool there = false;
    };
    std::vector<Looked> facts_in(const std::string& host_dir,
                                 const std::vector<std::string_view>& names);
    // Whether a directory's entries lie on a read-only mount; while listings are held, the
    // mount is asked once per directory.
    bool read_only(const std::string& host_dir);
    // The same for the entry a path names: the entry itself is asked, or while listings are
    // held its directory, as a listing asks for all its entries.
    bool read_only_entry(const Resolved& r);
    std::map<std::string, bool, std::less<>> read_only_dirs; // while listings are held
    // While listings are held, the facts of an entry looked up by its path, so that a
    // program that stats a name and then lists it asks the host once.
    // Each directory is opened once for them, so that the host walks only the last name.
    std::unordered_map<std::string, Looked> held_facts;
    std::unordered_map<std::string, int> held_dirs;
    bool held_facts_of(const std::string& host_dir, std::string_view name, bool read_only_fs,
                       EntryFacts& out, StampCache& stamps);
    void forget_held();
    // The system changed a directory itself.
    void changed(const std::string& host_dir) {
        names.changed(host_dir);
        forget_held();
    }
    // The names of a directory; when it is read now, the facts of all its entries are taken
    // side by side with making the names, into `facts` by DirNames::Name::listed (left empty
    // when the names were at hand).
    std::shared_ptr<const DirNames> names_with_facts(const std::string& host_dir,
                                                     std::vector<Looked>& facts);
    // The drive whose root holds a host path most closely, and the host names below it.
    std::pair<char, std::vector<std::string>> drive_for(const std::string& host) const;
    // For copy and move: the source file (no directory); the destination, where a directory
    // or a drive receives the file under its own name; whether a file may be replaced.
    int source_file(std::string_view from, Resolved& src);
    int destination(std::string_view to, const Resolved& source, Resolved& dest);
    int replaceable(const Resolved& r) const;
    // A path written as a directory ("X\") that is no existing directory: error 3 where a
    // file would be made or replaced under that name.
    bool not_a_directory(const Resolved& r) const;
    // The entries of a search's listing at positions from `begin` up to `end` that match the
    // pattern and the attribute mask, with their facts: those in `known` (from
    // names_with_facts) as they are, the others looked up now.
    void find_entries(Search& s, const std::string& host_dir, const NamePattern& pattern,
                      std::uint8_t mask, std::size_t begin, std::size_t end,
                      const std::vector<Looked>& known);
};

bool on_read_only_fs(const std::string& host_dir);

// The drive letter and the rest of a DOS path ("D:X" -> 'D', "X"); 0 when none is given.
std::pair<char, std::string_view> split_drive(std::string_view path);

} // namespace dos
