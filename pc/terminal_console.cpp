#include "pc/terminal_console.h"

#include "pc/escapes.h"
#include "pc/key_codes.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <linux/keyboard.h>
#include <linux/tiocl.h>
#include <poll.h>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

namespace pc {
namespace {

using Clock = KeyReader::Clock;
using std::chrono::milliseconds;

constexpr milliseconds BLINK_PHASE{300};

termios raw_from(termios t) {
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_oflag &= ~OPOST;
    // Ctrl-C and Ctrl-\ are keys, as on the PC; Ctrl-Z still suspends the program.
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
    t.c_cc[VINTR] = _POSIX_VDISABLE;
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
    t.c_cflag = (t.c_cflag & ~(CSIZE | PARENB)) | CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

milliseconds since_epoch(Clock::time_point t) {
    return std::chrono::duration_cast<milliseconds>(t.time_since_epoch());
}

bool blink_on(Clock::time_point now) {
    return (since_epoch(now) / BLINK_PHASE) % 2 == 0;
}

// Why the program cannot draw on this terminal, empty when it can.
std::string refusal(const TerminalCaps& caps) {
    if (caps.addressable) return {};
    if (caps.term.empty()) return "TERM is not set: it must name the terminal";
    if (!caps.described)
        return "TERM=" + caps.term +
               " has no terminfo entry: install the terminal's (ncurses-term has most), or "
               "set TERM to one it is compatible with, such as xterm-256color";
    return "the terminal TERM=" + caps.term +
           " cannot move the cursor with ANSI sequences: run qixer in one that can, such as xterm";
}

// Ctrl-C: the key that ends the program while the size notice stands.
constexpr int CTRL_C = 3;

} // namespace

TerminalConsole::TerminalConsole()
    : TerminalConsole(detect_caps([](const char* name) { return std::getenv(name); })) {}

TerminalConsole::TerminalConsole(const TerminalCaps& caps)
    : caps_(caps), modes_(terminal_modes(caps)), renderer_(caps),
      reader_(caps.esc_wait, caps.keys) {
    if (const std::string why = refusal(caps); !why.empty()) throw std::runtime_error(why);
    if (!isatty(in_) || !isatty(out_) || tcgetattr(in_, &shell_modes_) != 0)
        throw std::runtime_error("standard input and output must be a terminal");
    raw_modes_ = raw_from(shell_modes_);
    signals_ = std::make_unique<TerminalSignals>(out_, shell_modes_, raw_modes_, modes_.enter,
                                                 modes_.leave, modes_.cursor_reset);
    tcsetattr(in_, TCSADRAIN, &raw_modes_);
    write_all(modes_.enter);
    follow_size(true);
}

TerminalConsole::~TerminalConsole() {
    TerminalSignals::restore();
    signals_.reset();
}

void TerminalConsole::write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(out_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EAGAIN) {
            // left non-blocking by a child: wait for room rather than spin
            pollfd p{out_, POLLOUT, 0};
            poll(&p, 1, -1);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void TerminalConsole::follow_size(bool repaint) {
    winsize ws{};
    const bool known = ioctl(out_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0;
    const int rows = known ? ws.ws_row : ROWS;
    const int cols = known ? ws.ws_col : COLS;
    if (!repaint && rows == rows_ && cols == cols_) return;
    rows_ = rows;
    cols_ = cols;
    renderer_.resize(rows, cols);
}

void TerminalConsole::present() {
    write_all(renderer_.frame(screen(), blink_on(Clock::now())));
    if (renderer_.changed_cursor_shape()) TerminalSignals::cursor_shape_changed();
}

void TerminalConsole::beep() {
    write_all("\a");
}

void TerminalConsole::hand_over() {
    present();
    const Cursor& c = screen().cursor();
    // The child writes where the program's cursor stands, with the cursor it had before.
    const std::string shape = renderer_.changed_cursor_shape() ? modes_.cursor_reset : "";
    write_all(shape + modes_.to_child + esc::move_to(c.row, c.col));
    tcsetattr(in_, TCSADRAIN, &shell_modes_);
    signals_->set_handed_over(true);
    handed_over_ = true;
}

void TerminalConsole::take_back() {
    if (!handed_over_) return;
    signals_->set_handed_over(false);
    handed_over_ = false;
    tcsetattr(in_, TCSADRAIN, &raw_modes_);
    follow_size(false);
    // Asked before the modes are reset, which moves the cursor.
    const Answers answers = ask_terminal(!modes_.alt_screen.empty());
    write_all(modes_.from_child);
    // A full-screen child (a viewer) may have left the alternate screen on its way out. The
    // screen entered anew is blank; where the terminal cannot say, it is entered again only if
    // that keeps the child's output.
    const bool left_alt_screen = answers.alt_screen == std::optional(false);
    if (left_alt_screen || (!answers.alt_screen && caps_.alt_screen_kept))
        write_all(modes_.alt_screen);
    if (left_alt_screen) {
        renderer_.repaint();
        return;
    }
    if (answers.cursor_row && rows_ > ROWS) keep_output_above_prompt(*answers.cursor_row);
    renderer_.forget(screen());
}

// The terminal's answers to the cursor report and, if asked, whether the alternate screen is on
// (terminals that cannot tell skip that question); keys typed meanwhile go to the reader.
TerminalConsole::Answers TerminalConsole::ask_terminal(bool alt_screen) {
    constexpr int ANSWER_WAIT_MS = 500;
    constexpr std::string_view ALT_ANSWER = "\x1b[?1049;";
    write_all(std::string(alt_screen ? esc::ALT_SCREEN_REPORT : "") + esc::CURSOR_REPORT);
    Answers answers;
    std::string got;
    const auto deadline = Clock::now() + std::chrono::milliseconds(ANSWER_WAIT_MS);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{in_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[64];
        const ssize_t n = ::read(in_, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<std::size_t>(n));
        // ESC [ ? 1049 ; n $ y: 1 or 3 on, 2 or 4 off, 0 not known.
        if (const auto at = got.find(ALT_ANSWER); at != std::string::npos) {
            const auto end = got.find("$y", at);
            if (end == std::string::npos) continue;
            const std::string value =
                got.substr(at + ALT_ANSWER.size(), end - at - ALT_ANSWER.size());
            if (value == "1" || value == "3") answers.alt_screen = true;
            if (value == "2" || value == "4") answers.alt_screen = false;
            got.erase(at, end + 2 - at);
        }
        // ESC [ row ; column R, wherever keys typed meanwhile put it.
        static const std::regex cursor_report("\x1b\\[([0-9]{1,5});[0-9]{1,5}R");
        std::smatch report;
        if (!std::regex_search(got, report, cursor_report)) continue;
        answers.cursor_row = std::stoi(report[1].str());
        reader_.feed(report.prefix().str() + report.suffix().str(), Clock::now());
        return answers;
    }
    reader_.feed(got, Clock::now());
    return answers;
}

// On a terminal taller than the screen a program's output may run on below its last row,
// where the prompt drawn there would land in the middle of it: the lines are scrolled up until
// the cursor's line is the screen's last, as they scrolled on the PC's own screen.
void TerminalConsole::keep_output_above_prompt(int cursor_row) {
    if (cursor_row <= ROWS) return;
    write_all(esc::move_to(rows_, 1) +
              std::string(static_cast<std::size_t>(std::min(cursor_row, rows_) - ROWS), '\n'));
}

void TerminalConsole::invalidate() {
    renderer_.repaint();
}

void TerminalConsole::handle_events() {
    const TerminalSignals::Events events = signals_->take_events();
    if (!events.resized && !events.resumed) return;
    notice_escs_ = 0;
    const bool fitted = renderer_.fits();
    // Even at the size it had before, the terminal may have cut or moved what it showed while
    // it was smaller (several resizes come as one event), or while the program was stopped.
    follow_size(true);
    // Large enough again after the notice: the terminal is taken back as after a child.
    if (!fitted && renderer_.fits()) write_all(modes_.enter);
    present();
}

void TerminalConsole::read_bytes() {
    char buf[256];
    const ssize_t n = ::read(in_, buf, sizeof buf);
    if (n > 0) {
        reader_.feed(std::string_view(buf, static_cast<std::size_t>(n)), Clock::now());
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The terminal is gone: end as a hangup ends the program.
        raise(SIGHUP);
    }
}

// The Linux console sends CR for Ctrl-Enter too, but it can say which modifiers are held.
int TerminalConsole::with_console_modifiers(int key) const {
    if (!caps_.linux_console || key != key::ENTER) return key;
    char query = TIOCL_GETSHIFTSTATE;
    if (ioctl(in_, TIOCLINUX, &query) == 0 && (query & (1 << KG_CTRL))) return key::CTRL_ENTER;
    return key;
}

// How long poll() may sleep: until the lone-Esc wait ends or the blink phase changes.
int TerminalConsole::wait_ms(bool wait) const {
    if (!wait) return 0;
    const Clock::time_point now = Clock::now();
    milliseconds limit = milliseconds::max();
    if (const auto deadline = reader_.deadline())
        limit = std::chrono::duration_cast<milliseconds>(*deadline - now) + milliseconds(1);
    if (renderer_.shows_blinking())
        limit = std::min(limit, BLINK_PHASE - since_epoch(now) % BLINK_PHASE);
    if (limit == milliseconds::max()) return -1;
    return static_cast<int>(std::max<milliseconds::rep>(0, limit.count()));
}

KeyEvent TerminalConsole::device_key(bool wait) {
    // Keys typed while the notice stands would act on a screen nobody sees: they are dropped,
    // but Ctrl-C and Esc twice end the program there, as the notice says.
    auto next_key = [this]() -> KeyEvent {
        for (KeyEvent key; (key = reader_.take(Clock::now())).code;) {
            if (renderer_.fits()) return {with_console_modifiers(key.code), key.pasted};
            notice_escs_ = key.code == key::ESC ? notice_escs_ + 1 : 0;
            if (key.code == CTRL_C || notice_escs_ == 2) raise(SIGINT);
        }
        return {};
    };
    for (;;) {
        if (const KeyEvent key = next_key(); key.code) return key;
        pollfd fds[2] = {{in_, POLLIN, 0}, {signals_->event_fd(), POLLIN, 0}};
        const int ready = poll(fds, 2, wait_ms(wait));
        if (ready < 0 && errno != EINTR) raise(SIGHUP);
        if (ready > 0 && (fds[1].revents & POLLIN)) handle_events();
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) read_bytes();
        if (renderer_.shows_blinking()) present();
        if (!wait) return next_key();
    }
}

} // namespace pc
