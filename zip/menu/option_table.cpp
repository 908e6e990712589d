#include "zip/menu/option_table.h"

#include "frame/ui/paint_text.h"
#include "frame/ui/screen_def.h"

#include <string>

namespace zip {

namespace {

// What tells the two menus apart when they work the one table.
struct SideRules {
    int entries;
    std::uint8_t password_entry;
    std::uint8_t mask_entry;
    std::uint8_t unzip_side;
    std::string_view program;
    bool authenticity; // only the zip program verifies authenticity
};

constexpr SideRules ZIP_RULES{.entries = 26,
                              .password_entry = 19,
                              .mask_entry = 11,
                              .unzip_side = 0,
                              .program = "PKZIP",
                              .authenticity = true};
constexpr SideRules UNZIP_RULES{.entries = 17,
                                .password_entry = 14,
                                .mask_entry = 8,
                                .unzip_side = 1,
                                .program = "PKUNZIP",
                                .authenticity = false};

constexpr std::string_view BASE_SWITCH = " -^";
constexpr std::string_view AUTH_ON = " -!";

const SideRules& rules(Side side) {
    return side == Side::Zip ? ZIP_RULES : UNZIP_RULES;
}

std::string_view auth_switch(frame::Program& p, const SideRules& r) {
    return r.authenticity ? p.AUTH_SWITCH().clip() : std::string_view{};
}

// The characters of CMD_LINE (1-based, inclusive) that hold the password.
struct Hidden {
    int from = 1;
    int to = 0;
};

// The display lines: CMD_LINE with the password shown as the password entry shows it.
void cut_display_lines(frame::Program& p, Hidden hidden) {
    std::string shown(p.CMD_LINE.padded());
    for (int pos = hidden.from; pos <= hidden.to; ++pos) shown[pos - 1] = ui::entry::HIDDEN_CHAR;
    const std::string_view s = shown;
    p.opt.CMD_SHOW1 = s.substr(0, 70);
    p.opt.CMD_SHOW2 = s.substr(70, 50);
}

char mark_for(const frame::OptionEntry& e) {
    return e.SELECTED != 0 ? ui::cp::CHECK_MARK : ' ';
}

} // namespace

void ENTER_MENU(frame::Program& p, Side side) {
    const SideRules& r = rules(side);
    p.opt.OPT_NO_PASSWORD = r.password_entry;
    p.opt.OPT_NO_MASK = r.mask_entry;
    p.opt.OPT_NO_ZIPNAME = 1;
    p.opt.OPT_NO_FILES = 2;
    p.opt.UNZIP_SIDE = r.unzip_side;
    p.CMD_LINE = qix::cat(p.cfg.ZPTH, r.program, BASE_SWITCH, auth_switch(p, r));
    p.opt.CMD_PREFIX = p.CMD_LINE.clip();
    cut_display_lines(p, {});
}

void COMPOSE_COMMAND(frame::Program& p, Side side) {
    const SideRules& r = rules(side);
    frame::OptionState& o = p.opt;

    p.CMD_LINE = o.CMD_PREFIX.clip();
    if (r.authenticity) {
        // The prefix took over the authenticity switch of its day; the current one replaces it.
        // Only its own tail is looked at, so a program path holding "-!" is left whole.
        const std::string_view line = p.CMD_LINE.clip();
        if (line.ends_with(AUTH_ON)) p.CMD_LINE = line.substr(0, line.size() - AUTH_ON.size());
        p.CMD_LINE = qix::cat(p.CMD_LINE, p.AUTH_SWITCH());
    }

    Hidden hidden;
    for (int i = 1; i <= r.entries; ++i) {
        const frame::OptionEntry& e = o.entry(i);
        const int start = p.CMD_LINE.length();
        p.CMD_LINE = qix::cat(p.CMD_LINE, e.FRAGMENT);
        // " -s" and then the password itself.
        if (i == r.password_entry) hidden = {start + 4, p.CMD_LINE.length()};
        o.MARK[static_cast<std::size_t>(i)] = mark_for(e);
    }

    const std::string_view exclude = side == Side::Zip ? o.EXCLUDE_SWITCH.clip() : "";
    p.CMD_LINE = qix::cat(p.CMD_LINE, " ", o.ZIP_NAME, " ", o.FILE_LIST, exclude);

    cut_display_lines(p, hidden);
    o.PICKED_FILES.clear();
}

void CLEAR_OPTIONS(frame::Program& p, Side side) {
    const SideRules& r = rules(side);
    frame::OptionState& o = p.opt;

    // F2 switches the base switch off, the next F2 back on. The prefix the command starts
    // with tells, not the command: an archive name "-^A" right after "PKZIP" would read as it.
    const std::string with_base = qix::cat(p.cfg.ZPTH, r.program, BASE_SWITCH);
    const bool base_on = o.CMD_PREFIX.clip().starts_with(with_base);
    o.CMD_PREFIX = base_on ? qix::cat(p.cfg.ZPTH, r.program, auth_switch(p, r))
                           : qix::cat(with_base, auth_switch(p, r));

    o.ZIP_NAME.clear();
    o.FILE_LIST.clear();
    o.PICKED_FILES.clear();
    for (int i = 1; i <= r.entries; ++i) {
        o.MARK[static_cast<std::size_t>(i)] = ' ';
        o.entry(i) = frame::OptionEntry{};
    }
    if (side == Side::Zip) o.EXCLUDE_SWITCH.clear();
}

void TOGGLE_SWITCH(frame::Program& p, int entry, std::string_view switch_text) {
    p.CUR_OPTION = static_cast<std::uint8_t>(entry);
    frame::OptionEntry& e = p.opt.entry(entry);
    if (e.SELECTED == 0) {
        e.FRAGMENT = switch_text;
        e.SELECTED = 1;
    } else {
        e = frame::OptionEntry{};
    }
}

} // namespace zip
