// Work over the many entries of a large directory, shared among a few threads: each stat is
// a round trip into the kernel, which answers several side by side. The caller waits for all
// of it.
#pragma once

#include <cstddef>
#include <functional>

namespace dos {

// Calls work(from, to) on stretches covering [0, count), side by side when count is large.
// With `meanwhile`, the caller runs it while helper threads take the stretches, and does
// those that no thread could be had for after it.
void side_by_side(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                  const std::function<void()>& meanwhile = {});

} // namespace dos
