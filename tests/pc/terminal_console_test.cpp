#include "pc/terminal_console.h"

#include "pc/key_codes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// What the program in the child found, one bit each.
enum Finding {
    LONE_ESC = 1,
    CTRL_ENTER_KEY = 2,
    CHILD_GOT_SHELL_MODES = 4,
    RAW_AGAIN = 8,
};

int program_on_terminal() {
    pc::TerminalCaps caps;
    caps.palette = pc::Palette::TRUECOLOR;
    pc::TerminalConsole con(caps);
    con.screen().write(1, 1, "HELLO", 0x1F);
    int found = 0;
    if (con.wait_key() == pc::key::ESC) found |= LONE_ESC;
    if (con.wait_key() == pc::key::CTRL_ENTER) found |= CTRL_ENTER_KEY;
    con.hand_over();
    termios t{};
    tcgetattr(0, &t);
    if ((t.c_lflag & (ECHO | ICANON)) == (ECHO | ICANON)) found |= CHILD_GOT_SHELL_MODES;
    con.take_back();
    tcgetattr(0, &t);
    if ((t.c_lflag & (ECHO | ICANON)) == 0) found |= RAW_AGAIN;
    con.screen().write(25, 1, "PROMPT", 0x07);
    con.present();
    return found;
}

// A program running in a child process on a pseudo-terminal of 80x25.
class PtyChild {
  public:
    explicit PtyChild(int (*program)()) {
        int slave = -1;
        winsize ws{25, 80, 0, 0};
        if (openpty(&master_, &slave, nullptr, nullptr, &ws) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(master_);
            dup2(slave, 0);
            dup2(slave, 1);
            _exit(program());
        }
        close(slave);
    }
    ~PtyChild() {
        if (master_ >= 0) close(master_);
    }

    // Collects what the program sends for a while.
    void read_for(std::chrono::milliseconds time) {
        const auto until = std::chrono::steady_clock::now() + time;
        char buf[4096];
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) return;
            output_.append(buf, static_cast<std::size_t>(n));
        }
    }
    // Reads until text has come from offset on, or the time is up; whether it came.
    bool read_until(std::string_view text, std::size_t offset = 0,
                    std::chrono::milliseconds time = 3000ms) {
        const auto until = std::chrono::steady_clock::now() + time;
        while (output_.find(text, offset) == std::string::npos &&
               std::chrono::steady_clock::now() < until)
            read_for(20ms);
        return output_.find(text, offset) != std::string::npos;
    }
    void type(std::string_view bytes) {
        [[maybe_unused]] const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    }
    // The program's exit code, -1 when it did not exit.
    int finish() {
        const int status = wait_status();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // How the program ended, as waitpid gives it.
    int wait_status() {
        read_for(500ms);
        int status = 0;
        waitpid(pid_, &status, 0);
        return status;
    }
    // Gives the terminal another size and tells the program, as a terminal does.
    void resize(unsigned short rows, unsigned short cols) {
        const winsize ws{rows, cols, 0, 0};
        ioctl(master_, TIOCSWINSZ, &ws);
        kill(pid_, SIGWINCH);
    }
    pid_t pid() const { return pid_; }
    const std::string& output() const { return output_; }

  private:
    int master_ = -1;
    pid_t pid_ = -1;
    std::string output_;
};

// Types a lone Esc and then kitty's Ctrl-Enter.
TEST(TerminalConsole, KeysModesAndHandOverOnARealTerminal) {
    PtyChild run(program_on_terminal);
    run.read_until("HELLO");
    run.type("\x1b");
    run.read_for(150ms);
    run.type("\x1b[13;5u");
    const int found = run.finish();
    EXPECT_TRUE(found & LONE_ESC) << found;
    EXPECT_TRUE(found & CTRL_ENTER_KEY) << found;
    EXPECT_TRUE(found & CHILD_GOT_SHELL_MODES) << found;
    EXPECT_TRUE(found & RAW_AGAIN) << found;

    const std::string& out = run.output();
    const pc::TerminalModes modes = pc::terminal_modes(pc::TerminalCaps{});
    const auto entered = out.find(modes.enter);
    const auto hello = out.find("\x1b[38;2;255;255;255;48;2;0;0;170mHELLO");
    const auto to_child = out.find(modes.to_child);
    const auto from_child = out.find(modes.from_child, to_child);
    const auto prompt = out.find("PROMPT", from_child);
    const auto left = out.rfind(modes.leave);
    ASSERT_NE(entered, std::string::npos);
    ASSERT_NE(hello, std::string::npos);
    ASSERT_NE(to_child, std::string::npos);
    ASSERT_NE(from_child, std::string::npos);
    ASSERT_NE(prompt, std::string::npos);
    ASSERT_NE(left, std::string::npos);
    EXPECT_TRUE(entered < hello && hello < to_child && prompt < left);
    // after the child only the prompt is sent: the child's output around it stays
    const std::string after_child = out.substr(from_child, left - from_child);
    EXPECT_EQ(after_child,
              modes.from_child + "\x1b[25;1H\x1b[38;2;170;170;170;48;2;0;0;0mPROMPT\x1b[?25l");
}

} // namespace

