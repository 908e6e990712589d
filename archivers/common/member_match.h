// Choosing archive members by DOS specs, case-insensitively, and naming them exactly to
// Info-ZIP (whose own pattern matching would otherwise take * ? [ and a leading - its way).
#pragma once

#include "zipfmt/zip_directory.h"

#include <memory>
#include <string>
#include <vector>

namespace archivers {

struct MemberChoice {
    std::vector<zipfmt::Member> members; // in archive order
    std::vector<std::string> unmatched;  // specs that matched no member
};

MemberChoice match_members(const zipfmt::ZipDirectory& dir, const std::vector<std::string>& specs);

// The same a member at a time, as the directory is read, so that only the chosen members are
// kept.
class MemberMatcher {
  public:
    explicit MemberMatcher(const std::vector<std::string>& specs);
    ~MemberMatcher();
    MemberMatcher(const MemberMatcher&) = delete;
    MemberMatcher& operator=(const MemberMatcher&) = delete;

    bool matches(const zipfmt::Member& m); // a spec names it (never a directory entry)
    std::vector<std::string> unmatched() const;

  private:
    struct Index;
    std::vector<std::string> specs_;
    std::unique_ptr<Index> index_;
    std::vector<bool> matched_;
    std::string base_, dir_; // room kept from member to member
};

// A member name as a pattern unzip matches only against that name.
std::string unzip_literal(const std::string& name);

// An archive's path as unzip and zipinfo take it: they read its last component as a pattern
// ("x[1].zip" finds x1.zip), the directories before it as they stand.
std::string unzip_archive_literal(const std::string& path);

} // namespace archivers
