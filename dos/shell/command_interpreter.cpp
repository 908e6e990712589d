/*
 * Carries out command lines. run_line cuts a line into pipe segments, opens their redirections and
 * hands each to run_command, which tries a drive change, then a built-in, then a program file.
 * start_found either starts the program or, for a batch file, goes to run_batch, which feeds each
 * expanded line back into run_line. A batch file named alone on a line of another one is just
 * noted in chained_, and run_batch picks it up once run_line returns. Echo, environment, batch
 * depth and the interrupt flag are members shared by these calls.
 */
#include "dos/shell/command_interpreter.h"

#include "dos/host_text.h"
#include "dos/program_search.h"
#include "dos/read_open.h"
#include "dos/shell/command_builtins.h"
#include "dos/shell/command_parse.h"
#include "dos/shell/command_redirect.h"
#include "dos/shell/command_spawn.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <sstream>
#include <unistd.h>

namespace dos {

namespace {

constexpr std::string_view BAD_COMMAND = "Bad command or file name";

// A batch file run inside a pipe is run by a nested interpreter; one that pipes into itself
// would nest without end.
constexpr int MAX_BATCH_DEPTH = 16;
constexpr std::string_view TOO_DEEP = "Batch files nested too deeply";

struct StartFailure {
    int error;
    std::string_view message;
};
constexpr std::array<StartFailure, 2> START_FAILURES{{
    {ENOEXEC, "Error in EXE file"},
    {EACCES, "Access denied"},
}};

std::string_view start_failure(int error) {
    for (const StartFailure& f : START_FAILURES)
        if (f.error == error) return f.message;
    return BAD_COMMAND;
}

bool is_drive_word(std::string_view w) {
    return w.size() == 2 && w[1] == ':' && std::isalpha(static_cast<unsigned char>(w[0]));
}

std::string drive_table_text(const DriveTable& drives) {
    std::string out;
    for (const auto& [letter, host] : drives) {
        if (!out.empty()) out += ';';
        out += letter;
        out += '=';
        out += host;
    }
    return out;
}

// %0 to %9 are the batch file's name and words, %% is a percent sign, %NAME% a variable.
std::string expand_batch_line(std::string_view line, const std::vector<std::string>& params,
                              const Environment& env) {
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        const char next = line[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(next))) {
            // One digit only: "%12" is word 1 followed by the character 2. A word that was not
            // given expands to nothing.
            const std::size_t n = static_cast<std::size_t>(next - '0');
            if (n < params.size()) out += params[n];
            ++i;
        } else if (const std::size_t close = line.find('%', i + 1);
                   close != std::string_view::npos) {
            // An unset name expands to nothing; set or not, i moves to the closing sign, so the
            // loop goes on after it.
            if (const std::string* v = env.get(line.substr(i + 1, close - i - 1))) out += *v;
            i = close;
        } else {
            // With no closing sign the percent is ordinary text.
            out += line[i];
        }
    }
    return out;
}

// Written by a signal handler, hence this type; the batch loop polls it between lines.
volatile std::sig_atomic_t break_pressed = 0;

void on_break(int) {
    break_pressed = 1;
}

// While batch files run, Ctrl-C ends them, as the break key does in DOS (without asking);
// a batch file that hands control to itself would otherwise run for ever.
class BatchBreak {
  public:
    BatchBreak() {
        break_pressed = 0;
        struct sigaction sa {};
        sa.sa_handler = on_break;
        sigemptyset(&sa.sa_mask);
        // SA_RESTART lets an interrupted read or write carry on, so the press is noticed through
        // the flag.
        sa.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &sa, &old_);
    }
    // Puts back the earlier SIGINT action; a copy of the object would do so twice, hence no
    // copying.
    ~BatchBreak() { ::sigaction(SIGINT, &old_, nullptr); }
    BatchBreak(const BatchBreak&) = delete;
    BatchBreak& operator=(const BatchBreak&) = delete;

    static bool pressed() { return break_pressed != 0; }

  private:
    struct sigaction old_ {};
};

} // namespace

CommandInterpreter::CommandInterpreter(FileSystem& fs, Handles handles,
                                       std::function<void()> clear_screen)
    : fs_(fs), handles_(handles), clear_screen_(std::move(clear_screen)),
      env_(Environment::from_host()) {}

// Like a program of its own, the interpreter leaves the system's last-error code alone.
int CommandInterpreter::run(std::string_view line) {
    const int saved_error = fs_.error();
    status_ = run_line(line, handles_);
    fs_.set_error(saved_error);
    return status_;
}

