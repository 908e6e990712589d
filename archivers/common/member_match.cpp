#include "archivers/common/member_match.h"

#include "archivers/common/file_specs.h"
#include "dos/host_text.h"
#include "dos/name_pattern.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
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
std::string typed_base(const zipfmt::Member& m) {
    const std::string& text = m.host_name();
    if (std::none_of(text.begin(), text.end(), [](char c) { return c & 0x80; })) return {};
    const auto slash = text.find_last_of('/');
    const auto cp437 =
        dos::cp437_from_host(slash == std::string::npos ? text : text.substr(slash + 1));
    return cp437 ? upper(*cp437) : std::string();
}

// The specs without wildcards by their name, so that one pass over the members finds them
// all, however many there are; those with wildcards are tried on every member.
struct SpecIndex {
    std::vector<MemberSpec> specs;
    std::unordered_multimap<std::string_view, std::size_t> exact;
    std::vector<std::pair<std::size_t, dos::NamePattern>> wild;
    // The low bits of each exact name's hash, of its ASCII letters in upper case: most
    // members' names are known to be none of them without a copy in upper case or a look in
    // the map.
    std::vector<bool> hashes = std::vector<bool>(std::size_t{1} << 16);

    static std::size_t low_bits(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (const char c : name) {
            const auto b = static_cast<unsigned char>(c);
            hash = (hash ^ (b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b)) * 16777619u;
        }
        return hash & 0xFFFF;
    }

    explicit SpecIndex(const std::vector<std::string>& given) {
        specs.reserve(given.size());
        for (const std::string& spec : given) specs.push_back(member_spec(spec));
        exact.reserve(specs.size());
        for (std::size_t k = 0; k < specs.size(); ++k) {
            if (specs[k].wild) {
                wild.emplace_back(k, dos::NamePattern(specs[k].pattern));
            } else {
                exact.emplace(specs[k].pattern, k);
                hashes[low_bits(specs[k].pattern)] = true;
            }
        }
    }
};

// The upper case of text into `out`, whose room is kept from member to member; ASCII letters
// without a call for each.
void upper_into(std::string_view text, std::string& out) {
    out.assign(text);
    for (char& c : out) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 'a' && b <= 'z')
            c = static_cast<char>(b - 'a' + 'A');
        else if (b >= 0x80)
            c = static_cast<char>(std::toupper(b));
    }
}

} // namespace

struct MemberMatcher::Index : SpecIndex {
    using SpecIndex::SpecIndex;
};

MemberMatcher::MemberMatcher(const std::vector<std::string>& specs)
    : specs_(specs), index_(std::make_unique<Index>(specs)), matched_(specs.size(), false) {}

MemberMatcher::~MemberMatcher() = default;

bool MemberMatcher::matches(const zipfmt::Member& m) {
    if (m.directory()) return false;
    const std::string_view name = m.name;
    const auto slash = name.find_last_of('/');
    const std::string_view stored_base =
        slash == std::string_view::npos ? name : name.substr(slash + 1);
    const std::string typed = typed_base(m);
    if (index_->wild.empty() && typed.empty() && !index_->hashes[SpecIndex::low_bits(stored_base)])
        return false;
    upper_into(stored_base, base_);
    bool dir_known = false;
    bool chosen = false;
    const auto take = [&](std::size_t k) {
        const MemberSpec& s = index_->specs[k];
        if (!s.dir.empty()) {
            if (!dir_known) upper_into(name.substr(0, name.size() - stored_base.size()), dir_);
            dir_known = true;
            if (s.dir != dir_) return;
        }
        matched_[k] = true;
        chosen = true;
    };
    const auto take_named = [&](std::string_view key) {
        if (!index_->hashes[SpecIndex::low_bits(key)]) return;
        const auto [from, to] = index_->exact.equal_range(key);
        for (auto it = from; it != to; ++it) take(it->second);
    };
    take_named(base_);
    if (!typed.empty() && typed != base_) take_named(typed);
    for (const auto& [k, pattern] : index_->wild)
        if (pattern.matches(base_) || (!typed.empty() && typed != base_ && pattern.matches(typed)))
            take(k);
    return chosen;
}

std::vector<std::string> MemberMatcher::unmatched() const {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < specs_.size(); ++k)
        if (!matched_[k]) out.push_back(specs_[k]);
    return out;
}

MemberChoice match_members(const zipfmt::ZipDirectory& dir, const std::vector<std::string>& specs) {
    MemberChoice out;
    MemberMatcher matcher(specs);
    for (const zipfmt::Member& m : dir.members)
        if (matcher.matches(m)) out.members.push_back(m);
    out.unmatched = matcher.unmatched();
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
