#include "zip/zip_menu.h"

#include "frame/state/the_end.h"
#include "pc/key_codes.h"
#include "zip/menu/option_menu.h"
#include "zip/menu/zip_menu_lines.h"
#include "zip/zip_menu_screen.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace zip {

namespace {

// PKZIP adds .ZIP to an archive name without it; DOS compares names without case.
std::string archive_name(std::string_view name) {
    constexpr std::string_view EXT = ".ZIP";
    const bool has_ext =
        name.size() >= EXT.size() &&
        std::equal(EXT.begin(), EXT.end(), name.end() - EXT.size(),
                   [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); });
    return has_ext ? std::string(name) : std::string(name) + std::string(EXT);
}

// The list files the browser and the lister wrote for PKZIP are spent once the archive is
// there; without it they stay for another try.
void archive_test(frame::Program& p) {
    if (p.fs.exists(archive_name(p.opt.ZIP_NAME.clip()))) frame::THEEND(p);
}

void toggle_authenticity(frame::Program& p, const OptionMenu&) {
    p.AUTH_SWITCH() = p.AUTH_SWITCH().blank() ? " -!" : "";
}

constexpr std::array<MenuKey, 5> MENU_KEYS{{
    {pc::key::F2, CLEAR_MENU},
    {'!', toggle_authenticity},
    {pc::key::F3, PICK_FILES},
    {pc::key::F10, RUN_COMMAND},
    {pc::key::CTRL_ENTER, RUN_COMMAND},
}};

} // namespace

void ZIP_MENU(frame::Program& p) {
    OPTION_MENU(p, {Side::Zip, "PKZIP", ZIP_LINES, MENU_KEYS, archive_test}, zip_menu_screen(p));
}

} // namespace zip
