// The proof a conversion passes before its archive may be offered for erasing. The source's
// own member list, written by the program that unpacked it, is held against the new ZIP
// archive's directory: every file in it under its path with its size and CRC-32, every
// directory as a directory (an entry of its own, or the path of a member below it), the list
// read to the archive's proper end, and every member the archive held before the conversion
// still there as it was. Anything else refuses the erase offer, naming a member and why.
#pragma once

#include "convert/rules/member_list.h"
#include "zipfmt/zip_directory.h"

#include <optional>
#include <string>
#include <vector>

namespace convert {

constexpr std::size_t MESSAGE_WIDTH = 37; // the message window's text field

struct Refusal {
    std::string member; // blank when it concerns the archive as a whole
    std::string why;    // "NOT IN THE NEW ZIP"
};

// nullopt when the new archive holds everything; `before` is the target's members before the
// conversion (none for a new one).
std::optional<Refusal> prove(const MemberList& list, const zipfmt::ZipDirectory& now,
                             const std::vector<zipfmt::Member>& before);

// The first path the conversion would store that the target already holds (names compared as
// DOS compares them, without case: zip would keep both, the DOS programs one).
std::optional<std::string> overlap(const std::vector<std::string>& stored,
                                   const std::vector<zipfmt::Member>& before);

// The first of the links and other entries the unpack left out, which the new archive does
// not carry, with how many more there are ("LEFT OUT", "LEFT OUT, 2 MORE"): the rest is
// converted, but the archive, the only place that still holds them, is not offered for
// erasing. nullopt when there are none.
std::optional<Refusal> left_out(const MemberList& list);

// The message window's text for a refusal, fitted to its width: an archive's name first
// where one is given, then the member (its start cut off when long) and why.
std::string refusal_text(const Refusal& r, std::string_view archive = {});
// The refusal of a conversion whose target archive holds a name it would store:
// "DUP.ZIP EXISTS: DUP.ARC NOT CONVERTED", or "LONGNAME.LZH: LONGNAME.ZIP EXISTS" where
// that does not fit.
std::string exists_text(std::string_view zip, std::string_view archive);
// A name and a text after it in `width` cells, the name's start cut off where it is too long.
std::string fitted(std::string_view name, std::string_view after,
                   std::size_t width = MESSAGE_WIDTH);

} // namespace convert