namespace {

int program_waiting_for_q() {
    pc::TerminalCaps caps;
    caps.palette = pc::Palette::TRUECOLOR;
    pc::TerminalConsole con(caps);
    con.screen().write(1, 1, "HELLO", 0x1F);
    return con.wait_key() == 'q' ? 0 : 1;
}

// Resizes that end at the size the terminal had (or come too fast to be seen one by one) still
// leave it showing what it kept of the smaller screen: every SIGWINCH repaints everything.
TEST(TerminalConsole, EveryResizeSignalRepaintsEverything) {
    PtyChild run(program_waiting_for_q);
    ASSERT_TRUE(run.read_until("HELLO"));
    run.read_for(50ms);
    const std::size_t first_frame = run.output().size();
    kill(run.pid(), SIGWINCH);
    EXPECT_TRUE(run.read_until("HELLO", first_frame));
    run.type("q");
    EXPECT_EQ(run.finish(), 0);
    EXPECT_NE(run.output().find("\x1b[2J", first_frame), std::string::npos);
}

// Keys typed while the terminal is too small to show the screen are dropped: nothing unseen
// is chosen or run. The first key after it fits again is the first the program gets.
TEST(TerminalConsole, KeysTypedUnderTheSizeNoticeAreDropped) {
    PtyChild run(program_waiting_for_q);
    ASSERT_TRUE(run.read_until("HELLO"));
    run.resize(10, 40);
    ASSERT_TRUE(run.read_until("needs 80x25, now 40x10"));
    run.type("x\r\x1b[A");
    run.read_for(100ms);
    const std::size_t small = run.output().size();
    run.resize(25, 80);
    ASSERT_TRUE(run.read_until("HELLO", small));
    run.type("q");
    EXPECT_EQ(run.finish(), 0);
}

// Under the notice Ctrl-C, or Esc twice, ends the program as Ctrl-C ends any: by SIGINT, with
// the terminal given back.
TEST(TerminalConsole, CtrlCOrEscTwiceUnderTheSizeNoticeEndTheProgram) {
    for (const char* keys : {"x\x03", "\x1b\x1b"}) {
        PtyChild run(program_waiting_for_q);
        ASSERT_TRUE(run.read_until("HELLO"));
        run.resize(10, 40);
        ASSERT_TRUE(run.read_until("needs 80x25, now 40x10; Ctrl-C quits"));
        run.type(keys);
        const int status = run.wait_status();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT)
            << testing::PrintToString(keys) << " " << status;
        EXPECT_TRUE(run.output().ends_with(pc::terminal_modes(pc::TerminalCaps{}).leave));
    }
}

int run_a_child(bool alt_screen_kept) {
    pc::TerminalCaps caps;
    caps.palette = pc::Palette::TRUECOLOR;
    caps.alt_screen_kept = alt_screen_kept;
    pc::TerminalConsole con(caps);
    con.screen().write(1, 1, "HELLO", 0x1F);
    con.present();
    con.hand_over();
    con.take_back();
    con.screen().write(25, 1, "PROMPT", 0x07);
    return con.wait_key() == 'q' ? 0 : 1;
}

