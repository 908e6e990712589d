#include "dos/side_by_side.h"

#include <algorithm>
#include <csignal>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <vector>

namespace dos {
namespace {

// Stretches shorter than this are not worth a thread of their own.
constexpr std::size_t stretch_per_thread = 2048;
constexpr std::size_t max_threads = 4;

} // namespace

void side_by_side(std::size_t count, const std::function<void(std::size_t, std::size_t)>& work,
                  const std::function<void()>& meanwhile) {
    const std::size_t wanted = std::clamp<std::size_t>(count / stretch_per_thread, 1, max_threads);
    // The number of cores is read from a system file: only work worth threads asks for it.
    const std::size_t threads =
        wanted == 1
            ? 1
            : std::min<std::size_t>(wanted, std::max(1u, std::thread::hardware_concurrency()));
    const auto stretch = [&](std::size_t part) {
        work(count * part / threads, count * (part + 1) / threads);
    };
    std::vector<std::jthread> helpers;
    // A caller with work of its own leaves every stretch to the helpers.
    const std::size_t first_helper = meanwhile ? 0 : 1;
    std::size_t started = first_helper;
    if (threads > first_helper) {
        // The helpers start with every signal blocked: signals stay with the program's own
        // thread, whose handlers expect them there.
        sigset_t all, before;
        sigfillset(&all);
        pthread_sigmask(SIG_BLOCK, &all, &before);
        try {
            for (; started < threads; ++started) helpers.emplace_back(stretch, started);
        } catch (const std::system_error&) {
            // No thread to be had: this one does the rest.
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    if (meanwhile)
        meanwhile();
    else
        stretch(0);
    for (std::size_t part = started; part < threads; ++part) stretch(part);
}

} // namespace dos
