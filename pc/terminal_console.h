// The PC screen and keyboard on the terminal of standard input and output, over termios and
// the terminal's terminfo strings: raw mode on the alternate screen, the keyboard modes that
// tell Ctrl-Enter from Enter, and the terminal restored however the program ends.
#pragma once

#include "pc/console.h"
#include "pc/key_reader.h"
#include "pc/renderer.h"
#include "pc/terminal_caps.h"
#include "pc/terminal_modes.h"
#include "pc/terminal_signals.h"

#include <memory>
#include <optional>
#include <string_view>
#include <termios.h>

namespace pc {

class TerminalConsole : public Console {
  public:
    // Takes over the terminal; throws std::runtime_error, with one line saying why, when
    // standard input or output is no terminal or the terminal cannot move the cursor.
    explicit TerminalConsole(const TerminalCaps& caps);
    // With the capabilities found in the environment.
    TerminalConsole();
    ~TerminalConsole() override;
    TerminalConsole(const TerminalConsole&) = delete;
    TerminalConsole& operator=(const TerminalConsole&) = delete;

    void present() override;
    void beep() override;
    void hand_over() override;
    void take_back() override;
    void invalidate() override;

  protected:
    KeyEvent device_key(bool wait) override;

  private:
    void write_all(std::string_view bytes);
    // Takes the terminal's size; repaint sends everything even when it did not change.
    void follow_size(bool repaint);
    void handle_events();
    void read_bytes();
    struct Answers {
        std::optional<int> cursor_row;
        std::optional<bool> alt_screen;
    };
    Answers ask_terminal(bool alt_screen);
    void keep_output_above_prompt(int cursor_row);
    int with_console_modifiers(int key) const;
    int wait_ms(bool wait) const;

    int in_ = 0;
    int out_ = 1;
    TerminalCaps caps_;
    TerminalModes modes_;
    termios shell_modes_{};
    termios raw_modes_{};
    Renderer renderer_;
    KeyReader reader_;
    std::unique_ptr<TerminalSignals> signals_;
    int rows_ = 0;
    int cols_ = 0;
    bool handed_over_ = false;
    int notice_escs_ = 0; // Esc keys in a row while the size notice stands
};

} // namespace pc
