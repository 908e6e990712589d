/*
 * Parses a PKZIP command tail and sends it to the part that views, deletes or adds. run first lets
 * open_command answer or parse the tail, prints notes for switches that work differently here,
 * then finds the archive's host path and picks one part, whose exit code it passes on. gather,
 * temp_dir and keeps_date are shared readings of the tail that the parts call for themselves.
 */
#include "archivers/pkzip/pkzip.h"

#include "archivers/common/archive_name.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/file_specs.h"
#include "archivers/common/notes.h"
#include "archivers/common/texts.h"

#include <cstdio>

namespace pkzip {

using archivers::CommandTail;
using archivers::find_switch;

const archivers::SwitchGrammar& grammar() {
    // The text lists the modifier letters a switch may carry; true marks the ones followed by free
    // text, such as the path of -b, the password of -s and the date of -t. The "-" of -k, -o and
    // -q lets -k- be told from a bare -k.
    static const archivers::SwitchGrammar g = {
        {'^', {}},
        {'!', {}},
        {'a', {}},
        {'b', {"", true}},
        {'c', {}},
        {'C', {}},
        {'d', {}},
        {'e', {"xisab"}},
        {'f', {}},
        {'h', {}},
        {'i', {}},
        {'j', {"hsr"}},
        {'J', {"hsr"}},
        {'k', {"-"}},
        {'l', {}},
        {'m', {"uf"}},
        {'o', {"-"}},
        {'p', {}},
        {'P', {}},
        {'q', {"-"}},
        {'r', {}},
        {'s', {"", true}},
        {'t', {"", true}},
        {'u', {}},
        {'v', {"btonepsdrc"}},
        {'w', {"hs"}},
        {'W', {"hs"}},
        {'x', {"", true}},
        {'z', {}},
        {'$', {"", true}},
    };
    return g;
}

namespace {

// Switches accepted for what they meant to DOS, with what happens instead.
struct Unavailable {
    char letter;
    const char* text;
};
// A row here only prints a note and does not switch anything off: -i still makes add_files update
// as -u does.
constexpr Unavailable UNAVAILABLE[] = {
    {'!', "authenticity verification is not available; the archive is not signed"},
    {'$', "volume labels are not stored"},
    {'j', "file attributes are stored as the files have them"},
    {'J', "file attributes are stored as the files have them"},
    {'q', "ANSI comments are shown as plain text"},
    {'i', "there is no archive bit here: files new or newer than the archive's copies are added"},
};

void note_unavailable(const CommandTail& t) {
    for (const Unavailable& u : UNAVAILABLE)
        if (find_switch(t, u.letter)) archivers::note(u.text);
}

bool has(const CommandTail& t, char letter) {
    return find_switch(t, letter).has_value();
}

} // namespace

// Words and "@list" files, expanded into specs; false when a list file cannot be read.
bool gather(dos::FileSystem& fs, const std::vector<std::string>& words, std::size_t from,
            std::vector<std::string>& out) {
    for (std::size_t i = from; i < words.size(); ++i) {
        if (!words[i].starts_with("@")) {
            out.push_back(words[i]);
            continue;
        }
        const auto list = archivers::read_list_file(fs, words[i].substr(1));
        if (!list) {
            std::printf("PKZIP: cannot read the list file %s\n", words[i].c_str() + 1);
            return false;
        }
        // The lines of a list are added without another look: one that starts with @ is a spec
        // here, not a further list.
        out.insert(out.end(), list->begin(), list->end());
    }
    return true;
}

bool keeps_date(const CommandTail& t) {
    return find_switch(t, 'k') == std::string();
}

std::optional<std::string> temp_dir(const CommandTail& t, dos::FileSystem& fs) {
    const auto b = find_switch(t, 'b');
    // The empty string means no -b was given, which is no failure; only nullopt stops the caller.
    if (!b) return std::string();
    const auto host = fs.host_path(b->empty() ? "." : *b);
    if (!host) std::printf("PKZIP: cannot find the path %s\n", b->c_str());
    return host;
}

int run(const std::string& tail, dos::FileSystem& fs) {
    auto opened = archivers::open_command(
        {"PKZIP", archivers::PKZIP_HELP, archivers::BAD_PARAMETERS}, tail, grammar());
    if (const int* answered = std::get_if<int>(&opened)) return *answered;
    const CommandTail& t = std::get<CommandTail>(opened);
    note_unavailable(t);
    const std::string archive_name = archivers::with_zip_extension(t.words.front());
    // Viewing and deleting need an archive that is there, while adding may make one. -v is tested
    // before -d below, so with both nothing is deleted.
    const bool reading = has(t, 'v') || has(t, 'd');
    const auto archive = archivers::archive_host_path(fs, t.words.front(), reading);
    if (!archive) {
        std::printf("PKZIP: %s %s\n", reading ? "cannot find" : "cannot make",
                    archive_name.c_str());
        return archivers::MISSING_FILE;
    }
    if (has(t, 'v')) return view(t, fs, archive_name, *archive);
    if (has(t, 'd')) return delete_members(t, fs, *archive);
    return add_files(t, fs, *archive);
}

} // namespace pkzip
