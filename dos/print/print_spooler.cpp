/*
 * Runs the host's print and cancel commands as child processes and follows them without blocking.
 * A submitted file becomes a child whose output pipe is drained at each poll; once the child has
 * ended, the request id is parsed from its text and kept for a later cancel. Cancelling starts a
 * further child, which is only reaped. Nothing here runs on its own: children are reaped and ids
 * learned only when poll is called, directly or through submit and cancel_all.
 */
#include "dos/print/print_spooler.h"

#include "dos/errors.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace dos {

namespace {

// The commands that cancel print jobs, in the order they are tried, with the form of the
// job argument each takes: "cancel" the request id, "lprm" the job number after its dash.
struct CancelCommand {
    const char* variable; // environment override, or null
    const char* name;
    std::string (*argument)(const std::string& id);
};
std::string whole_id(const std::string& id) {
    return id;
}
std::string job_number(const std::string& id) {
    // "Printer-12" gives "12"; without a dash, npos + 1 is 0 and the whole id is returned.
    return id.substr(id.rfind('-') + 1);
}
constexpr CancelCommand CANCEL_COMMANDS[] = {
    {"QIX_CANCEL", "cancel", whole_id},
    {nullptr, "lprm", job_number},
};

bool executable(const std::string& path) {
    struct stat st {};
    // Directories can carry the execute bit too, hence the test for a regular file; stat follows
    // links, so a link to a program counts.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// A command named by a path, or looked up in PATH as the shell would.
std::optional<std::string> find_command(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (name.find('/') != std::string::npos)
        return executable(name) ? std::optional(name) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const auto colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        // An empty PATH entry means the current directory: with ":/bin", "./lp" is tried before
        // "/bin/lp".
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (executable(candidate)) return candidate;
        if (colon == std::string_view::npos) return std::nullopt;
        dirs.remove_prefix(colon + 1);
    }
}

std::string setting(const char* variable, const char* fallback) {
    const char* value = variable ? std::getenv(variable) : nullptr;
    // A variable set to nothing counts as unset.
    return value && *value ? value : fallback;
}

std::string queue_command_name() {
    return setting("QIX_LP", "lp");
}

std::optional<std::string> queue_command() {
    return find_command(queue_command_name());
}

struct Started {
    pid_t pid;
    int output;
};

// Starts a command with its arguments, never through a shell: no terminal, no input, errors
// discarded, its own process group. With capture, its standard output is kept in a
// non-blocking pipe.
std::optional<Started> start(const std::string& program, const std::vector<std::string>& args,
                             bool capture) {
    int pipe_ends[2] = {-1, -1};
    // Close-on-exec keeps both ends out of other programs started later; the copy that adddup2
    // makes as descriptor 1 does not carry the flag, so the command keeps its output.
    if (capture && pipe2(pipe_ends, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (capture)
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attrs;
    posix_spawnattr_init(&attrs);
    sigset_t none;
    sigemptyset(&none);
    // The child would otherwise inherit the signals blocked here. Its own process group keeps a
    // Ctrl-C at the terminal from reaching it.
    posix_spawnattr_setsigmask(&attrs, &none);
    posix_spawnattr_setpgroup(&attrs, 0);
    posix_spawnattr_setflags(&attrs, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attrs, argv.data(), environ);
    posix_spawnattr_destroy(&attrs);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy. While this one stayed open, the read end would never come to end
    // of file.
    if (capture) close(pipe_ends[1]);
    if (rc != 0) {
        if (capture) close(pipe_ends[0]);
        return std::nullopt;
    }
    // The flag is set on the read end only, so the command still writes to an ordinary blocking
    // pipe.
    if (capture) fcntl(pipe_ends[0], F_SETFL, fcntl(pipe_ends[0], F_GETFL) | O_NONBLOCK);
    return Started{pid, pipe_ends[0]};
}

void read_available(int fd, std::string& into) {
    char buf[512];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) into.append(buf, static_cast<std::size_t>(n));
}

// True once the command has ended (or was reaped by someone else).
bool ended(pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // A failure such as ECHILD counts as ended, or the entry would stay in its list for good;
    // after EINTR the next poll asks again.
    return r == pid || (r < 0 && errno != EINTR);
}

// "request id is Printer-12 (1 file(s))" -> "Printer-12".
std::optional<std::string> request_id(std::string_view text) {
    constexpr std::string_view lead = "request id is ";
    const auto at = text.find(lead);
    if (at == std::string_view::npos) return std::nullopt;
    text.remove_prefix(at + lead.size());
    const std::string id(text.substr(0, text.find_first_of(" \t\r\n")));
    return id.empty() ? std::nullopt : std::optional(id);
}

} // namespace

// Closes the pipes but neither waits for the commands nor stops them.
PrintSpooler::~PrintSpooler() {
    for (auto& c : queueing_)
        if (c.output >= 0) close(c.output);
}

bool PrintSpooler::resident() const {
    return queue_command().has_value();
}

std::string PrintSpooler::command() const {
    return queue_command_name();
}

// Success means that the command was started, not that it accepted the file: a command that fails
// later merely yields no request id.
int PrintSpooler::submit(const std::string& host_file) {
    poll();
    const auto lp = queue_command();
    if (!lp) return err::ACCESS_DENIED;
    // A name is never taken for an option of the print command.
    const std::string file = host_file.starts_with('-') ? "./" + host_file : host_file;
    const auto started = start(*lp, {file}, true);
    if (!started) return err::ACCESS_DENIED;
    queueing_.push_back(Child{started->pid, started->output, {}});
    return err::NONE;
}

void PrintSpooler::poll() {
    std::vector<std::string> to_cancel;
    for (auto it = queueing_.begin(); it != queueing_.end();) {
        // Read even while the command runs, since a full pipe would block it and it would never
        // end.
        read_available(it->output, it->text);
        if (!ended(it->pid)) {
            ++it;
            continue;
        }
        // Read once more after the end, for what was written between the first read and the exit;
        // the id may be in it.
        read_available(it->output, it->text);
        close(it->output);
        if (const auto id = request_id(it->text))
            (it->cancel_when_known ? to_cancel : queued_ids_).push_back(*id);
        it = queueing_.erase(it);
    }
    std::erase_if(helpers_, [](const Child& c) { return ended(c.pid); });
    // Done after the loop, so that all ids that became known in this round go to one cancel
    // command.
    cancel(to_cancel);
}

void PrintSpooler::cancel_all() {
    // Polling first moves the ids of finished commands into queued_ids_. Those still running are
    // marked, and a later poll cancels them once their ids are known.
    poll();
    for (auto& c : queueing_) c.cancel_when_known = true;
    cancel(queued_ids_);
    // Emptied so that a second call does not cancel the same jobs again.
    queued_ids_.clear();
}

void PrintSpooler::cancel(const std::vector<std::string>& ids) {
    if (ids.empty()) return;
    for (const auto& command : CANCEL_COMMANDS) {
        const auto program = find_command(setting(command.variable, command.name));
        if (!program) continue;
        std::vector<std::string> args;
        for (const auto& id : ids) args.push_back(command.argument(id));
        if (const auto started = start(*program, args, false))
            helpers_.push_back(Child{started->pid, -1, {}});
        // The first command found settles it: lprm is tried only where no cancel command exists,
        // not when that one fails.
        return;
    }
}

PrintSpooler& print_spooler() {
    // Built at the first call and destroyed at normal exit, which closes the pipes still open.
    static PrintSpooler spooler;
    return spooler;
}

} // namespace dos
