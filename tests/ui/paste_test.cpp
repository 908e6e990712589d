// Pasted text, keys in and cells out: typed into an entry field being edited, and seen by
// nothing else that reads the keyboard.
#include "ui_fixture.h"

#include "common/fixed_text.h"

#include <functional>

namespace uitest {
namespace {

using qix::FixedText;

// An alerted letter pasted is typed too; a paste never ends the field, not even one that
// typing past its end completes, and what the field refuses (an operator, what does not fit)
// beeps once.
TEST_F(UiTest, APasteIsTypedIntoTheEntryField) {
    FixedText<4> v;
    ui::ScreenDef d = dialog(4, 20, 5, 5);
    d.elements.push_back(entry(2, 3, v.ref(), ui::entry::AUTO_COMPLETE | ui::entry::NO_OPERATORS));
    ui::Screen s(d);
    ui.OPEN_SCREEN(s);
    ui.ALERT_KEYS('x');
    con.paste("a|:x\\bcd");
    con.keys({key::ENTER});
    ui.ACCEPT_INPUT();
    EXPECT_EQ(v, "a:x\\");
    EXPECT_EQ(text(6, 7, 4), "a:x\\");
    EXPECT_EQ(ui.LAST_KEY(), key::ENTER);
    EXPECT_EQ(con.beeps(), 1);
}

// Letters that choose, command and answer elsewhere, pasted, are dropped whole: the consumer
// sees the key pressed after them.
TEST_F(UiTest, APasteReachesNoMenuListOrQuestion) {
    struct Case {
        const char* what;
        int pressed;
        std::function<int(ui::Ui&)> read; // what the consumer took
        int took;
    };
    const Case cases[] = {
        {"a menu that chooses on a letter", key::ENTER,
         [](ui::Ui& u) {
             ui::ScreenDef d = dialog(5, 20, 5, 5);
             ui::Menu m{"", {}, {item(2, 3, "Alpha"), item(3, 3, "Bravo")}};
             m.choose_on_letter = true;
             d.elements.push_back(m);
             ui::Screen s(d);
             u.OPEN_SCREEN(s);
             u.ACCEPT_INPUT();
             return u.LAST_CHOICE();
         },
         1},
        {"a list, whose keys the procedure looks up", 'n',
         [](ui::Ui& u) {
             ui::Screen s(dialog(4, 20, 5, 5));
             s.def().elements.push_back(ui::List{2, 2, 2, 10, ""});
             u.OPEN_SCREEN(s);
             u.ACCEPT_INPUT();
             return u.LAST_KEY();
         },
         'n'},
        {"a question or Press any key", 'n', [](ui::Ui& u) { return u.WAIT_KEY(); }, 'n'},
        {"a look for a waiting Esc", key::ESC, [](ui::Ui& u) { return u.PEEK_KEY(); }, key::ESC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pc::HeadlessConsole console;
        ui::Ui u(console);
        console.paste("by");
        console.keys({c.pressed});
        EXPECT_EQ(c.read(u), c.took);
    }
}

} // namespace
} // namespace uitest
