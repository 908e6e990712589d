/*
 * Deletes the members that match the words after the archive name, by handing their names to zip
 * -d. The archive's own directory is read first to pick the members, zip then runs on a working
 * copy, and a commit ends the run. Each earlier failure returns before that commit.
 */
#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/file_specs.h"
#include "archivers/common/member_match.h"
#include "archivers/common/notes.h"
#include "archivers/common/spawn.h"
#include "archivers/common/visible_text.h"
#include "archivers/pkzip/pkzip.h"

#include <cstdio>

namespace pkzip {

int delete_members(const archivers::CommandTail& t, dos::FileSystem& fs,
                   const std::string& archive) {
    std::vector<std::string> specs;
    // Word 0 is the archive name, so the member specs start at 1.
    if (!gather(fs, t.words, 1, specs)) return archivers::MISSING_FILE;
    const auto dir = zipfmt::read_zip_directory(archive);
    if (!dir) return 3;
    const archivers::MemberChoice choice = archivers::match_members(*dir, specs);
    for (const std::string& u : choice.unmatched)
        std::printf("PKZIP: no member matches %s\n", u.c_str());
    // With some specs matched and others not, the run goes on with those that matched.
    if (choice.members.empty()) return 12;

    // zip reads the names one a line: a name holding a line break would name other members.
    std::string names;
    for (const zipfmt::Member& m : choice.members) {
        if (archivers::breaks_name_list(m.name))
            archivers::note("a member whose name holds a line break stays: " +
                            archivers::visible_name(m.name));
        else
            names += m.name + "\n";
    }
    // Still empty when every chosen name held a line break: zip is not started.
    if (names.empty()) return 12;

    const auto work_dir = temp_dir(t, fs);
    if (!work_dir) return archivers::BAD_PARAMETERS;
    archivers::ArchiveWork work(archive, *work_dir);
    if (!work.ready()) {
        std::printf("PKZIP: cannot make a working copy of the archive\n");
        return 14;
    }
    archivers::Run zip{{"zip", "-d", "-nw", work.path(), "-@"}};
    zip.input = names;
    zip.env = archivers::password_env("");
    const int status = archivers::run(zip).status;
    // zip's own exit code becomes the result, and the commit is skipped.
    if (status != 0) return status;
    // The false stands where add_files passes whether -m was given.
    const auto committed = work.commit(zip.env, false, keeps_date(t));
    if (committed == archivers::ArchiveWork::Commit::Done) return 0;
    std::printf("PKZIP: %s\n", archivers::commit_failure_text(
                                   work, committed, archivers::with_zip_extension(t.words.front()))
                                   .c_str());
    return 3;
}

} // namespace pkzip
