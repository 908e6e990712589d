#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/file_specs.h"
#include "archivers/common/notes.h"
#include "archivers/common/spawn.h"
#include "archivers/common/typed_password.h"
#include "archivers/common/visible_text.h"
#include "archivers/pkzip/comments.h"
#include "archivers/pkzip/pkzip.h"
#include "dos/side_by_side.h"
#include "zipfmt/file_crc32.h"
#include "zipfmt/utf8_names.h"
#include "zipfmt/zip_directory.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace pkzip {

using archivers::CommandTail;
using archivers::find_switch;

namespace {

bool has(const CommandTail& t, char letter) {
    return find_switch(t, letter).has_value();
}

// mmddyy as zip wants it: eight digits, 80-99 in the 1900s and 00-79 in the 2000s
// (zip silently misreads six digits).
std::optional<std::string> zip_date(const std::string& mmddyy) {
    if (mmddyy.size() != 6 ||
        !std::all_of(mmddyy.begin(), mmddyy.end(), [](char c) { return std::isdigit(c); }))
        return std::nullopt;
    // 040195 gives yy 95 and so 04011995, while 040120 gives yy 20 and so 04012020.
    const int yy = std::stoi(mmddyy.substr(4));
    return mmddyy.substr(0, 4) + (yy >= 80 ? "19" : "20") + mmddyy.substr(4);
}

struct ZipOptions {
    std::vector<std::string> flags;
    std::string work_dir; // -b
};

// A password zip cannot be given, said.
bool refused(const std::string& password) {
    if (archivers::zip_takes_password(password)) return false;
    std::printf(password.starts_with("-")
                    ? "PKZIP: a password cannot begin with \"-\"\n"
                    : "PKZIP: a password with blanks cannot hold a quote or a backslash\n");
    return true;
}

std::optional<ZipOptions> zip_options(const CommandTail& t, dos::FileSystem& fs) {
    ZipOptions o;
    const std::string move = find_switch(t, 'm').value_or("");
    if (has(t, 'u') || has(t, 'i') || move == "u") o.flags.push_back("-u");
    if (has(t, 'f') || move == "f") o.flags.push_back("-f");
    if (const auto e = find_switch(t, 'e')) {
        const bool fast = e->find('s') != std::string::npos;
        const bool mixed = e->find_first_of("ab") != std::string::npos;
        archivers::note(fast    ? "shrinking is not available: deflating, fastest"
                        : mixed ? "implode and shrink are not available: deflating"
                                : "imploding is not available: deflating, maximal");
        o.flags.push_back(fast ? "-1" : mixed ? "-6" : "-9");
    }
    if (const auto d = find_switch(t, 't')) {
        const auto date = zip_date(*d);
        if (!date) {
            std::printf("PKZIP: the date %s is not mmddyy\n", d->c_str());
            return std::nullopt;
        }
        o.flags.insert(o.flags.end(), {"-t", *date});
    }
    if (find_switch(t, 'o') == std::string()) o.flags.push_back("-o");
    const auto work_dir = temp_dir(t, fs);
    if (!work_dir) return std::nullopt;
    o.work_dir = *work_dir;
    if (!o.work_dir.empty()) o.flags.insert(o.flags.end(), {"-b", o.work_dir});
    return o;
}

archivers::SpecRules spec_rules(const CommandTail& t, dos::FileSystem& fs, bool& ok) {
    archivers::SpecRules r;
    r.recurse = has(t, 'r');
    const auto w = find_switch(t, 'w');
    r.include_hidden = w && (w->empty() || w->find('h') != std::string::npos);
    if (w && w->find('s') != std::string::npos)
        archivers::note("system files have no meaning here and are never archived");
    r.paths = has(t, 'P')   ? archivers::StoredPaths::Full
              : has(t, 'p') ? archivers::StoredPaths::Recursed
                            : archivers::StoredPaths::None;
    ok = gather(fs, t.excludes, 0, r.excludes);
    return r;
}

// Two files that would be stored under one name: without paths, names that differ only in
// case are one name to DOS; with paths kept, each is stored under its host name, so only
// names that are really the same collide.
std::optional<std::pair<const archivers::PickedFile*, const archivers::PickedFile*>>
duplicate_member(const std::vector<archivers::PickedFile>& files, archivers::StoredPaths paths) {
    std::unordered_map<std::string, const archivers::PickedFile*> names;
    names.reserve(files.size());
    for (const auto& f : files) {
        const std::string key =
            paths == archivers::StoredPaths::None ? archivers::upper(f.member) : f.member;
        const auto [at, added] = names.emplace(key, &f);
        if (!added) return std::pair{at->second, &f};
    }
    return std::nullopt;
}

// What to say of two files stored under one name: the name (both spellings, where they
// differ only in case) and the switch that would keep them apart, unless it was given.
void report_duplicate(const archivers::PickedFile& first, const archivers::PickedFile& second,
                      archivers::StoredPaths paths) {
    const char* advice = paths == archivers::StoredPaths::None       ? " (use -p or -P)"
                         : paths == archivers::StoredPaths::Recursed ? " (use -P)"
                                                                     : "";
    const std::string one = archivers::visible_name(first.member);
    const std::string other = archivers::visible_name(second.member);
    if (one == other)
        std::printf("PKZIP: two files would be stored as %s%s\n", one.c_str(), advice);
    else
        std::printf("PKZIP: %s and %s would be stored as one name%s\n", one.c_str(), other.c_str(),
                    advice);
}

constexpr int UNREADABLE = 18; // zip: some file could not be opened

// Runs zip once per directory the member names start from; 18 when some file could not be
// read and the rest went in. Directories named ("DIR/") become entries of their own; no
// other directory does.
int run_zip(const std::vector<archivers::PickedFile>& files, const ZipOptions& o,
            const std::string& target, const std::map<std::string, std::string>& env,
            bool directories = false) {
    std::map<std::string, std::string> groups;
    for (const auto& f : files) {
        if (archivers::breaks_name_list(f.member)) {
            archivers::note("a name with a line break is skipped: " +
                            archivers::visible_name(f.host));
            continue;
        }
        std::string& names = groups[f.base];
        names += f.member;
        names += '\n';
    }
    int result = 12;
    for (const auto& [base, names] : groups) {
        // Info-ZIP's extra fields stay: the file's time to the second and its owner, beside
        // the permission bits, for unzip to restore; the DOS programs pass them over.
        archivers::Run zip{{"zip", "-nw"}};
        if (!directories) zip.argv.push_back("-D");
        zip.argv.insert(zip.argv.end(), o.flags.begin(), o.flags.end());
        zip.argv.insert(zip.argv.end(), {target, "-@"});
        zip.cwd = base;
        zip.input = names;
        zip.env = env;
        const int status = archivers::run(zip).status;
        if (status == UNREADABLE || (status == 0 && result != UNREADABLE))
            result = status;
        else if (status != 12)
            return status;
    }
    return result;
}

// zip leaves out a file it cannot open and ends with 18: the archive holds the rest.
void name_unreadable(const std::vector<archivers::PickedFile>& files) {
    for (const auto& f : files) {
        // Opening is the test, as zip's status does not say which file failed. O_NONBLOCK keeps a
        // named pipe without a writer from holding the run up.
        const int fd = ::open(f.host.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        else
            std::printf("PKZIP: cannot read %s; it is not in the archive\n",
                        archivers::visible_name(f.member).c_str());
    }
}

// A moved file leaves the disk only when the written and tested archive holds this very file
// (its name, size and CRC): one skipped as older than the archive's copy stays, and so does
// one that recursing reached through a linked directory, which lies outside the tree named.
// The files are read and removed side by side: each is a round trip into the kernel.
void remove_moved(const std::vector<archivers::PickedFile>& files, const std::string& archive) {
    const auto dir = zipfmt::read_zip_directory(archive);
    if (!dir) return;
    for (const auto& f : files)
        if (f.through_link)
            std::printf("PKZIP: %s was reached through a link; it stays where it is\n",
                        archivers::visible_name(f.member).c_str());
    std::map<std::string, const zipfmt::Member*> stored;
    for (const auto& m : dir->members) stored[m.name] = &m;
    dos::side_by_side(files.size(), [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const auto& f = files[i];
            const auto m = stored.find(f.member);
            if (f.through_link || m == stored.end()) continue;
            struct stat st {};
            if (::stat(f.host.c_str(), &st) != 0 ||
                static_cast<std::uint64_t>(st.st_size) != m->second->size)
                continue;
            if (zipfmt::file_crc32(f.host) == m->second->crc) ::unlink(f.host.c_str());
        }
    });
}

} // namespace

