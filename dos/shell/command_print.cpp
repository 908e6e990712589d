// PRINT: files into the print spooler's queue, "/T" empties it; the spooler's set-up switches
// (/D:PRN /Q:20 ...) are taken and need nothing here.
#include "dos/host_text.h"
#include "dos/print/print_spooler.h"
#include "dos/shell/command_handlers.h"
#include "dos/shell/command_parse.h"

#include <string>
#include <vector>

namespace dos::builtin {

namespace {

// The files a name or pattern stands for, as DOS paths.
std::vector<std::string> files_of(FileSystem& fs, const std::string& spec) {
    const std::size_t dir = spec.find_last_of("\\:");
    // The records' names are joined to the directory part of the spec, so that part is kept with
    // its separator: "C:\DOC\*.TXT" gives "C:\DOC\", and a plain "*.TXT" gives an empty prefix.
    const std::string prefix = dir == std::string::npos ? "" : spec.substr(0, dir + 1);
    std::vector<std::string> out;
    FindRecord rec;
    for (int e = fs.find_first(rec, spec, 0); e == err::NONE; e = fs.find_next(rec)) {
        std::string name(rec.name());
        while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.pop_back();
        out.push_back(fs.absolute(prefix + name));
    }
    return out;
}

} // namespace

int PRINT(CommandContext& ctx, std::string_view tail) {
    PrintSpooler& spooler = print_spooler();
    FileSystem& fs = ctx.fs;
    int status = 0;
    bool first = true;
    for (const std::string& word : split_words(tail)) {
        // Words are handled from left to right, so a "/T" cancels what earlier words submitted,
        // while files named after it are still queued.
        if (word.front() == '/') {
            if (upper_437(word) == "/T") {
                spooler.cancel_all();
                ctx.say("PRINT queue is empty");
            }
            continue;
        }
        const std::vector<std::string> files = files_of(fs, word);
        if (files.empty()) {
            ctx.say("File not found - " + upper_437(word));
            // A name without a match only sets the status; the remaining words are still tried. A
            // file that has no host path or that the spooler refuses ends the command at once
            // instead.
            status = 1;
        }
        for (const std::string& file : files) {
            const auto host = fs.host_path(file);
            if (!host || spooler.submit(*host) != err::NONE) {
                ctx.say("Errors on list device indicate that it");
                ctx.say("may be off-line. Please check it.");
                return 1;
            }
            ctx.say("    " + file + (first ? " is currently being printed" : " is in queue"));
            first = false;
        }
    }
    return status;
}

} // namespace dos::builtin
