#include "pc/terminal_console.h"

#include "pc/key_codes.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <pty.h>
#include <string>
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

struct PtyRun {
    std::string output;
    int found = 0;
};

// Runs the program on a pseudo-terminal, typing a lone Esc and then kitty's Ctrl-Enter.
PtyRun run_on_pty() {
    int master = -1, slave = -1;
    winsize ws{25, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(master);
        dup2(slave, 0);
        dup2(slave, 1);
        _exit(program_on_terminal());
    }
    close(slave);
    PtyRun run;
    const auto read_for = [&](auto time) {
        const auto until = std::chrono::steady_clock::now() + time;
        char buf[4096];
        while (std::chrono::steady_clock::now() < until) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 10) <= 0) continue;
            const ssize_t n = ::read(master, buf, sizeof buf);
            if (n <= 0) return;
            run.output.append(buf, static_cast<std::size_t>(n));
        }
    };
    read_for(300ms);
    [[maybe_unused]] ssize_t n = ::write(master, "\x1b", 1);
    read_for(150ms);
    n = ::write(master, "\x1b[13;5u", 7);
    read_for(500ms);
    int status = 0;
    waitpid(pid, &status, 0);
    close(master);
    run.found = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(TerminalConsole, KeysModesAndHandOverOnARealTerminal) {
    const PtyRun run = run_on_pty();
    EXPECT_TRUE(run.found & LONE_ESC) << run.found;
    EXPECT_TRUE(run.found & CTRL_ENTER_KEY) << run.found;
    EXPECT_TRUE(run.found & CHILD_GOT_SHELL_MODES) << run.found;
    EXPECT_TRUE(run.found & RAW_AGAIN) << run.found;

    const std::string& out = run.output;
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
