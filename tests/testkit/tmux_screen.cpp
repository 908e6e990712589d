/*
 * Runs a command inside a private tmux server and turns what the pane shows into text or coloured
 * cells. Every action is a separate tmux process on the same socket, so the state lives in the
 * server and this side keeps only the screen size. Captures with colours go through a small parser
 * that follows the colour sequences with a pen and stamps it on each character. The waits are
 * polling loops over such captures or over the pane's state, each bounded by a deadline.
 */
#include "tests/testkit/tmux_screen.h"

#include "tests/testkit/program_run.h"

#include "pc/code_page.h"
#include "pc/palette.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <sys/wait.h>

namespace testkit {
namespace {

using Clock = std::chrono::steady_clock;

// The pause between two looks at the screen; each look starts a tmux process.
constexpr auto POLL_INTERVAL = 20ms;

// PC colour of a screen colour given as RGB: the nearest of the sixteen.
int pc_colour_of(pc::Rgb rgb) {
    // A negative distance means no candidate yet, so colour 0 is always taken first; on a tie the
    // lower number stays.
    int best = 0;
    long best_d = -1;
    for (int c = 0; c < 16; ++c) {
        const pc::Rgb v = pc::VGA_COLOURS[c];
        const long d = (v.r - rgb.r) * (v.r - rgb.r) + (v.g - rgb.g) * (v.g - rgb.g) +
                       (v.b - rgb.b) * (v.b - rgb.b);
        if (best_d < 0 || d < best_d) {
            best = c;
            best_d = d;
        }
    }
    return best;
}

// ANSI colour number 0-7 (plus 8 for the bright ones) to a PC colour: red and blue swap back.
int pc_colour_of_ansi(int ansi) {
    // Bit 8, the brightness, is kept and only the low three bits are mapped: bright red 9 is 8 +
    // 1, and 1 becomes 4, giving 12.
    return (ansi & 8) | pc::ansi_colour(ansi & 7);
}

// The first sixteen entries are the ANSI colours and map exactly; the others go through their RGB
// value to the nearest PC colour.
int pc_colour_of_256(int index) {
    return index < 16 ? pc_colour_of_ansi(index) : pc_colour_of(pc::xterm_256_colour(index));
}

// Applies one colour sequence's parameters to the pen, which keeps its colours between calls.
// "38;5;196" becomes 38, 5, 196 and sets the foreground from palette entry 196. Codes that are not
// about colour, such as 1 for bold, change nothing.
void apply_sgr(std::string_view params, ScreenCell& pen) {
    std::vector<int> p;
    int v = 0;
    bool any = false;
    for (char c : params) {
        if (c >= '0' && c <= '9') {
            v = v * 10 + (c - '0');
            any = true;
        } else if (c == ';' || c == ':') {
            p.push_back(v);
            v = 0;
            any = false;
        }
    }
    // Adds the last number, which no separator follows. An empty list counts as a single 0, the
    // reset, and so does an empty field after a final semicolon.
    if (any || p.empty() || params.back() == ';') p.push_back(v);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const int n = p[i];
        const bool extended = (n == 38 || n == 48) && i + 1 < p.size();
        // Chosen before the code is known to be a colour; for other codes it names the background,
        // but nothing is written through it.
        int& target =
            (n == 38 || n == 39 || (n >= 30 && n <= 37) || (n >= 90 && n <= 97)) ? pen.fg : pen.bg;
        if (n == 0) {
            pen.fg = pen.bg = -1;
        } else if (extended && p[i + 1] == 5 && i + 2 < p.size()) {
            target = pc_colour_of_256(p[i + 2]);
            // Skips the operands, or the 5 and the palette index would be read as codes of their
            // own.
            i += 2;
        } else if (extended && p[i + 1] == 2 && i + 4 < p.size()) {
            target = pc_colour_of(pc::Rgb{static_cast<std::uint8_t>(p[i + 2]),
                                          static_cast<std::uint8_t>(p[i + 3]),
                                          static_cast<std::uint8_t>(p[i + 4])});
            i += 4;
        } else if (n == 39 || n == 49) {
            target = -1;
        } else if ((n >= 30 && n <= 37) || (n >= 40 && n <= 47)) {
            // The last digit is the colour: 34 and 44 both give 4, as 94 and 104 do below with 8
            // added.
            target = pc_colour_of_ansi(n % 10);
        } else if ((n >= 90 && n <= 97) || (n >= 100 && n <= 107)) {
            target = pc_colour_of_ansi(8 + n % 10);
        }
    }
}

// Decodes the character at i and moves i past it; i must be inside s. The lead byte tells how many
// bytes follow: E2 94 82 has two, and its bits 2, 14 and 02 (hex) join to U+2502. A sequence cut
// off by the end of s gives what was read so far.
char32_t next_utf8(std::string_view s, std::size_t& i) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    const int n = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t u = n == 0 ? lead : lead & (0x3F >> n);
    for (int k = 0; k < n && i < s.size(); ++k)
        u = (u << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return u;
}

} // namespace

