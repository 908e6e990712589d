/*
 * Runs the commands that need no program file. match_builtin turns a command word into a handler
 * and the tail it is to see; the interpreter then calls that handler with a CommandContext,
 * through which it reaches the file system, the environment, the echo flag and its output. The
 * handlers here report trouble on standard output with say and return 1, or 0 when they succeed.
 */
#include "dos/shell/command_builtins.h"

#include "dos/host_text.h"
#include "dos/shell/command_handlers.h"

#include <array>
#include <cctype>

namespace dos {

namespace {

constexpr std::string_view CLEAR_SEQUENCE = "\x1b[H\x1b[2J";

bool is_drive_word(std::string_view w) {
    return w.size() == 2 && w[1] == ':' && std::isalpha(static_cast<unsigned char>(w[0]));
}

int CLS(CommandContext& ctx, std::string_view) {
    // With output going to a file or pipe, or no callback to call, the escape sequence is written
    // as plain bytes instead.
    if (ctx.clear_screen && !ctx.output_redirected)
        ctx.clear_screen();
    else
        ctx.write(CLEAR_SEQUENCE);
    return 0;
}

// A path on another drive changes that drive's directory, never the current drive.
int CD(CommandContext& ctx, std::string_view tail) {
    const std::vector<std::string> words = split_words(tail);
    FileSystem& fs = ctx.fs;
    if (words.empty()) {
        ctx.say(fs.current_dir());
        return 0;
    }
    if (words.size() > 1) {
        ctx.say("Too many parameters - " + words[1]);
        return 1;
    }
    const std::string& dir = words[0];
    // "CD D:" shows the directory of D and changes nothing.
    if (is_drive_word(dir)) {
        const char drive = upper_437(dir[0]);
        if (!fs.drives().contains(drive)) {
            ctx.say("Invalid drive");
            return 1;
        }
        ctx.say(fs.current_dir_of(drive));
        return 0;
    }
    const char current = fs.current_drive();
    fs.change_dir(dir);
    // The error is read before the drive is put back, since change_drive sets the code too.
    const int error = fs.error();
    if (fs.current_drive() != current) fs.change_drive(current);
    if (error == err::NONE) return 0;
    ctx.say(error == err::INVALID_DRIVE ? "Invalid drive" : "Invalid directory");
    return 1;
}

// "ECHO" alone shows the state, "ECHO ON|OFF" sets it, "ECHO." gives an empty line;
// the one character after the name is a separator, the rest is shown as it stands.
int ECHO(CommandContext& ctx, std::string_view tail) {
    // For "ECHO.ON" the tail is ".ON": the dot makes ON plain text to show instead of a setting.
    const std::string_view text = tail.empty() ? tail : tail.substr(1);
    const std::string word = upper_437(trim_blanks(text));
    const bool dot = !tail.empty() && tail[0] == '.';
    if (!dot && word.empty()) {
        ctx.say(ctx.echo ? "ECHO is on" : "ECHO is off");
    } else if (!dot && (word == "ON" || word == "OFF")) {
        ctx.echo = word == "ON";
    } else {
        ctx.say(text);
    }
    return 0;
}

int SET(CommandContext& ctx, std::string_view tail) {
    const std::string_view arg = trim_blanks(tail);
    if (arg.empty()) {
        for (const auto& [name, value] : ctx.env.entries()) ctx.write(name + "=" + value + "\r\n");
        return 0;
    }
    const std::size_t eq = arg.find('=');
    if (eq == std::string_view::npos || eq == 0) {
        ctx.say("Syntax error");
        return 1;
    }
    // Split at the first "=", so "SET a=b=c" stores b=c under A, and "SET A=" removes A because
    // the value is empty.
    ctx.env.set(upper_437(arg.substr(0, eq)), arg.substr(eq + 1));
    return 0;
}

int TYPE(CommandContext& ctx, std::string_view tail) {
    const std::vector<std::string> words = split_words(tail);
    if (words.empty()) {
        ctx.say("Required parameter missing");
        return 1;
    }
    const auto entry = ctx.fs.stat(words[0]);
    // A directory yields no bytes and is reported like a missing file.
    const auto bytes =
        entry && !(entry->attr & attr::DIRECTORY) ? ctx.fs.read_file(words[0]) : std::nullopt;
    if (!bytes) {
        ctx.say("File not found - " + words[0]);
        return 1;
    }
    // A text file ends at its end-of-file mark.
    ctx.write(std::string_view(*bytes).substr(0, bytes->find('\x1A')));
    return 0;
}

int VER(CommandContext& ctx, std::string_view) {
    ctx.say("");
    ctx.say("QIXER DOS Version 5.00");
    ctx.say("");
    return 0;
}

int REM(CommandContext&, std::string_view) {
    return 0;
}

struct Builtin {
    std::string_view name;
    BuiltinHandler run;
};

constexpr std::array<Builtin, 10> BUILTINS{{
    {"CD", CD},
    {"CHDIR", CD},
    {"CLS", CLS},
    {"DIR", builtin::DIR},
    {"ECHO", ECHO},
    {"PRINT", builtin::PRINT},
    {"REM", REM},
    {"SET", SET},
    {"TYPE", TYPE},
    {"VER", VER},
}};

BuiltinHandler find_builtin(std::string_view name) {
    const std::string upper = upper_437(name);
    for (const Builtin& b : BUILTINS)
        if (b.name == upper) return b.run;
    return nullptr;
}

} // namespace

std::optional<BuiltinCall> match_builtin(const CommandWord& word) {
    if (const BuiltinHandler run = find_builtin(word.name)) return BuiltinCall{run, word.tail};
    // The whole name is tried first; failing that it is cut at the first dot or backslash.
    // "CD..\X" is cut at 2, which finds CD and passes "..\X" with the original tail after it. A
    // name starting with either character has nothing in front to look up.
    const std::size_t stop = word.name.find_first_of(".\\");
    if (stop == std::string::npos || stop == 0) return std::nullopt;
    if (const BuiltinHandler run = find_builtin(std::string_view(word.name).substr(0, stop)))
        return BuiltinCall{run, word.name.substr(stop) + word.tail};
    return std::nullopt;
}

} // namespace dos
