// The reading's files written by a few threads side by side with it: making a file is a round
// trip into the kernel that costs more than decoding a small member, and the kernel makes
// several at once. Each file is made new (never through a name that is there) with its
// permissions and time, and the CRC-32 of its bytes is counted as it is written.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace archivers {

class DataWriter {
  public:
    struct Job {
        std::string path;
        std::string data;
        unsigned mode = 0;
        std::optional<std::time_t> mtime;
        bool done = false;
        bool whole = false; // every byte written and the file closed
        std::uint32_t crc = 0;
        std::uint64_t data_size = 0;
    };

    DataWriter();
    ~DataWriter(); // writes what is queued, then ends the threads
    DataWriter(const DataWriter&) = delete;
    DataWriter& operator=(const DataWriter&) = delete;

    // Queues the job (written at once when no thread could be had).
    void write(const std::shared_ptr<Job>& job);
    // Waits until the job is written.
    void wait(const Job& job);
    bool done(const Job& job);

  private:
    void work();

    std::mutex mutex_;
    std::condition_variable queued_, finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace archivers