std::optional<std::uint8_t> ScreenCell::attr() const {
    // A default colour has no PC number, so no attribute can be made. Otherwise the background
    // takes the high four bits: white 15 on blue 1 is 0x1F.
    if (fg < 0 || bg < 0) return std::nullopt;
    return static_cast<std::uint8_t>((bg << 4) | fg);
}

std::vector<std::vector<ScreenCell>> parse_capture(std::string_view capture, int rows, int cols) {
    std::vector<std::vector<ScreenCell>> screen(rows, std::vector<ScreenCell>(cols));
    // Outside the row loop's resets on purpose: a colour set on one row holds on the next until a
    // sequence changes it.
    ScreenCell pen;
    int row = 0, col = 0;
    for (std::size_t i = 0; i < capture.size() && row < rows;) {
        const char c = capture[i];
        if (c == '\n') {
            ++row;
            col = 0;
            ++i;
        } else if (c == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
            // A control sequence runs up to its first byte from 0x40 to 0x7E. Only those ending in
            // 'm' set colours; the others are skipped. One that never ends puts i past the
            // capture, which stops the loop.
            std::size_t end = i + 2;
            while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) ++end;
            if (end < capture.size() && capture[end] == 'm')
                apply_sgr(capture.substr(i + 2, end - i - 2), pen);
            i = end + 1;
        } else {
            const char32_t u = next_utf8(capture, i);
            // Characters beyond the width are read but dropped, so i stays in step; cells the
            // capture does not reach remain default blanks.
            if (col < cols) {
                screen[row][col] = pen;
                screen[row][col].ch = u;
            }
            ++col;
        }
    }
    return screen;
}

bool TmuxScreen::available() {
    return run_program({"tmux", "-V"}).exited_zero();
}

TmuxScreen::TmuxScreen(const std::vector<std::string>& command) : TmuxScreen(command, Options{}) {}

// The socket lies in the temporary directory, so dir_ has to be constructed before socket_, which
// the order of the members ensures.
TmuxScreen::TmuxScreen(const std::vector<std::string>& command, const Options& options)
    : socket_(dir_.path("tmux.socket")), rows_(options.rows), cols_(options.cols) {
    // remain-on-exit keeps the pane after its program ends; wait_exit reads the exit from that
    // dead pane, and the last screen can still be captured.
    const std::string conf = dir_.file("tmux.conf", "set -g status off\n"
                                                    "set -g remain-on-exit on\n"
                                                    "set -g default-terminal tmux-256color\n"
                                                    "set -s escape-time 0\n"
                                                    "set -s extended-keys on\n"
                                                    "set -g history-limit 0\n");
    std::map<std::string, std::string> env = {
        {"HOME", dir_.dir("home")}, {"LANG", "C.UTF-8"}, {"COLORTERM", "truecolor"}};
    // Assigned after the defaults, so a value from the options replaces HOME, LANG or COLORTERM.
    for (const auto& [k, v] : options.env) env[k] = v;
    std::vector<std::string> args = {
        "-f",          conf,
        "new-session", "-d",
        "-x",          std::to_string(options.cols),
        "-y",          std::to_string(options.rows),
        "-c",          options.cwd.empty() ? dir_.root() : options.cwd};
    for (const auto& [k, v] : env) args.insert(args.end(), {"-e", k + "=" + v});
    // Ends tmux's own options, so that the command's arguments beginning with a dash are left to
    // it.
    args.push_back("--");
    args.insert(args.end(), command.begin(), command.end());
    tmux(args);
}

TmuxScreen::~TmuxScreen() {
    // Runs before dir_ is destroyed, while the socket still exists. Unchecked, as the server may
    // already be gone and a failure must not throw from a destructor.
    tmux({"kill-server"}, false);
}

std::string TmuxScreen::tmux(const std::vector<std::string>& args, bool check) {
    std::vector<std::string> argv = {"tmux", "-u", "-S", socket_};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProgramRun r = run_program(argv);
    // A failed command throws with its full command line; a tmux that could not be started counts
    // as failed too.
    if (check && !r.exited_zero()) {
        std::string line;
        for (const auto& a : argv) line += a + " ";
        throw std::runtime_error("tmux failed: " + line);
    }
    return r.out;
}

void TmuxScreen::keys(std::initializer_list<std::string_view> names) {
    std::vector<std::string> args = {"send-keys"};
    for (std::string_view n : names) args.emplace_back(n);
    tmux(args);
}

void TmuxScreen::type(std::string_view text) {
    // With -l the text is not looked up as key names: "Enter" types five letters.
    tmux({"send-keys", "-l", std::string(text)});
}

void TmuxScreen::paste(std::string_view text) {
    // A buffer of its own name, deleted by -d once pasted; the "--" lets the text begin with a
    // dash.
    tmux({"set-buffer", "-b", "qixtest", "--", std::string(text)});
    tmux({"paste-buffer", "-p", "-d", "-b", "qixtest"});
}

