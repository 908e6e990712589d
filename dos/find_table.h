// The enumerations in progress: each holds the list taken when it started. A find record
// carries only the number of its enumeration, so records stay plain bytes.
#pragma once

#include "dos/file_system.h"

#include <cstdint>
#include <map>
#include <vector>

namespace dos {

class FindTable {
  public:
    // Callers abandon enumerations without saying so; the oldest are dropped beyond this.
    static constexpr std::size_t max_open = 32;

    std::uint32_t start(std::vector<DirEntry> entries);
    std::vector<DirEntry>* get(std::uint32_t id);
    void end(std::uint32_t id) { searches_.erase(id); }

  private:
    std::map<std::uint32_t, std::vector<DirEntry>> searches_;
    std::uint32_t next_id_ = 1;
};

} // namespace dos
