// 8.3 names: which host names are already one, and the alias of those that are not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dos {

// A valid 8.3 name in code page 437, upper case: base of 1-8 characters, at most one dot and
// 1-3 characters after it, from the characters DOS allows.
bool is_valid_83(std::string_view name);
// The name shown for a host name that needs no alias (upper-cased), or nullopt.
std::optional<std::string> plain_name(std::string_view host_name);
// Whether a fresh listing shows this host name as itself, whatever else the directory holds:
// a valid 8.3 name in upper-case ASCII without "~". Every other host name that would show as
// the same name differs in the case of a letter or holds a byte past ASCII, so sorts after
// it, and aliases all hold "~".
bool shows_as_itself(std::string_view host_name);

// What an alias is built from: upper case, blanks and leading dots dropped, characters DOS
// does not allow as "_", the base from the text before the last dot (other dots dropped, at
// most 8 kept), the extension from the first three characters after it.
struct AliasBasis {
    std::string base;
    std::string ext;
};
AliasBasis alias_basis(std::string_view host_name);
// "FOOTAR~1.GZ": the base cut so that "~N" fits in eight characters.
std::string alias_text(const AliasBasis& basis, int n);

} // namespace dos
