// unzip removes a file it replaces before it writes the new copy: on a full disk, or when the
// run is abandoned, the old file would be gone and a cut-short copy left. Each file about to be
// replaced keeps a second name (a hard link in a private directory of the destination, or
// beside it on another file system) until its new copy is known whole; a copy that is not
// whole gives way to the old file again, or goes when there was none.
#pragma once

#include "archivers/common/private_dir.h"
#include "zipfmt/zip_directory.h"

#include <map>
#include <string>
#include <vector>

namespace pkunzip {

class WholeFiles {
  public:
    // The host files the run may write, each with the members that may land on it.
    using Targets = std::map<std::string, std::vector<const zipfmt::Member*>>;
    WholeFiles(const Targets& targets, const std::string& destination);
    ~WholeFiles();
    WholeFiles(const WholeFiles&) = delete;
    WholeFiles& operator=(const WholeFiles&) = delete;

    // After unzip: when it failed, every file it left not whole is mended and named. The
    // files given back their old copy.
    std::vector<std::string> settle(bool run_succeeded);

  private:
    struct File {
        std::string path;
        std::vector<const zipfmt::Member*> members;
        std::string kept; // the old file's second name; empty when there was no old file
    };
    std::vector<File> files_;
    archivers::PrivateDir second_names_;
};

} // namespace pkunzip
