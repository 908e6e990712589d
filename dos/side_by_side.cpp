#include "dos/side_by_side.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace dos {
namespace {

// Stretches shorter than this are not worth a thread of their own.
constexpr std::size_t stretch_per_thread = 2048;
constexpr std::size_t max_threads = 4;

} // namespace

void side_by_side(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads =
        std::clamp<std::size_t>(count / stretch_per_thread, 1, std::min(max_threads, cores));
    const auto stretch = [&](std::size_t part) {
        work(count * part / threads, count * (part + 1) / threads);
    };
    std::vector<std::jthread> helpers;
    for (std::size_t part = 1; part < threads; ++part) helpers.emplace_back(stretch, part);
    stretch(0);
}

} // namespace dos
