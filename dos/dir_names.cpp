#include "dos/dir_names.h"

#include "dos/dos_name.h"

#include <algorithm>
#include <optional>

namespace dos {

DirNames::DirNames(std::vector<std::string> host_names, const DirNames* previous) {
    std::sort(host_names.begin(), host_names.end());
    names_.reserve(host_names.size());
    for (auto& host : host_names) names_.push_back({std::move(host), {}});
    by_host_.reserve(names_.size());
    by_dos_.reserve(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i) by_host_.emplace(names_[i].host, i);

    auto claim = [&](std::size_t i, std::string dos) {
        names_[i].dos = std::move(dos);
        by_dos_.emplace(names_[i].dos, i);
    };
    // Kept names first, then plain names in sorted order (the first of case twins wins),
    // then aliases, each with the lowest free number of its basis.
    if (previous)
        for (std::size_t i = 0; i < names_.size(); ++i)
            if (const std::string* kept = previous->dos_of(names_[i].host))
                if (!by_dos_.contains(*kept)) claim(i, *kept);
    std::vector<std::size_t> need_alias;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (!names_[i].dos.empty()) continue;
        const auto plain = plain_name(names_[i].host);
        if (plain && !by_dos_.contains(*plain))
            claim(i, *plain);
        else
            need_alias.push_back(i);
    }
    std::unordered_map<std::string, int> next_number;
    for (const std::size_t i : need_alias) {
        const AliasBasis basis = alias_basis(names_[i].host);
        int& n = next_number[basis.base.substr(0, 6) + "." + basis.ext];
        std::string alias;
        do alias = alias_text(basis, ++n);
        while (by_dos_.contains(alias));
        claim(i, std::move(alias));
    }
}

const std::string* DirNames::dos_of(std::string_view host) const {
    const auto it = by_host_.find(host);
    return it == by_host_.end() ? nullptr : &names_[it->second].dos;
}

const std::string* DirNames::host_of(std::string_view dos) const {
    const auto it = by_dos_.find(dos);
    return it == by_dos_.end() ? nullptr : &names_[it->second].host;
}

} // namespace dos