// Taking the terminal back, the program asks whether the alternate screen is still on: where a
// viewer left it, the program goes back to it and draws the whole screen there; where it is on,
// the child's output stays and only new cells are sent. A terminal that cannot say is sent into
// it again only where that keeps what it shows (tmux).
TEST(TerminalConsole, TakingBackReturnsToTheAlternateScreenWhereTheChildLeftIt) {
    const pc::TerminalModes modes = pc::terminal_modes(pc::TerminalCaps{});
    const struct {
        const char* answer;
        bool kept;
        bool entered, repainted;
    } rows[] = {
        {"\x1b[?1049;2$y\x1b[5;1R", false, true, true},
        {"\x1b[?1049;1$y\x1b[5;1R", true, false, false},
        {"\x1b[5;1R", true, true, false},
        {"\x1b[5;1R", false, false, false},
    };
    for (const auto& r : rows) {
        PtyChild run(r.kept ? +[] { return run_a_child(true); }
                            : +[] { return run_a_child(false); });
        ASSERT_TRUE(run.read_until("\x1b[?1049$p\x1b[6n"));
        const std::size_t asked = run.output().find("\x1b[6n") + 4;
        run.type(r.answer);
        ASSERT_TRUE(run.read_until("PROMPT", asked));
        run.type("q");
        EXPECT_EQ(run.finish(), 0);
        const std::string after = run.output().substr(asked);
        const auto what = testing::PrintToString(r.answer) + (r.kept ? " kept" : "");
        EXPECT_EQ(after.find(modes.alt_screen) != std::string::npos, r.entered) << what;
        EXPECT_EQ(after.find("HELLO") != std::string::npos, r.repainted) << what;
    }
}

// A terminal that cannot move the cursor is refused before anything is sent, with one line
// that says why.
TEST(TerminalConsole, ATerminalThatCannotMoveTheCursorIsRefused) {
    const auto env = [](const char* term) {
        return [term](const char* name) -> const char* {
            return std::string_view(name) == "TERM" ? term : nullptr;
        };
    };
    const struct {
        const char* term;
        const char* says;
    } rows[] = {{"dumb", "TERM=dumb cannot move the cursor"},
                {"no-such-terminal", "TERM=no-such-terminal has no terminfo entry"},
                {nullptr, "TERM is not set"}};
    for (const auto& r : rows) {
        try {
            pc::TerminalConsole con(pc::detect_caps(env(r.term)));
            ADD_FAILURE() << "taken: " << (r.term ? r.term : "unset");
        } catch (const std::runtime_error& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(r.says), std::string::npos) << what;
            EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        }
    }
}

int program_resized_small_and_back() {
    pc::TerminalCaps caps;
    caps.palette = pc::Palette::TRUECOLOR;
    pc::TerminalConsole con(caps);
    con.screen().write(1, 1, "HELLO", 0x1F);
    return con.wait_key() == 'q' ? 0 : 1;
}

// When a terminal too small for the screen is large enough again, the program takes it back as
// after a child: its modes, the alternate screen first, are set again before the repaint.
TEST(TerminalConsole, ALargeEnoughTerminalAgainGetsTheModesAgain) {
    const pc::TerminalModes modes = pc::terminal_modes(pc::TerminalCaps{});
    PtyChild run(program_resized_small_and_back);
    ASSERT_TRUE(run.read_until("HELLO"));
    run.resize(20, 70);
    ASSERT_TRUE(run.read_until("needs 80x25"));
    const std::size_t small = run.output().size();
    run.resize(25, 80);
    ASSERT_TRUE(run.read_until("HELLO", small));
    run.type("q");
    EXPECT_EQ(run.finish(), 0);
    const std::string after = run.output().substr(small);
    const auto entered = after.find(modes.enter);
    ASSERT_NE(entered, std::string::npos);
    EXPECT_LT(entered, after.find("HELLO"));
}

int program_with_cursor(bool show_cursor) {
    pc::TerminalCaps caps;
    pc::TerminalConsole con(caps);
    con.screen().write(1, 1, "HELLO", 0x1F);
    con.screen().cursor() = {1, 1, show_cursor, false};
    return con.wait_key() == 'q' ? 0 : 1;
}

// The cursor's shape is the user's: reset on the way out (with the terminal's own reset) only
// when the program has changed it.
TEST(TerminalConsole, TheCursorShapeIsResetOnlyWhenTheProgramChangedIt) {
    const pc::TerminalCaps caps;
    const pc::TerminalModes modes = pc::terminal_modes(caps);
    for (const bool shown : {true, false}) {
        PtyChild run(shown ? +[] { return program_with_cursor(true); }
                           : +[] { return program_with_cursor(false); });
        ASSERT_TRUE(run.read_until("HELLO"));
        run.type("q");
        EXPECT_EQ(run.finish(), 0);
        const std::string& out = run.output();
        EXPECT_EQ(out.find(caps.underline_cursor) != std::string::npos, shown);
        EXPECT_EQ(out.ends_with(caps.cursor_reset + modes.leave), shown);
        EXPECT_TRUE(out.ends_with(modes.leave));
        EXPECT_EQ(out.find("\x1b[0 q"), std::string::npos);
    }
}

} // namespace