void CommandInterpreter::complain(Handles io, std::string_view message) const {
    write_all(io.err, host_from_cp437(message) + "\r\n");
}

// The sides of a pipe run one after the other, each one's output kept in a scratch file for
// the next, as DOS runs them.
int CommandInterpreter::run_line(std::string_view line, Handles io) {
    const auto segments = parse_command_line(line);
    if (!segments) {
        complain(io, "Syntax error");
        return 1;
    }
    int status = 0;
    int piped_in = -1;
    for (std::size_t i = 0; i < segments->size(); ++i) {
        const CommandSegment& seg = (*segments)[i];
        Handles h = io;
        if (piped_in >= 0) h.in = piped_in;
        int piped_out = -1;
        if (i + 1 < segments->size()) {
            if ((piped_out = pipe_file()) < 0) {
                complain(io, "Intermediate file error during pipe");
                status = 1;
                break;
            }
            h.out = piped_out;
        }
        // Opened on top of the pipe handles. If that fails this side does not run, but the next
        // one still does, with an empty scratch file as input.
        const Redirected r = open_redirections(fs_, seg.redirections, h);
        if (!r.error.empty()) {
            complain(h, r.error);
            status = 1;
        } else {
            status = run_command(seg.text, r.handles, segments->size() == 1);
        }
        if (piped_in >= 0) ::close(piped_in);
        // Writing left the offset at the end; the next side reads through the same descriptor and
        // must start at the beginning.
        if (piped_out >= 0) ::lseek(piped_out, 0, SEEK_SET);
        piped_in = piped_out;
    }
    // Open here only after the break above; following the last side piped_in is -1.
    if (piped_in >= 0) ::close(piped_in);
    return status;
}

int CommandInterpreter::run_command(std::string_view text, Handles io, bool alone) {
    const CommandWord word = split_command(text);
    if (word.name.empty()) {
        if (trim_blanks(text).empty()) return 0;
        complain(io, BAD_COMMAND);
        return 1;
    }
    // The context refers to echo_ and env_ themselves, so ECHO and SET change the interpreter's
    // state. Output counts as redirected for a pipe as well, since its descriptor differs too.
    CommandContext ctx{fs_, env_, echo_, clear_screen_, io, io.out != handles_.out};
    if (is_drive_word(word.name) && trim_blanks(word.tail).empty()) {
        fs_.change_drive(upper_437(word.name[0]));
        if (fs_.error() == err::NONE) return 0;
        ctx.say("Invalid drive");
        return 1;
    }
    if (const auto builtin = match_builtin(word)) return builtin->run(ctx, builtin->tail);
    return start_program(word.name, word.tail, io, alone);
}

int CommandInterpreter::run_from_path(std::string_view name, std::string_view tail) {
    const int saved_error = fs_.error();
    const std::string* path = env_.get("PATH");
    const auto found = find_on_path(fs_, name, path ? std::string_view(*path) : "");
    if (found) {
        status_ = start_found(*found, std::string(name), std::string(tail), handles_, true);
    } else {
        complain(handles_, BAD_COMMAND);
        status_ = 1;
    }
    fs_.set_error(saved_error);
    return status_;
}

int CommandInterpreter::start_program(const std::string& name, const std::string& tail, Handles io,
                                      bool alone) {
    const std::string* path = env_.get("PATH");
    const auto found = find_program(fs_, name, path ? std::string_view(*path) : "");
    if (!found) {
        complain(io, BAD_COMMAND);
        return 1;
    }
    return start_found(*found, name, tail, io, alone);
}

int CommandInterpreter::start_found(const FoundProgram& found, const std::string& name,
                                    const std::string& tail, Handles io, bool alone) {
    ProgramStart start{found.host_path, {found.host_path}, {}, host_cwd(), io};
    switch (found.kind) {
    case ProgramKind::Batch:
        // A batch file started alone from another replaces it: control returns to run_batch, which
        // drops the remaining lines of the first and starts this one without nesting deeper. In a
        // pipe the other sides still have to run, so it is nested instead.
        if (alone && batch_depth_ > 0) {
            chained_ = BatchStart{found.host_path, name, tail};
            return 0;
        }
        if (batch_depth_ == MAX_BATCH_DEPTH) {
            complain(io, TOO_DEEP);
            return 1;
        }
        return run_batch({found.host_path, name, tail}, io);
    case ProgramKind::Dos:
        // The tail travels in the environment; the argument list holds just the program's path.
        start.env = dos_environment(tail);
        break;
    case ProgramKind::Host:
        start.argv = host_arguments(found.host_path, tail);
        start.env = env_.strings();
        break;
    }
    const ProgramEnd end = run_program(start);
    // An interrupted program ends the batch files around it; run_batch clears the flag when an
    // outermost one starts.
    if (end.interrupted) batch_interrupted_ = true;
    if (end.started) return end.status;
    complain(io, start_failure(end.start_error));
    return 1;
}

