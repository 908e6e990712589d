// A conversion is checked before its archive may be offered for erasing: the unpack and the
// zip program ended well, and the new ZIP archive (read as the lister reads it) holds every
// file the unpack produced, under its path and with its size.
#pragma once

#include "dos/file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace convert {

struct UnpackedFile {
    std::string path; // below the scratch directory, "/" between directories, as on the host
    std::uint64_t size = 0;
};

struct Unpacked {
    std::vector<UnpackedFile> files;
    bool sub_directories = false;
    bool hidden_files = false; // a name on the way begins with a dot: hidden in the DOS view
};

// What lies in the scratch directory (a DOS path) after the unpack.
Unpacked unpacked_files(dos::FileSystem& fs, const std::string& scratch);

// The new archive's DOS name: destination, name, ".ZIP" when the name has no extension.
std::string new_archive(std::string_view destination, std::string_view zip_name);

// nullopt when the archive holds every unpacked file; else why not, in a few words.
std::optional<std::string> check_archive(dos::FileSystem& fs, const std::string& archive,
                                         const Unpacked& unpacked);

} // namespace convert
