#include "archivers/common/member_match.h"

#include "archivers/common/file_specs.h"
#include "dos/file_system.h"

#include <algorithm>

namespace archivers {

namespace {

bool spec_matches(const std::string& spec, const Member& m) {
    std::string s = spec;
    std::replace(s.begin(), s.end(), '\\', '/');
    if (s.size() >= 2 && s[1] == ':') s.erase(0, 2);
    while (!s.empty() && s.front() == '/') s.erase(0, 1);
    const auto cut = s.find_last_of('/');
    const std::string dir = cut == std::string::npos ? "" : s.substr(0, cut + 1);
    const std::string pattern = upper(cut == std::string::npos ? s : s.substr(cut + 1));
    const std::string member_dir = m.name.substr(0, m.name.size() - m.base_name().size());
    if (!dir.empty() && upper(dir) != upper(member_dir)) return false;
    const std::string base = upper(m.base_name());
    return has_wildcards(pattern) ? dos::wildcard_match(pattern, base) : pattern == base;
}

} // namespace

MemberChoice match_members(const ZipDirectory& dir, const std::vector<std::string>& specs) {
    MemberChoice out;
    std::vector<bool> chosen(dir.members.size(), false);
    for (const std::string& spec : specs) {
        bool any = false;
        for (std::size_t i = 0; i < dir.members.size(); ++i) {
            if (dir.members[i].directory() || !spec_matches(spec, dir.members[i])) continue;
            chosen[i] = true;
            any = true;
        }
        if (!any) out.unmatched.push_back(spec);
    }
    for (std::size_t i = 0; i < dir.members.size(); ++i)
        if (chosen[i]) out.members.push_back(dir.members[i]);
    return out;
}

std::string unzip_literal(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '[' || c == '*' || c == '?' || (i == 0 && c == '-'))
            out += std::string("[") + c + "]";
        else
            out += c;
    }
    return out;
}

std::string unzip_archive_literal(const std::string& path) {
    const std::size_t cut = path.find_last_of('/');
    std::string out = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    for (std::size_t i = out.size(); i < path.size(); ++i) {
        const char c = path[i];
        if (c == '[' || c == '*' || c == '?')
            out += std::string("[") + c + "]";
        else
            out += c;
    }
    return out;
}

} // namespace archivers
