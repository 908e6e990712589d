/*
 * Picks one of the eight configured programs, by the archive's extension or by walking their
 * numbers as a ring; numbers start at 1, so array access subtracts one.
 */
#include "convert/rules/program_choice.h"

namespace convert {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

int after(int n) {
    return n % 8 + 1;
}

} // namespace

std::string extension_of(std::string_view name) {
    name = trimmed(name);
    // The last dot counts: A.TAR.GZ gives GZ.
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(trimmed(name.substr(dot + 1)));
}

std::string base_of(std::string_view name) {
    name = trimmed(name);
    return std::string(name.substr(0, name.rfind('.')));
}

std::optional<int> matching_program(const settings::ConfigRecord& cfg, std::string_view name) {
    const std::string ext = upper(extension_of(name));
    // An unused entry with a blank extension would otherwise match a name that has none.
    if (ext.empty()) return std::nullopt;
    for (int n = 1; n <= 8; ++n)
        if (upper(trimmed(cfg.conv[static_cast<std::size_t>(n - 1)].EXTN.clip())) == ext) return n;
    return std::nullopt;
}

const qix::FixedText<40>& program_name(const settings::ConfigRecord& cfg, int n) {
    return cfg.conv[static_cast<std::size_t>(n - 1)].NAME;
}

int next_program(const settings::ConfigRecord& cfg, int from) {
    // `from` must be 1 to 8: the ring never comes back to another number, so with every program
    // blank the loop would not end.
    for (int n = after(from); n != from; n = after(n))
        if (!program_name(cfg, n).blank()) return n;
    return from;
}

std::optional<int> configured_from(const settings::ConfigRecord& cfg, int from) {
    if (!program_name(cfg, from).blank()) return from;
    const int n = next_program(cfg, from);
    // `from` is known to be blank here, so getting it back means that no program is configured.
    if (n == from) return std::nullopt;
    return n;
}

} // namespace convert
