/*
 * Writes data files on a few threads so that the caller can go on reading. write() queues a job, a
 * worker takes it, writes the file and fills in the results, and wait() or done() tells the caller
 * when they may be read. One mutex guards the queue, the stop flag and each queued job's done
 * flag. The destructor lets the workers empty the queue before joining them.
 */
#include "archivers/common/data_writer.h"

#include "zipfmt/crc32.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace archivers {

namespace {

constexpr unsigned THREADS = 4;

bool written(const DataWriter::Job& job) {
    // O_EXCL and O_NOFOLLOW make an existing name or a symbolic link fail instead of being written
    // through.
    const int fd =
        ::open(job.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, job.mode);
    if (fd < 0) return false;
    bool ok = true;
    // write() may take only part of the data, so the loop goes on from what was taken.
    for (std::size_t done = 0; ok && done < job.data.size();) {
        const ssize_t n = ::write(fd, job.data.data() + done, job.data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
    }
    if (ok && job.mtime) {
        const timespec times[2] = {{*job.mtime, 0}, {*job.mtime, 0}};
        ::futimens(fd, times);
    }
    // close() stands first so that the descriptor is closed even after a failed write.
    return ::close(fd) == 0 && ok;
}

void write_file(DataWriter::Job& job) {
    job.whole = written(job);
    job.crc = zipfmt::crc32_update(0, job.data);
    job.data_size = job.data.size();
    // The swap frees the buffer's memory, so the size has to be recorded first.
    std::string().swap(job.data);
}

} // namespace

DataWriter::DataWriter() {
    // The threads start with every signal blocked: a signal stays with the reading's own
    // thread, whose handling ends the process.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);
    try {
        for (unsigned i = 0; i < THREADS; ++i) threads_.emplace_back(&DataWriter::work, this);
    } catch (const std::system_error&) {
        // Fewer threads, or none: write() then writes at once.
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

DataWriter::~DataWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (auto& t : threads_) t.join();
}

void DataWriter::write(const std::shared_ptr<Job>& job) {
    if (threads_.empty()) {
        write_file(*job);
        job->done = true;
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back(job);
    }
    queued_.notify_one();
}

void DataWriter::wait(const Job& job) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return job.done; });
}

bool DataWriter::done(const Job& job) {
    const std::lock_guard lock(mutex_);
    return job.done;
}

void DataWriter::work() {
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            // Reached with an empty queue only when stopping; jobs still queued are written first.
            if (queue_.empty()) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        // Runs without the lock, so that other workers can write at the same time.
        write_file(*job);
        {
            const std::lock_guard lock(mutex_);
            job->done = true;
        }
        // Wakes all waiters, since each may be waiting for a different job.
        finished_.notify_all();
    }
}

} // namespace archivers
