// Settings files of this layout with any record bytes: what is read, written back and read
// again is the same record, and writing it a second time changes no byte.
#include "fuzz/fuzz_kit.h"
#include "settings/record/settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

using fuzz_kit::check;

std::string file_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz_kit::ScratchFolder folder("settings");
    static dos::FileSystem files({{'C', folder.root.string()}}, folder.root.string());
    static const settings::SettingsFileName name("C:\\QIXCFG.DAT");
    const fs::path path = folder.root / "QIXCFG.DAT";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << settings::file_prologue() << std::string_view(reinterpret_cast<const char*>(data), size);

    settings::ConfigRecord first;
    settings::SettingsFile reader(files, name, first);
    reader.read_first();
    if (files.error() != 0) return 0;
    reader.write_current();
    check(files.error() == 0);
    const std::string written = file_bytes(path);

    settings::ConfigRecord again;
    settings::SettingsFile second(files, name, again);
    second.read_first();
    check(files.error() == 0 && again == first);
    second.write_current();
    check(files.error() == 0 && file_bytes(path) == written);
    return 0;
}
