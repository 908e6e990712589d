// ACCEPT_INPUT: input moves from field to field in number order and returns to the procedure
// each time a field is completed or backed out of, or an alerted key is pressed.
#include "frame/ui/engine.h"
#include "frame/ui/entry_editor.h"

#include "pc/key_codes.h"

#include <algorithm>

namespace ui {

int Ui::FIELD_COUNT() const {
    const Screen* s = current();
    return s ? static_cast<int>(input_fields(s->def()).size()) : 0;
}

int Ui::CURRENT_FIELD() const {
    const Screen* s = current();
    return s ? s->selected_ : 0;
}

void Ui::SELECT_FIELD(int field) {
    Screen* s = current();
    if (!s) return;
    s->selected_ = std::clamp(field, 1, std::max(FIELD_COUNT(), 1));
    impl_->direction = 1;
    last_key_ = 0;
}

void Ui::SELECT_FIELD_RELATIVE(int delta) {
    if (Screen* s = current()) SELECT_FIELD(s->selected_ + delta);
}

void Ui::ACCEPT_INPUT() {
    Screen* s = current();
    if (!s) return;
    const std::vector<int> fields = input_fields(s->def_);
    const int count = static_cast<int>(fields.size());
    if (count == 0) return;
    last_choice_ = 0;
    int number = std::clamp(s->selected_, 1, count);
    for (;;) {
        s->selected_ = number;
        Element& el = s->def_.elements[fields[number - 1]];
        if (is_placeholder(el)) {
            // Completed in the direction the input was moving, LAST_KEY the key that moved it
            // there (none after OPEN_SCREEN or SELECT_FIELD). Nothing lies before the first
            // field, so backing into it turns the input forward: the next ACCEPT_INPUT works
            // the field after it rather than reporting the placeholder again and again.
            last_field_ = number;
            if (number + impl_->direction < 1) impl_->direction = 1;
            s->selected_ = std::clamp(number + impl_->direction, 1, count);
            return;
        }
        const Impl::Worked w = std::visit(
            Overload{
                [&](Menu& m) { return impl_->work_menu(*this, *s, number, m); },
                [&](Entry& e) { return impl_->work_entry(*this, *s, e); },
                [&](const Point& p) { return impl_->work_point(*this, *s, p); },
                [&](const List& l) { return impl_->work_list(*this, l); },
                // Not input fields, or completed above without being worked.
                [](const OneOf<Fill, Paint, TextField, PictureField, Placeholder> auto&) {
                    return Impl::Worked{FieldEnd::Key, 0};
                },
            },
            el);
        last_key_ = w.key;
        last_field_ = number;
        last_choice_ = w.choice;
        int next = number;
        if (w.end == FieldEnd::Complete) {
            impl_->direction = 1;
            next = std::min(number + 1, count);
        } else if (w.end == FieldEnd::BackOut) {
            impl_->direction = -1;
            next = std::max(number - 1, 1);
        }
        s->selected_ = next;
        if (Menu* m = std::get_if<Menu>(&el); m && next != number && !m->items.empty())
            draw_menu_item(cells(), *s, m->items[ScreenAccess::bars(*s)[number - 1]], false);
        // Backing out into the first placeholder is reported as that placeholder.
        if (w.end == FieldEnd::BackOut && next != number &&
            is_placeholder(s->def_.elements[fields[next - 1]])) {
            number = next;
            continue;
        }
        return;
    }
}

Ui::Impl::Worked Ui::Impl::work_point(Ui& ui, Screen& s, const Point& p) {
    const int row = s.top() + p.row - 1, col = s.left() + p.col - 1;
    area = {row, col, p.var ? p.var.width : 1};
    pc::Cursor& cur = ui.cells().cursor();
    for (;;) {
        cur.row = row;
        cur.col = col;
        cur.visible = true;
        const int key = read_key(ui, {});
        auto end = [&](FieldEnd how) {
            cur.visible = false;
            return Worked{how, key};
        };
        if (alerted(key)) return end(FieldEnd::Alerted);
        if (key == pc::key::ENTER || key == pc::key::DOWN || key == pc::key::TAB ||
            key == pc::key::CTRL_ENTER)
            return end(FieldEnd::Complete);
        if (key == pc::key::ESC || key == pc::key::UP || key == pc::key::SHIFT_TAB)
            return end(FieldEnd::BackOut);
    }
}

// The procedure works a list itself: every key ends the input.
Ui::Impl::Worked Ui::Impl::work_list(Ui& ui, const List& l) {
    const int key = read_key(ui, l.help);
    return {alerted(key) ? FieldEnd::Alerted : FieldEnd::Key, key};
}

Ui::Impl::Worked Ui::Impl::work_entry(Ui& ui, Screen& s, Entry& e) {
    EntryEditor ed(e.var.view(), e.width, e.attrs, e.picture, insert_mode);
    pc::Console& con = ui.console();
    const bool num_lock = con.num_lock();
    if (e.attrs & entry::NUM_LOCK) con.set_num_lock(true);
    const int row = s.top() + e.row - 1, col = s.left() + e.col - 1;
    area = {row, col, static_cast<int>(ed.text().size())};
    pc::Cursor& cur = ui.cells().cursor();
    auto finish = [&](FieldEnd how, int key, bool store) {
        if (store) e.var.assign(ed.finished());
        draw_entry(ui.cells(), s, e, entry_display(e, e.var.view()), false);
        cur.visible = false;
        con.set_num_lock(num_lock);
        return Worked{how, key};
    };
    bool paste_beeped = false;
    for (;;) {
        draw_entry(ui.cells(), s, e, entry_display(e, ed.text()), true);
        cur.row = row;
        cur.col = col + ed.cursor();
        cur.visible = true;
        cur.insert_shape = ed.inserting();
        const pc::KeyEvent typed = read_text(ui, e.help);
        if (typed.pasted) {
            // Pasted text is only ever typed: it neither ends the field nor reaches the procedure
            // as an alerted key. What the field refuses beeps once, not once a character.
            if (ed.key(typed.code).refused && !paste_beeped) {
                con.beep();
                paste_beeped = true;
            }
            continue;
        }
        paste_beeped = false;
        const int key = typed.code;
        if (alerted(key)) return finish(FieldEnd::Alerted, key, true);
        const EntryEditor::Result r = ed.key(key);
        if (r.refused) con.beep();
        if (r.outcome == EntryEditor::Outcome::Complete)
            return finish(FieldEnd::Complete, key, true);
        if (r.outcome == EntryEditor::Outcome::BackOut)
            return finish(FieldEnd::BackOut, key, false);
    }
}

} // namespace ui
