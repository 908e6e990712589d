// The chosen members copied, all into one work archive, for unzip to extract whole, in two
// cases. unzip names a file by its own reading of the stored name: code page bytes from DOS
// turned into another code page, a UTF-8 name from DOS's hosts mangled the same way, a name in
// the user's code page taken as it is; so when a chosen member's host name is another than
// the stored one, each is copied under its host name, the UTF-8 ones with bit 11 set, which
// unzip reads as they stand. And unzip tries every name it is given on every member of the
// archive: for many names in a large archive that costs more than the copy. One unzip run
// then does over the copy what it would have done over the archive (the questions, the
// switches, the archive's comment, every method it has).
#pragma once

#include "archivers/common/private_dir.h"
#include "archivers/pkunzip/pkunzip.h"

#include <optional>

namespace pkunzip {

class ChosenCopy {
  public:
    // The copy is made in a private directory in `parent`, when it is needed.
    ChosenCopy(const Request& r, const std::string& parent);
    ChosenCopy(const ChosenCopy&) = delete;
    ChosenCopy& operator=(const ChosenCopy&) = delete;

    // The request over the copy, or `r` itself when no copy was needed (or, where the copy
    // only saves time, could not be written); nullptr when a copy needed for the names could
    // not be written (a message says so).
    const Request* request() const { return ready_ ? (copied() ? &request_ : &given_) : nullptr; }

  private:
    bool copied() const { return work_.has_value(); }

    const Request& given_;
    std::optional<archivers::PrivateDir> work_;
    zipfmt::ZipDirectory copied_;
    Request request_;
    bool ready_ = true;
};

} // namespace pkunzip
