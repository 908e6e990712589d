// SPEC_DATE: PKZIP takes only files dated on or after this date (mm/dd/yy in the entry,
// mmddyy in the switch).
#include "pc/key_codes.h"
#include "zip/menu/dialog_protocol.h"
#include "zip/menu/dialogs.h"

#include <cstdio>
#include <ctime>

namespace zip {

namespace {

// Today as the date picture shows it: a one-digit month with a leading blank.
std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%2d/%02d/%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year % 100);
    return text;
}

} // namespace

void SPEC_DATE(frame::Program& p) {
    auto& m = p.zipdlg;
    auto& date = m.DATE_TEXT;
    if (m.SPEC_DATE_TEXT.blank()) date = today();
    m.SPEC_DATE_TEXT = qix::cat(date.sub(1, 2), date.sub(4, 2), date.sub(7, 2));

    ui::Entry field = dialog::entry(2, 7, date.ref(), "SPDT");
    field.picture = ui::Picture::Date;
    dialog::run(p, {.entry = 20,
                    .window = {.rows = 4,
                               .cols = 21,
                               .title = " Specified Date ",
                               .title_col = 3,
                               .help = "SPDT"},
                    .fields = {field},
                    .keys = {{pc::key::HOME, [&] { date = today(); }}},
                    .complete = [&] {
                        // A one-digit month is shown with a leading blank; the switch wants its
                        // zero.
                        const std::string month = date.at(1) == ' ' ? qix::cat("0", date.sub(2, 1))
                                                                    : std::string(date.sub(1, 2));
                        m.SPEC_DATE_TEXT = qix::cat(month, date.sub(4, 2), date.sub(7, 2));
                        p.opt.entry(20).FRAGMENT = qix::cat(" -t", m.SPEC_DATE_TEXT);
                    }});
}

} // namespace zip
