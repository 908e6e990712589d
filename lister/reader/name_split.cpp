/*
 * Takes the directory part off first, so a dot in a directory name never starts the extension.
 */
#include "lister/reader/name_split.h"

namespace lister {

NameFields split_name(std::string_view stored) {
    constexpr std::size_t EXAMINED = 100;
    const std::string_view name = stored.substr(0, EXAMINED);
    const std::size_t slash = name.rfind('/');
    const std::size_t file_at = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view file = name.substr(file_at);
    // "SRC.V2/A.TAR.GZ" gives path "SRC.V2/", name "A" and extension "TAR", cut from "TAR.GZ".
    const std::size_t dot = file.find('.');
    NameFields fields;
    fields.path = name.substr(0, file_at);
    fields.name = file.substr(0, dot);
    if (dot != std::string_view::npos) fields.extension = file.substr(dot + 1);
    return fields;
}

} // namespace lister
