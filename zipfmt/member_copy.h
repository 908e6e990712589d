// Members of an archive copied into an archive of their own, each under a name of the caller's
// choosing: unzip then extracts exactly those members (with its own decryption, checks, time
// and modes) under names it reads as they stand, however it would have read the stored ones.
#pragma once

#include "zipfmt/zip_directory.h"

#include <string>
#include <string_view>
#include <vector>

namespace zipfmt {

// A member and what the copy says of it in place of the stored name, flags and host.
struct MemberCopy {
    const Member* member = nullptr;
    std::string name;
    std::uint16_t set_flags = 0; // flags set in both its records beside those it has
    std::uint16_t made_by = 0;   // the version and host that wrote it
};

// Each member's local header and data (and its data descriptor), then their central directory
// and an end record (Zip64 where the sizes, offsets or count need it), written as a new file
// `to`, with the archive comment given; false when a member's bytes are not where the
// central directory says, or the copy could not be written (then no file is left).
bool copy_members(const std::string& archive, const std::vector<MemberCopy>& members,
                  const std::string& to, std::string_view comment = {});

} // namespace zipfmt
