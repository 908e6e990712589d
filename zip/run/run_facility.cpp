#include "zip/run/run_facility.h"

#include "dos/host_text.h"
#include "dos/shell/command_interpreter.h"
#include "dos/shell/command_redirect.h"

#include <algorithm>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace zip {

namespace {

constexpr std::uint8_t TELETYPE_COLOUR = 0x07;

// What a light run writes goes onto the PC screen at the cursor, the way DOS wrote to it,
// because the terminal itself belongs to the screen engine while the program stays resident.
class ScreenTeletype {
  public:
    explicit ScreenTeletype(pc::Console& console) : console_(console) {}

    // Shows whatever was written to fd since the last call.
    void drain(int fd) {
        char buf[4096];
        ssize_t n;
        std::string bytes;
        while ((n = ::pread(fd, buf, sizeof buf, shown_)) > 0) {
            bytes.append(buf, static_cast<std::size_t>(n));
            shown_ += n;
        }
        if (bytes.empty()) return;
        // Control characters steer the cursor; the text between them is host text.
        std::size_t start = 0;
        for (std::size_t i = 0; i <= bytes.size(); ++i) {
            if (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x20) continue;
            for (char c : dos::cp437_lossy(std::string_view(bytes).substr(start, i - start)))
                show(static_cast<unsigned char>(c));
            if (i < bytes.size()) control(bytes[i]);
            start = i + 1;
        }
        console_.present();
    }

  private:
    void show(unsigned char c) {
        pc::Cursor& cur = console_.screen().cursor();
        if (cur.col > pc::COLS) {
            cur.col = 1;
            line_feed();
        }
        console_.screen().put(cur.row, cur.col++, pc::Cell{c, TELETYPE_COLOUR});
    }

    void control(char c) {
        pc::Cursor& cur = console_.screen().cursor();
        switch (c) {
        case '\r':
            cur.col = 1;
            break;
        case '\n':
            line_feed();
            break;
        case '\b':
            if (cur.col > 1) --cur.col;
            break;
        case '\t':
            cur.col = std::min(pc::COLS, (cur.col - 1) / 8 * 8 + 9);
            break;
        case '\a':
            console_.beep();
            break;
        default:
            break;
        }
    }

    void line_feed() {
        pc::TextScreen& screen = console_.screen();
        if (screen.cursor().row < pc::ROWS) {
            ++screen.cursor().row;
            return;
        }
        for (int row = 1; row < pc::ROWS; ++row)
            for (int col = 1; col <= pc::COLS; ++col)
                screen.put(row, col, screen.get(row + 1, col));
        for (int col = 1; col <= pc::COLS; ++col)
            screen.put(pc::ROWS, col, pc::Cell{' ', TELETYPE_COLOUR});
    }

    pc::Console& console_;
    off_t shown_ = 0;
};

} // namespace

namespace {

// The terminal is the program's while the interpreter runs it.
template <typename Run> void handed_over(frame::Program& p, Run run) {
    p.console.present();
    p.console.hand_over();
    dos::CommandInterpreter interpreter(p.fs);
    p.RUN_STATUS = run(interpreter);
    p.console.take_back();
}

} // namespace

void FULL_RUN(frame::Program& p, std::string_view command) {
    handed_over(p, [&](dos::CommandInterpreter& i) { return i.run(command); });
}

void FULL_RUN_FROM_PATH(frame::Program& p, std::string_view program, std::string_view tail) {
    handed_over(p, [&](dos::CommandInterpreter& i) { return i.run_from_path(program, tail); });
}

void FULL_RUNS(frame::Program& p, const std::function<std::optional<std::string>()>& next,
               const std::vector<std::pair<std::string, std::string>>& environment) {
    handed_over(p, [&](dos::CommandInterpreter& i) {
        for (const auto& [name, value] : environment) i.environment().set(name, value);
        int status = p.RUN_STATUS;
        while (const auto command = next()) {
            const std::string_view line(*command);
            const std::size_t start = std::min(line.find_first_not_of(' '), line.size());
            const std::size_t end = std::min(line.find(' ', start), line.size());
            status = p.RUN_STATUS =
                i.run_from_path(line.substr(start, end - start), line.substr(end));
        }
        return status;
    });
}

void LIGHT_RUN(frame::Program& p, std::string_view command) {
    const int output = dos::pipe_file();
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (output < 0 || input < 0) {
        if (output >= 0) ::close(output);
        if (input >= 0) ::close(input);
        return;
    }
    ScreenTeletype teletype(p.console);
    // CLS clears the cells and sends them all: after a full run the terminal shows the
    // program's output, which only a whole new screen covers.
    const auto clear_screen = [&] {
        teletype.drain(output);
        pc::TextScreen& screen = p.console.screen();
        screen.clear(pc::Cell{' ', TELETYPE_COLOUR});
        screen.cursor().row = 1;
        screen.cursor().col = 1;
        p.console.invalidate();
        p.console.present();
    };
    dos::CommandInterpreter interpreter(p.fs, {input, output, output}, clear_screen);
    p.RUN_STATUS = interpreter.run(command);
    teletype.drain(output);
    ::close(output);
    ::close(input);
}

} // namespace zip
