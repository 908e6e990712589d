// MAKEDIR, REMOVEDIR, SETDIR and NEXTDIR over the DOS layer's directory services.
#include "os/service_rules.h"
#include "os/services.h"

#include <map>

namespace os {

namespace {

// Every kind of entry but the volume label: hidden, system and directories.
constexpr std::uint8_t SEARCH_MASK = dos::attr::HIDDEN | dos::attr::SYSTEM | dos::attr::DIRECTORY;

// SETDIR leaves its outcome pending for the first NEXTDIR of that record. Keyed by the
// record, so that one enumeration started inside another does not take over its first entry.
std::map<const dos::FindRecord*, int>& pending_results() {
    static std::map<const dos::FindRecord*, int> pending;
    return pending;
}

// Runs a one-path directory service under the text-argument rule.
template <typename Service>
int path_service(dos::FileSystem& fs, std::string_view path, Service service) {
    fs.set_error(dos::err::NONE);
    const auto arg = text_argument(path);
    if (!arg) return report(fs, dos::err::PATH_NOT_FOUND);
    service(*arg);
    return fs.error();
}

} // namespace

int MAKEDIR(dos::FileSystem& fs, std::string_view path) {
    return path_service(fs, path, [&](const std::string& p) { fs.make_dir(p); });
}

int REMOVEDIR(dos::FileSystem& fs, std::string_view path) {
    return path_service(fs, path, [&](const std::string& p) { fs.remove_dir(p); });
}

int SETDIR(dos::FileSystem& fs, dos::FindRecord& rec, std::string_view pattern) {
    fs.set_error(dos::err::NONE);
    auto& pending = pending_results();
    const auto arg = text_argument(pattern);
    const int code =
        arg ? fs.find_first(rec, *arg, SEARCH_MASK) : static_cast<int>(dos::err::PATH_NOT_FOUND);
    pending[&rec] = code;
    return report(fs, code);
}

int NEXTDIR(dos::FileSystem& fs, dos::FindRecord& rec) {
    fs.set_error(dos::err::NONE);
    auto& pending = pending_results();
    if (const auto first = pending.find(&rec); first != pending.end()) {
        const int code = first->second;
        pending.erase(first);
        return report(fs, code);
    }
    const int code = fs.find_next(rec);
    return report(fs, code);
}

} // namespace os