// When the outermost batch file ends, echo is back as it was before it.
int CommandInterpreter::run_batch(BatchStart first, Handles io) {
    const bool echo_before = echo_;
    std::optional<BatchBreak> break_key;
    // Only the outermost batch file installs the handler and clears the flag, so a break seen in a
    // nested one stops the outer ones too.
    if (batch_depth_ == 0) {
        break_key.emplace();
        batch_interrupted_ = false;
    }
    const auto interrupted = [&] { return batch_interrupted_ || BatchBreak::pressed(); };
    ++batch_depth_;
    int status = 0;
    std::optional<BatchStart> next = std::move(first);
    while (next && !interrupted()) {
        const BatchStart batch = std::move(*next);
        next.reset();
        const auto content = read_host_file(batch.host_path);
        if (!content) {
            complain(io, "Batch file missing");
            status = 1;
            break;
        }
        std::vector<std::string> params{batch.name};
        for (std::string& w : split_words(batch.tail)) params.push_back(std::move(w));

        // Text after an end-of-file mark is not run; without one find gives npos and the whole
        // content is taken.
        std::istringstream lines(content->substr(0, content->find('\x1A')));
        std::string raw;
        while (std::getline(lines, raw)) {
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            std::string_view line = raw;
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            if (line.empty() || line.front() == ':') continue;
            // Labels and "@" are recognised before expansion, so one that comes from a variable or
            // parameter is not.
            const bool quiet = line.front() == '@';
            if (quiet) line.remove_prefix(1);
            // Expanded just before it runs, so a SET on an earlier line is seen here.
            const std::string command = expand_batch_line(line, params, env_);
            if (echo_ && !quiet)
                write_all(io.out, host_from_cp437(fs_.current_dir() + ">" + command) + "\r\n");
            status = run_line(command, io);
            if (interrupted()) break;
            if (chained_) {
                next = std::move(chained_);
                chained_.reset();
                break;
            }
        }
    }
    // A break can leave a chained batch file behind; kept, it would be started by a later batch
    // run.
    chained_.reset();
    if (--batch_depth_ == 0) echo_ = echo_before;
    return status;
}

// docs/dos-programs.md describes these variables; the DOS texts stay in code page 437.
std::vector<std::string> CommandInterpreter::dos_environment(const std::string& tail) const {
    // Works on a copy, so the QIX_ variables stay out of the interpreter's own environment.
    Environment env = env_;
    // With an empty tail this removes an inherited QIX_TAIL, which the push_back at the end then
    // replaces.
    env.set("QIX_TAIL", tail);
    env.set("QIX_DRIVES", drive_table_text(fs_.drives()));
    env.set("QIX_DRIVE", std::string(1, fs_.current_drive()));
    for (const auto& [letter, host] : fs_.drives()) {
        std::string dir = fs_.current_dir_of(letter);
        // "C:\UTIL" becomes "\UTIL"; the drive letter is already in the variable's name.
        if (dir.size() >= 2 && dir[1] == ':') dir.erase(0, 2);
        env.set(std::string("QIX_CWD_") + letter, dir);
    }
    std::vector<std::string> out = env.strings();
    // An empty tail is still a tail: the variable is there, and empty.
    if (tail.empty()) out.push_back("QIX_TAIL=");
    return out;
}

// Each word that names an existing DOS file or directory becomes its host path; switches
// ("/X") stay as they are.
std::vector<std::string> CommandInterpreter::host_arguments(const std::string& program,
                                                            std::string_view tail) {
    std::vector<std::string> argv{program};
    for (const std::string& word : split_words(tail)) {
        std::optional<std::string> host;
        if (word.front() != '/' && fs_.stat(word)) host = fs_.host_path(word);
        // A word that names no DOS file, or has no host path, is passed as text converted from
        // code page 437.
        argv.push_back(host ? *host : host_from_cp437(word));
    }
    return argv;
}

std::string CommandInterpreter::host_cwd() {
    // Empty when the current directory has no host path.
    return fs_.host_path(fs_.current_dir()).value_or("");
}

} // namespace dos
