// The enumerations in progress. Each holds the listing it started on and the positions it
// found there, not a copy of the entries; a find record carries only the number of its
// enumeration and the next of its finds, so records stay plain bytes.
#pragma once

#include "dos/dir_names.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace dos {

// What a directory entry shows besides its names.
struct EntryFacts {
    std::uint8_t attr = 0;
    std::uint16_t time = 0;
    std::uint16_t date = 0;
    std::uint32_t size = 0;
};

// The entries one enumeration found when it started: positions in its listing ("." and ".."
// at 0 and 1 where they come first) with their facts.
struct Search {
    struct Found {
        std::uint32_t position;
        EntryFacts facts;
    };
    std::shared_ptr<const DirNames> listing;
    bool dots = false;
    std::vector<Found> found;

    std::size_t positions() const { return listing->names().size() + (dots ? 2 : 0); }
    std::string_view dos_at(std::size_t at) const;
    std::string_view host_at(std::size_t at) const;
};

class FindTable {
  public:
    // Callers abandon enumerations without saying so; the oldest are dropped while the open
    // ones hold more than this (a listing held by several counts once).
    static constexpr std::size_t memory_budget = 64u << 20;

    std::uint32_t start(Search search);
    Search* get(std::uint32_t id);
    void end(std::uint32_t id);
    std::size_t bytes() const { return bytes_; }

  private:
    struct Held {
        std::size_t searches = 0;
        std::size_t bytes = 0;
    };
    static std::size_t cost(const Search& s) {
        return sizeof(Search) + s.found.capacity() * sizeof(Search::Found);
    }

    std::map<std::uint32_t, Search> searches_;
    std::map<const DirNames*, Held> listings_;
    std::size_t bytes_ = 0;
    std::uint32_t next_id_ = 1;
};

} // namespace dos
