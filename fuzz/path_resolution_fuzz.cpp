// DOS paths through the drive table: whatever the changes of directory before it, a path
// resolves to a host path inside its drive's directory, never above it.
#include "dos/file_system.h"
#include "fuzz/fuzz_kit.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using fuzz_kit::check;

// Two drives over a small tree with a long name, a hidden name and a nested directory.
struct Tree : fuzz_kit::ScratchFolder {
    Tree() : ScratchFolder("path") {
        for (const char* d : {"c/SUB/DEEP", "c/long directory name", "c/.hidden", "d/DATA"})
            fs::create_directories(root / d);
        for (const char* f : {"c/A.TXT", "c/SUB/B.TXT", "c/long directory name/x y.txt"})
            std::ofstream(root / f) << "x";
    }
};

bool inside(const std::string& host, const std::string& drive_dir) {
    if (host != drive_dir && !host.starts_with(drive_dir + "/")) return false;
    for (const auto& part : fs::path(host)) // no step back out through "." or ".."
        if (part == ".." || part == ".") return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Tree tree;
    static dos::FileSystem files(
        {{'C', (tree.root / "c").string()}, {'D', (tree.root / "d").string()}},
        (tree.root / "c").string());
    if (size == 0) return 0;
    const bool allow_missing = data[0] & 1;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    files.change_drive('C');
    files.change_dir("C:\\");
    files.change_dir("D:\\");
    // Every line but the last is a change of directory.
    for (auto nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n')) {
        files.change_dir(text.substr(0, nl));
        text.remove_prefix(nl + 1);
    }
    for (const char drive : {'C', 'D'}) {
        const std::string here = files.current_dir_of(drive);
        check(here.size() >= 3 && here[0] == drive && here.substr(1, 2) == ":\\");
    }
    const std::string absolute = files.absolute(text);
    check(absolute.size() >= 3 && absolute.substr(1, 2) == ":\\");
    const auto host = files.host_path(text, allow_missing);
    if (!host) return 0;
    const bool has_drive = text.size() >= 2 && text[1] == ':' && text[0] != '\0';
    const char drive = has_drive
                           ? static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])))
                           : files.current_drive();
    check(inside(*host, files.drives().at(drive)));
    return 0;
}
