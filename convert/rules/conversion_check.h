// What the unpack left in the scratch directory, which is what the zip program is given, and
// the name of the new archive.
#pragma once

#include "dos/file_system.h"
#include "settings/record/config_record.h"

#include <optional>
#include <string>
#include <vector>

namespace convert {

struct UnpackedFile {
    std::string path; // below the scratch directory, "/" between directories, as on the host
};

struct Unpacked {
    std::vector<UnpackedFile> files;
    bool sub_directories = false;
    bool hidden_files = false; // a name on the way begins with a dot: hidden in the DOS view
    // A link among them: the zip program would go through it, and with its files moved take
    // away what it points to, so nothing is zipped.
    bool links = false;
};

// What lies in the scratch directory (a DOS path) after the unpack.
Unpacked unpacked_files(dos::FileSystem& fs, const std::string& scratch);

// The new archive's DOS name: destination, name, ".ZIP" when the name has no extension.
std::string new_archive(std::string_view destination, std::string_view zip_name);

// The name a batch conversion gives the new archive of `archive` (a DOS name in the current
// directory): its name before the dot, for the zip program to add its extension; where that
// name is an alias of a longer host name, the nearest DOS name to the host name's stem instead
// ("proj-1.0.tar.gz", shown as PROJ-1~1.GZ, gives PROJ-1_0), not the alias with its "~",
// unless another archive of the directory (one a configured program takes) would get the same
// name: then the alias's stem, so that no two archives of a batch go into one ZIP.
std::string batch_zip_name(dos::FileSystem& fs, const settings::ConfigRecord& cfg,
                           std::string_view archive);

// "C:\OUT\ DOES NOT EXIST" when the destination (blank: the current directory) is no
// directory; nullopt when it is one.
std::optional<std::string> missing_destination(dos::FileSystem& fs, std::string_view destination);

} // namespace convert
