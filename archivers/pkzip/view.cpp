#include "archivers/common/archive_name.h"
#include "archivers/common/archive_work.h"
#include "archivers/common/listing.h"
#include "archivers/common/member_match.h"
#include "archivers/common/notes.h"
#include "archivers/common/spawn.h"
#include "archivers/common/visible_text.h"
#include "archivers/pkzip/pkzip.h"

#include <cstdio>
#include <filesystem>

namespace pkzip {

namespace {

// The technical listing is zipinfo's, run beside the archive so that no host path shows; it
// takes the archive's name as a pattern, so it gets it as a literal one.
int technical(const std::string& modifiers, const std::string& archive,
              const std::vector<archivers::Member>& members, bool all_members) {
    if (modifiers.find_first_of("onepsdr") != std::string::npos)
        archivers::note("the technical listing is in the archive's own order");
    const std::filesystem::path path(archive);
    const std::string name = path.filename().string();
    archivers::Run zipinfo{
        {"zipinfo", "-v",
         archivers::unzip_archive_literal(name.starts_with("-") ? "./" + name : name)}};
    if (!all_members)
        for (const auto& m : members) zipinfo.argv.push_back(archivers::unzip_literal(m.name));
    zipinfo.cwd = path.parent_path().string();
    zipinfo.env = archivers::password_env("");
    zipinfo.capture = true;
    const archivers::Outcome shown = archivers::run(zipinfo);
    std::fputs(archivers::visible_comment(shown.output).c_str(), stdout);
    return shown.status;
}

} // namespace

int view(const archivers::CommandTail& t, dos::FileSystem& fs, const std::string& archive_name,
         const std::string& archive) {
    std::vector<std::string> specs;
    if (!gather(fs, t.words, 1, specs)) return archivers::MISSING_FILE;
    auto dir = archivers::read_zip_directory(archive);
    if (!dir) {
        std::printf("PKZIP: %s is not a ZIP archive\n", archive_name.c_str());
        return 3;
    }
    if (!specs.empty()) {
        const archivers::MemberChoice choice = archivers::match_members(*dir, specs);
        for (const std::string& u : choice.unmatched)
            std::printf("PKZIP: no member matches %s\n", u.c_str());
        if (choice.members.empty()) return 12;
        dir->members = choice.members;
    }
    const std::string modifiers = archivers::find_switch(t, 'v').value_or("");
    if (modifiers.find('t') != std::string::npos)
        return technical(modifiers, archive, dir->members, specs.empty());
    std::fputs(
        archivers::listing(archive_name, *dir, archivers::listing_style(modifiers, false)).c_str(),
        stdout);
    return 0;
}

} // namespace pkzip
