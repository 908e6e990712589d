#include "archivers/common/child_reading.h"

#include "archivers/common/abandon.h"
#include "archivers/common/data_writer.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace archivers {

namespace fs = std::filesystem;

namespace {

// The data files go a hundred to a directory, in groups of SPREAD directories that take the
// files in turn: files being made side by side are then made in different directories, which
// the kernel makes new names in at once, where it takes one directory's names one at a time.
constexpr std::size_t BUCKET = 100;
constexpr std::size_t SPREAD = 8;

// Records on the pipe: fields as "<length>:<bytes>", an entry as "E" and its nine fields, the
// end as "Z" and three.
void put(std::string& out, const std::string& field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

std::string number(std::optional<long long> n) {
    return n ? std::to_string(*n) : "";
}

void write_all(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// The records go out in pieces of some size, not one write each; a child that dies takes
// the last piece with it, and a reading that did not end is not delivered anyway.
class PipeSink : public EntrySink {
  public:
    PipeSink(int fd, std::string staging) : fd_(fd), staging_(std::move(staging)) { make_bucket(); }
    std::string data_file() const override { return archivers::data_file(staging_, count_); }
    void add(const Entry& e) override {
        waiting_.push_back({e, nullptr});
        next();
    }
    void add_file(const Entry& e, std::string data, unsigned mode,
                  std::optional<std::time_t> mtime) override {
        auto job = std::make_shared<DataWriter::Job>();
        job->path = data_file();
        held_ += data.size();
        job->data = std::move(data);
        job->mode = mode;
        job->mtime = mtime;
        writer_.write(job);
        waiting_.push_back({e, job});
        next();
    }
    void end(const Ending& end) {
        while (!waiting_.empty()) send_first();
        pending_ += "Z";
        put(pending_, end.archive ? "1" : "0");
        put(pending_, end.to_end ? "1" : "0");
        put(pending_, end.why);
        flush();
    }

  private:
    static constexpr std::size_t PIECE = 64 * 1024;
    // At most this many files, and bytes, held while they are written.
    static constexpr std::size_t WAITING = 256;
    static constexpr std::size_t HELD = 16 << 20;

    struct Waiting {
        Entry e;
        std::shared_ptr<DataWriter::Job> job; // null: the entry is complete
    };

    // The next entry's data file; the entries go out in archive order, each once its file is
    // written.
    void next() {
        ++count_;
        if (count_ % (BUCKET * SPREAD) == 0) make_bucket();
        while (!waiting_.empty() && (!waiting_.front().job || writer_.done(*waiting_.front().job) ||
                                     waiting_.size() > WAITING || held_ > HELD))
            send_first();
    }
    void send_first() {
        Waiting w = std::move(waiting_.front());
        waiting_.pop_front();
        if (w.job) {
            writer_.wait(*w.job);
            held_ -= w.job->data_size;
            w.e.whole = w.job->whole;
            if (w.e.whole) {
                w.e.crc = w.job->crc;
                w.e.size = w.job->data_size;
            }
        }
        send(w.e);
    }
    void send(const Entry& e) {
        pending_ += "E";
        put(pending_, std::string(1, static_cast<char>(e.kind)));
        put(pending_, e.name);
        put(pending_, e.target);
        put(pending_, e.whole ? "1" : "0");
        put(pending_, e.climbs ? "1" : "0");
        put(pending_, number(e.mode));
        put(pending_, number(e.mtime));
        put(pending_, number(e.crc));
        put(pending_, std::to_string(e.size));
        if (pending_.size() >= PIECE) flush();
    }
    // The next group's directories.
    void make_bucket() const {
        for (std::size_t i = count_; i < count_ + SPREAD; ++i)
            ::mkdir(fs::path(archivers::data_file(staging_, i)).parent_path().c_str(), 0700);
    }
    void flush() {
        write_all(fd_, pending_);
        pending_.clear();
    }

    int fd_;
    std::string staging_;
    std::size_t count_ = 0;
    std::string pending_;
    std::deque<Waiting> waiting_;
    std::size_t held_ = 0; // bytes of the files being written
    DataWriter writer_;    // last: its threads end before what they write to goes
};

class Parser {
  public:
    explicit Parser(const std::string& text) : text_(text) {}
    bool done() const { return at_ >= text_.size(); }
    char tag() { return text_[at_++]; }
    std::optional<std::string> field() {
        const std::size_t colon = text_.find(':', at_);
        if (colon == std::string::npos) return std::nullopt;
        std::size_t size = 0;
        for (std::size_t i = at_; i < colon; ++i) {
            if (text_[i] < '0' || text_[i] > '9') return std::nullopt;
            size = size * 10 + static_cast<std::size_t>(text_[i] - '0');
        }
        if (colon + 1 + size > text_.size()) return std::nullopt;
        at_ = colon + 1 + size;
        return text_.substr(colon + 1, size);
    }

  private:
    const std::string& text_;
    std::size_t at_ = 0;
};

std::optional<long long> parsed_number(const std::string& f) {
    if (f.empty()) return std::nullopt;
    return std::stoll(f);
}

// The entries and the end as the child reported them; what a dying child cut off is dropped.
Reading parse(const std::string& text) {
    Reading r;
    Parser p(text);
    while (!p.done()) {
        const char tag = p.tag();
        if (tag == 'E') {
            std::optional<std::string> f[9];
            for (auto& one : f)
                if (!(one = p.field())) return r;
            Entry e;
            e.kind = static_cast<Entry::Kind>((*f[0])[0]);
            e.name = *f[1];
            e.target = *f[2];
            e.whole = *f[3] == "1";
            e.climbs = *f[4] == "1";
            if (const auto m = parsed_number(*f[5])) e.mode = static_cast<unsigned>(*m);
            if (const auto t = parsed_number(*f[6])) e.mtime = static_cast<std::time_t>(*t);
            if (const auto c = parsed_number(*f[7])) e.crc = static_cast<std::uint32_t>(*c);
            e.size = f[8]->empty() ? 0 : std::stoull(*f[8]);
            r.entries.push_back(std::move(e));
        } else if (tag == 'Z') {
            std::optional<std::string> f[3];
            for (auto& one : f)
                if (!(one = p.field())) return r;
            r.ending = {*f[0] == "1", *f[1] == "1", *f[2]};
            r.finished = true;
            return r;
        } else {
            return r;
        }
    }
    return r;
}

} // namespace

std::string data_file(const std::string& staging, std::size_t index) {
    // A directory of a few thousand names is searched name by name on some file systems.
    const std::size_t group = index / (BUCKET * SPREAD);
    return staging + "/" + std::to_string(group * SPREAD + index % SPREAD) + "/" +
           std::to_string(index);
}

Reading read_in_child(Ending (*read)(const std::string& archive, EntrySink& out),
                      const std::string& archive, const std::string& staging) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return {};
    std::fflush(stdout);
    AbandonBlocked blocked;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // An abandoned run ends the child at once; the parent removes what it wrote.
        for (const int sig : {SIGTERM, SIGHUP, SIGINT}) std::signal(sig, SIG_DFL);
        blocked.release();
        PipeSink sink(fds[1], staging);
        sink.end(read(archive, sink));
        std::fflush(stdout);
        ::_exit(0);
    }
    if (pid > 0) set_running_child(pid);
    blocked.release();
    ::close(fds[1]);
    std::string text;
    char buf[65536];
    for (;;) {
        const ssize_t n = pid > 0 ? ::read(fds[0], buf, sizeof buf) : 0;
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (pid < 0) return {};
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    set_running_child(0);
    Reading r = parse(text);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) r.finished = false;
    return r;
}

} // namespace archivers
