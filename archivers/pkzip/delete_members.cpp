#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/file_specs.h"
#include "archivers/common/member_match.h"
#include "archivers/common/spawn.h"
#include "archivers/pkzip/pkzip.h"

#include <cstdio>

namespace pkzip {

int delete_members(const archivers::CommandTail& t, dos::FileSystem& fs,
                   const std::string& archive) {
    std::vector<std::string> specs;
    for (std::size_t i = 1; i < t.words.size(); ++i) {
        if (t.words[i].starts_with("@")) {
            const auto list = archivers::read_list_file(fs, t.words[i].substr(1));
            if (!list) {
                std::printf("PKZIP: cannot read the list file %s\n", t.words[i].c_str() + 1);
                return archivers::MISSING_FILE;
            }
            specs.insert(specs.end(), list->begin(), list->end());
        } else {
            specs.push_back(t.words[i]);
        }
    }
    const auto dir = archivers::read_zip_directory(archive);
    if (!dir) return 3;
    const archivers::MemberChoice choice = archivers::match_members(*dir, specs);
    for (const std::string& u : choice.unmatched)
        std::printf("PKZIP: no member matches %s\n", u.c_str());
    if (choice.members.empty()) return 12;

    archivers::ArchiveWork work(archive, archivers::find_switch(t, 'b').value_or(""));
    if (!work.ready()) return 14;
    std::string names;
    for (const archivers::Member& m : choice.members) names += m.name + "\n";
    archivers::Run zip{{"zip", "-d", "-nw", work.path(), "-@"}};
    zip.input = names;
    zip.env = archivers::password_env("");
    const int status = archivers::run(zip).status;
    if (status != 0) return status;
    return work.commit(zip.env, false) ? 0 : 3;
}

} // namespace pkzip
