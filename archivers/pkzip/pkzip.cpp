#include "archivers/pkzip/pkzip.h"

#include "archivers/common/archive_name.h"
#include "archivers/common/dos_program.h"
#include "archivers/common/notes.h"
#include "archivers/common/texts.h"

#include <cstdio>

namespace pkzip {

using archivers::CommandTail;
using archivers::find_switch;

const archivers::SwitchGrammar& grammar() {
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

int run(const std::string& tail, dos::FileSystem& fs) {
    auto opened = archivers::open_command({"PKZIP", archivers::PKZIP_HELP}, tail, grammar());
    if (const int* answered = std::get_if<int>(&opened)) return *answered;
    const CommandTail& t = std::get<CommandTail>(opened);
    note_unavailable(t);
    const std::string archive_name = archivers::with_zip_extension(t.words.front());
    const bool reading = has(t, 'v') || has(t, 'd');
    const auto archive = archivers::archive_host_path(fs, t.words.front(), reading);
    if (!archive) {
        std::printf("PKZIP: %s %s\n", reading ? "cannot find" : "cannot make",
                    archive_name.c_str());
        return archivers::MISSING_FILE;
    }
    if (has(t, 'v')) return view(t, archive_name, *archive);
    if (has(t, 'd')) return delete_members(t, fs, *archive);
    return add_files(t, fs, *archive);
}

} // namespace pkzip