int add_files(const CommandTail& t, dos::FileSystem& fs, const std::string& archive) {
    std::vector<std::string> specs;
    if (!gather(fs, t.words, 1, specs)) return archivers::MISSING_FILE;
    if (specs.empty()) specs.push_back("*.*");
    bool lists_ok = true;
    const archivers::SpecRules rules = spec_rules(t, fs, lists_ok);
    if (!lists_ok) return archivers::MISSING_FILE;
    auto options = zip_options(t, fs);
    if (!options) return archivers::BAD_PARAMETERS;
    std::string password = find_switch(t, 's').value_or("");
    if (refused(password)) return archivers::BAD_PARAMETERS;

    archivers::ArchiveWork work(archive, options->work_dir);
    if (!work.ready()) {
        std::printf("PKZIP: cannot make a working copy of the archive\n");
        return 14;
    }
    archivers::Expansion found = archivers::expand_specs(fs, specs, rules);
    std::erase_if(found.files, [&](const archivers::PickedFile& f) {
        return f.host == archive || f.host == work.path();
    });
    for (const std::string& u : found.unmatched)
        std::printf("PKZIP: no files match %s\n", u.c_str());
    if (found.files.empty()) {
        std::printf("PKZIP: nothing to do\n");
        return 12;
    }
    if (const auto dup = duplicate_member(found.files, rules.paths)) {
        report_duplicate(*dup->first, *dup->second, rules.paths);
        return archivers::BAD_PARAMETERS;
    }

    // -s without a password: the password is asked for at the terminal, as the DOS program
    // did, here and once. zip would ask at each of its runs (one a directory the names start
    // from, one for empty directories), and unzip again where a move tests the new archive.
    // Without a terminal here, zip is left to ask.
    if (find_switch(t, 's') == std::string())
        if (const auto typed = archivers::ask_password("PKZIP")) {
            if (typed->empty() || refused(*typed)) return archivers::BAD_PARAMETERS;
            password = *typed;
        }
    if (find_switch(t, 's') == std::string() && password.empty()) options->flags.push_back("-e");
    const auto env = archivers::password_env(password);
    int status = run_zip(found.files, *options, work.path(), env);
    if ((status == 0 || status == UNREADABLE) && !found.empty_dirs.empty()) {
        const int dirs = run_zip(found.empty_dirs, *options, work.path(), env, true);
        if (dirs != 0 && dirs != 12) status = dirs;
    }
    if (status != 0 && status != 12 && status != UNREADABLE) return status;
    if (status == 12 && !work.existed()) return 12;
    if (status == UNREADABLE) name_unreadable(found.files);
    if (has(t, 'c') || has(t, 'C')) edit_member_comments(work.path(), found.files, has(t, 'c'));
    if (has(t, 'z')) {
        archivers::Run comment{{"zip", "-z", work.path()}};
        comment.env = env;
        archivers::run(comment);
    }
    // A new archive of ASCII names has no name to mark: its directory is not read again.
    const auto ascii = [](const archivers::PickedFile& f) {
        return std::none_of(f.member.begin(), f.member.end(), [](char c) { return c & 0x80; });
    };
    if (work.existed() || !std::all_of(found.files.begin(), found.files.end(), ascii) ||
        !std::all_of(found.empty_dirs.begin(), found.empty_dirs.end(), ascii))
        zipfmt::mark_utf8_names(work.path());
    const auto committed = work.commit(env, has(t, 'm'), keeps_date(t));
    if (committed != archivers::ArchiveWork::Commit::Done) {
        std::printf("PKZIP: %s\n",
                    archivers::commit_failure_text(work, committed,
                                                   archivers::with_zip_extension(t.words.front()))
                        .c_str());
        return 3;
    }
    if (has(t, 'm')) remove_moved(found.files, archive);
    return status;
}

} // namespace pkzip
