#include "convert/rules/conversion_check.h"

#include "common/fixed_text.h"
#include "convert/rules/program_choice.h"
#include "dos/dos_name.h"
#include "dos/host_text.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace convert {

Unpacked unpacked_files(dos::FileSystem& dos_fs, const std::string& scratch) {
    Unpacked out;
    const auto host = dos_fs.host_path(scratch);
    if (!host) return out;
    const std::size_t below = host->size() + (host->ends_with('/') ? 0 : 1);
    std::error_code ec;
    // The kind comes with the directory's entries: a tree of many files costs no look at each.
    for (auto it = fs::recursive_directory_iterator(*host, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto kind = it->symlink_status(ec).type();
        if (kind == fs::file_type::directory) out.sub_directories = true;
        if (kind == fs::file_type::symlink) out.links = true;
        if (it->path().filename().native().starts_with('.')) out.hidden_files = true;
        if (kind == fs::file_type::regular)
            out.files.push_back({it->path().native().substr(below)});
    }
    return out;
}

std::string new_archive(std::string_view destination, std::string_view zip_name) {
    const std::string name(qix::clip(zip_name));
    return qix::cat(qix::clip(destination), name,
                    name.find('.') == std::string::npos ? ".ZIP" : "");
}

namespace {

// The host name's stem: its last extension off, and a ".tar" before that too.
std::string host_stem(std::string name) {
    const auto dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (lower.size() > 4 && lower.ends_with(".tar")) name.erase(name.size() - 4);
    return name;
}

// The nearest 8-character DOS name to an aliased entry's host stem: what DOS does not allow,
// dots and blanks, as "_"; the DOS name's own stem for a plain one.
std::string nearest_name(const dos::DirEntry& e) {
    const std::string dos_base = base_of(e.name);
    if (dos::plain_name(e.host_name)) return dos_base;
    std::string name;
    for (const char c : dos::upper_437(dos::cp437_lossy(host_stem(e.host_name)))) {
        if (name.size() == 8) break;
        name += dos::is_valid_83(std::string(1, c)) && c != '~' ? c : '_';
    }
    return name.empty() ? dos_base : name;
}

} // namespace

std::string batch_zip_name(dos::FileSystem& fs, const settings::ConfigRecord& cfg,
                           std::string_view archive) {
    const std::string dos_base = base_of(qix::clip(archive));
    const auto entry = fs.stat(qix::clip(archive));
    if (!entry || dos::plain_name(entry->host_name)) return dos_base;
    const std::string name = nearest_name(*entry);
    // Two archives whose host names cut to the same name would go into one ZIP: each then
    // takes its alias's stem, which no other entry shows.
    const auto others = fs.list(".", "*.*", false, dos::FileSystem::Detail::Kinds);
    for (const dos::DirEntry& e : others.value_or(std::vector<dos::DirEntry>{}))
        if (e.name != entry->name && !(e.attr & dos::attr::DIRECTORY) &&
            matching_program(cfg, e.name) && nearest_name(e) == name)
            return dos_base;
    return name;
}

std::optional<std::string> missing_destination(dos::FileSystem& fs, std::string_view destination) {
    const std::string_view dir = qix::clip(destination);
    if (dir.empty()) return std::nullopt;
    const auto host = fs.host_path(dir);
    std::error_code ec;
    if (host && fs::is_directory(*host, ec)) return std::nullopt;
    return std::string(dir) + " DOES NOT EXIST";
}

} // namespace convert
