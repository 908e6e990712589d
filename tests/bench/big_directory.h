// The benchmarks' directory of many files, made once for a run and removed after it: a third
// plain 8.3 names, a third long names that need aliases (sharing a few bases, so numbering is
// put to work), a third hidden dot-names. It lies in <root>/big, so a drive mapped to the root
// shows it as \BIG.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

class BigDirectory {
  public:
    explicit BigDirectory(int files) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qixbench.XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        root_ = tmpl;
        dir_ = root_ + "/big";
        std::filesystem::create_directory(dir_);
        char name[64];
        for (int i = 0; i < files; ++i) {
            switch (i % 3) {
            case 0:
                std::snprintf(name, sizeof name, "F%07d.TXT", i);
                break;
            case 1:
                std::snprintf(name, sizeof name, "Report %d final.docx", i);
                break;
            default:
                std::snprintf(name, sizeof name, ".config%d", i);
                break;
            }
            const int fd = ::open((dir_ + "/" + name).c_str(), O_CREAT | O_WRONLY, 0644);
            if (fd < 0) std::abort();
            ::close(fd);
        }
        // Listings of a directory changed moments ago are not trusted; let it settle.
        std::this_thread::sleep_for(std::chrono::seconds(3));
    }
    ~BigDirectory() { std::filesystem::remove_all(root_); }
    BigDirectory(const BigDirectory&) = delete;
    BigDirectory& operator=(const BigDirectory&) = delete;
    const std::string& root() const { return root_; }
    const std::string& dir() const { return dir_; }

  private:
    std::string root_;
    std::string dir_;
};
