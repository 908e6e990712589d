// What the harnesses share: a property that must hold, and a scratch folder of their own (in
// memory where the system has /dev/shm), removed when the run ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_kit {

inline void check(bool holds) {
    if (!holds) std::abort();
}

struct ScratchFolder {
    std::filesystem::path root;
    explicit ScratchFolder(const std::string& name) {
        namespace fs = std::filesystem;
        const fs::path base = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
        std::string dir = (base / ("qix-" + name + "-fuzz-XXXXXX")).string();
        check(mkdtemp(dir.data()) != nullptr);
        root = dir;
    }
    ~ScratchFolder() { std::filesystem::remove_all(root); }
};

} // namespace fuzz_kit
