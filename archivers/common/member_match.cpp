#include "archivers/common/member_match.h"

#include "archivers/common/file_specs.h"
#include "dos/host_text.h"
#include "dos/name_pattern.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace archivers {

namespace {

// A spec as it is compared with member names: its directory ("" for any) and its name,
// both upper case.
struct MemberSpec {
    std::string dir;
    std::string pattern;
    bool wild = false;
};

MemberSpec member_spec(const std::string& spec) {
    std::string s = spec;
    std::replace(s.begin(), s.end(), '\\', '/');
    if (s.size() >= 2 && s[1] == ':') s.erase(0, 2);
    while (!s.empty() && s.front() == '/') s.erase(0, 1);
    const auto cut = s.find_last_of('/');
    MemberSpec m;
    m.dir = upper(cut == std::string::npos ? "" : s.substr(0, cut + 1));
    m.pattern = upper(cut == std::string::npos ? s : s.substr(cut + 1));
    m.wild = has_wildcards(m.pattern);
    return m;
}

// The code page 437 form of the base of a member's UTF-8 name, as a DOS user types it; empty
// when the code page lacks a character of it.
std::string typed_base(const Member& m) {
    const std::string& text = m.host_name();
    if (std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) return {};
    const auto slash = text.find_last_of('/');
    const auto cp437 =
        dos::cp437_from_host(slash == std::string::npos ? text : text.substr(slash + 1));
    return cp437 ? upper(*cp437) : std::string();
}

// Each member's directory and base name in upper case (and its typed base name), worked out
// once for all the specs, and the members by base name, so that an exact name is found
// without a pass over all.
struct MemberNames {
    std::vector<std::string> dirs;
    std::vector<std::string> bases;
    std::vector<std::pair<std::size_t, std::string>> typed; // only where one differs
    std::unordered_multimap<std::string_view, std::size_t> by_base;

    explicit MemberNames(const std::vector<Member>& members) {
        dirs.reserve(members.size());
        bases.reserve(members.size());
        for (const Member& m : members) {
            bases.push_back(upper(m.base_name()));
            dirs.push_back(upper(m.name.substr(0, m.name.size() - bases.back().size())));
            if (std::string t = typed_base(m); !t.empty() && t != bases.back())
                typed.emplace_back(bases.size() - 1, std::move(t));
        }
        by_base.reserve(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) by_base.emplace(bases[i], i);
        for (const auto& [i, t] : typed) by_base.emplace(t, i);
    }
};

} // namespace

MemberChoice match_members(const ZipDirectory& dir, const std::vector<std::string>& specs) {
    MemberChoice out;
    const MemberNames names(dir.members);
    std::vector<bool> chosen(dir.members.size(), false);
    for (const std::string& spec : specs) {
        const MemberSpec s = member_spec(spec);
        bool any = false;
        const auto take = [&](std::size_t i) {
            if (dir.members[i].directory() || (!s.dir.empty() && s.dir != names.dirs[i])) return;
            chosen[i] = true;
            any = true;
        };
        if (s.wild) {
            const dos::NamePattern pattern(s.pattern);
            for (std::size_t i = 0; i < dir.members.size(); ++i)
                if (pattern.matches(names.bases[i])) take(i);
            for (const auto& [i, t] : names.typed)
                if (pattern.matches(t)) take(i);
        } else {
            const auto [from, to] = names.by_base.equal_range(s.pattern);
            for (auto it = from; it != to; ++it) take(it->second);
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
