// The scratch directory of one conversion, its own while it lasts: QIXTMP)( in the program
// directory, or a sibling QIXTMP)1 .. QIXTMP)9 when another live run holds that one. It is
// held by a lock on a file beside it (QIXTMP)(.LCK), so a second instance, or a run that
// comes after one that was killed, never zips files that are not its own: whatever a
// scratch directory holds while no one holds its lock is a dead run's leftovers and goes
// when a conversion next takes it. The unpacker's member list (QIXTMP)(.LST) lies beside it
// too, never inside what gets zipped.
#pragma once

#include "dos/file_system.h"

#include <optional>
#include <string>
#include <string_view>

namespace convert {

class ScratchSpace {
  public:
    // The first free one, made empty; nullopt when none can be had (all held, or the
    // program directory cannot be written), with the reason in failure().
    static std::optional<ScratchSpace> take(dos::FileSystem& fs, std::string_view program_dir);
    ScratchSpace(ScratchSpace&& other) noexcept;
    ScratchSpace& operator=(ScratchSpace&&) = delete;
    ScratchSpace(const ScratchSpace&) = delete;
    // The directory goes when it is empty, the member list always, then the lock.
    ~ScratchSpace();

    const std::string& dos_dir() const { return dos_dir_; } // "C:\QIX\QIXTMP)("
    const std::string& host_dir() const { return host_dir_; }
    std::string member_list() const { return host_dir_ + ".LST"; } // a host path

  private:
    ScratchSpace(std::string dos_dir, std::string host_dir, int lock);
    std::string dos_dir_, host_dir_;
    int lock_ = -1;
};

} // namespace convert
