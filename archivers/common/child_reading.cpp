#include "archivers/common/child_reading.h"

#include "archivers/common/abandon.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace archivers {

namespace {

// Records on the pipe: fields as "<length>:<bytes>", an entry as "E" and its seven fields, the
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

class PipeSink : public EntrySink {
  public:
    PipeSink(int fd, std::string staging) : fd_(fd), staging_(std::move(staging)) {}
    std::string data_file() const override { return archivers::data_file(staging_, count_); }
    void add(const Entry& e) override {
        std::string r = "E";
        put(r, std::string(1, static_cast<char>(e.kind)));
        put(r, e.name);
        put(r, e.target);
        put(r, e.whole ? "1" : "0");
        put(r, e.climbs ? "1" : "0");
        put(r, number(e.mode));
        put(r, number(e.mtime));
        write_all(fd_, r);
        ++count_;
    }

  private:
    int fd_;
    std::string staging_;
    std::size_t count_ = 0;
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
            std::optional<std::string> f[7];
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
    return staging + "/" + std::to_string(index);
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
        const Ending end = read(archive, sink);
        std::string r = "Z";
        put(r, end.archive ? "1" : "0");
        put(r, end.to_end ? "1" : "0");
        put(r, end.why);
        write_all(fds[1], r);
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
