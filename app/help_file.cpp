/*
 * Builds a reader that tries the given name in the DOS view and then searches PATH for its last
 * component.
 */
#include "app/help_file.h"

#include "dos/program_search.h"
#include "dos/read_open.h"

namespace frame {

namespace {

std::string bare_name(const std::string& name) {
    // C:\QIX\QIX.HLP and C:QIX.HLP both give QIX.HLP.
    const std::size_t cut = name.find_last_of("\\:");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

} // namespace

ui::HelpFileReader help_file_reader(dos::FileSystem& fs, std::string path) {
    // The closure copies path but refers to fs, which must outlive it.
    return [&fs, path](const std::string& name) -> std::optional<std::string> {
        if (name.empty()) return std::nullopt;
        if (std::optional<std::string> bytes = fs.read_file(name)) return bytes;
        const std::optional<std::string> host = dos::find_file_on_path(fs, bare_name(name), path);
        // Reset whether or not the search succeeded, so no DOS error lingers for later checks.
        fs.set_error(0);
        return host ? dos::read_host_file(*host) : std::nullopt;
    };
}

} // namespace frame
