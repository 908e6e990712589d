// The ZIP format's CRC-32 of a file's bytes, to tell whether an archive holds this very file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zipfmt {

// nullopt when the file cannot be read.
std::optional<std::uint32_t> file_crc32(const std::string& host_path);

} // namespace zipfmt