void TmuxScreen::resize(int cols, int rows) {
    tmux({"resize-window", "-x", std::to_string(cols), "-y", std::to_string(rows)});
    // Stored only after tmux has accepted the size, since cells() and text() cut the capture by
    // these numbers.
    cols_ = cols;
    rows_ = rows;
}

std::string TmuxScreen::capture(bool with_colours) {
    // -N keeps the blanks at the ends of rows, which would otherwise be trimmed.
    std::vector<std::string> args = {"capture-pane", "-p", "-N"};
    if (with_colours) args.push_back("-e");
    return tmux(args);
}

std::vector<std::vector<ScreenCell>> TmuxScreen::cells() {
    return parse_capture(capture(true), rows_, cols_);
}

std::string TmuxScreen::row_text(int row) {
    return text(row, 1, cols_);
}

// Takes a fresh capture on each call. Columns off the screen are left out, so text(1, 79, 5) on 80
// columns gives two characters, and a row off the screen gives an empty string.
std::string TmuxScreen::text(int row, int col, int len) {
    const auto screen = cells();
    std::string out;
    if (row < 1 || row > static_cast<int>(screen.size())) return out;
    for (int c = col; c < col + len && c <= cols_; ++c)
        if (c >= 1) pc::append_utf8(out, screen[row - 1][c - 1].ch);
    return out;
}

::testing::AssertionResult TmuxScreen::through_first_setup() {
    // Each screen must be showing before its key is sent, or the key could reach the screen before
    // it.
    for (const std::string_view awaited : {"Program Setup", "Conversion Setup"}) {
        if (!wait_for(awaited))
            return ::testing::AssertionFailure() << "no " << awaited << " on\n" << screen_text();
        keys({"C-j"});
    }
    if (!wait_for("C: Compress Files"))
        return ::testing::AssertionFailure() << "no main menu on\n" << screen_text();
    return ::testing::AssertionSuccess();
}

std::string TmuxScreen::screen_text() {
    return capture(false);
}

std::string TmuxScreen::pane_state(const std::string& format) {
    std::string out = tmux({"display-message", "-p", format});
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

bool TmuxScreen::wait_for(std::string_view text, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // Looks once before checking the time, so even a zero timeout finds text already shown. The
    // capture is without colours, so a change of colour inside the text does not hide it; a row
    // break does.
    do {
        if (screen_text().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(POLL_INTERVAL);
    } while (Clock::now() < deadline);
    return false;
}

bool TmuxScreen::wait_stable(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // Taken with colours, so a change of colour alone also restarts the quiet period.
    std::string last = capture(true);
    auto since = Clock::now();
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(POLL_INTERVAL);
        std::string now = capture(true);
        if (now != last) {
            last = std::move(now);
            since = Clock::now();
        } else if (Clock::now() - since >= quiet) {
            return true;
        }
    }
    return false;
}

namespace {

// The exit of a process that has ended and not yet been reaped, from the last field of
// /proc/PID/stat (a wait status); nullopt while it runs or once it is gone.
std::optional<int> zombie_exit_code(const std::string& pid) {
    std::ifstream in("/proc/" + pid + "/stat");
    std::string stat;
    // An empty pid would make the path /proc//stat, which is the whole system's file.
    if (pid.empty() || !std::getline(in, stat)) return std::nullopt;
    // The program's name stands in parentheses and may itself hold blanks or ')', so the last ')'
    // is the one that ends it; the state letter follows after one blank.
    const auto after_name = stat.rfind(')');
    if (after_name == std::string::npos || stat.size() < after_name + 3 ||
        stat[after_name + 2] != 'Z')
        return std::nullopt;
    const int code = std::atoi(stat.c_str() + stat.rfind(' ') + 1);
    // A last field of 256 is exit status 1; 9 is death by signal 9, given as 137.
    return WIFSIGNALED(code) ? 128 + WTERMSIG(code) : WEXITSTATUS(code);
}

} // namespace

std::optional<int> TmuxScreen::wait_exit(std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    do {
        // A program ended by a signal has no status, only the signal: 128 + it, as a shell
        // says. A pane can be dead before tmux has reaped its program (neither field then,
        // and on a loaded machine for seconds): the zombie's own exit code tells it then.
        std::istringstream s(tmux({"display-message", "-p",
                                   "#{pane_dead} s#{pane_dead_status} g#{pane_dead_signal} "
                                   "#{pane_pid}"}));
        // The letters s and g keep an empty field from vanishing when split at blanks: "1 s g9
        // 4242" still puts g9 in signal, giving 137. A length of 1 means the field is empty.
        std::string dead, status, signal, pid;
        s >> dead >> status >> signal >> pid;
        if (dead == "1" && status.size() > 1) return std::atoi(status.c_str() + 1);
        if (dead == "1" && signal.size() > 1) return 128 + std::atoi(signal.c_str() + 1);
        if (dead == "1")
            if (const auto code = zombie_exit_code(pid)) return code;
        std::this_thread::sleep_for(POLL_INTERVAL);
    } while (Clock::now() < deadline);
    return std::nullopt;
}

} // namespace testkit
