/*
 * Shows a list of the game's keys over the current screen and toggles it with F1. One table holds
 * the keys and their descriptions, and text() turns it into the body of the panel. The cover and
 * its children are built on the first F1 of each screen and then switched on and off. The host's
 * screen generation tells whether the remembered cover still belongs to the screen that is up.
 */
#include "widgets/keys_help_panel.h"

#include "widgets/colours.h"

namespace durnhollow {

namespace {

using engine::key;
using engine::widget_kind;

constexpr engine::color dim{0.0f, 0.0f, 0.0f, 0.78f};
constexpr engine::color card{0.16f, 0.13f, 0.10f, 1.0f};

engine::widget& add(engine::screen& s, const char* name, widget_kind kind, engine::rect frame, engine::widget* parent,
                    float font_size = 28.0f) {
    engine::widget& w = s.add(name, kind, frame, parent);
    w.style().font_size = font_size;
    w.style().text_color = palette::ink;
    return w;
}

}  // namespace

std::span<const keys_help_panel::help_line> keys_help_panel::lines() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // for callers.
    static const std::vector<help_line> table = {
        {{key::tab, key::shift_tab}, "move between the buttons"},
        {{key::enter, key::space}, "press the button with the ring"},
        {{key::escape}, "close the panel, or go back"},
        {{key::left, key::right}, "turn the pages"},
        {{key::up, key::down}, "choose in a list"},
        {{key::digit1, key::digit2, key::digit3, key::digit4}, "open the map's four tabs"},
        {{key::f1}, "show or hide these keys"},
    };
    return table;
}

// Line breaks and slashes go before an item rather than after it, so the text has none left over
// at its end. A row with two keys reads "first / second: what they do".
std::string keys_help_panel::text() {
    std::string out;
    for (const help_line& line : lines()) {
        if (!out.empty()) out += '\n';
        for (std::size_t i = 0; i < line.keys.size(); ++i) {
            if (i > 0) out += " / ";
            out += engine::label_of(line.keys[i]);
        }
        out += ": ";
        out += line.what;
    }
    return out;
}

keys_help_panel::keys_help_panel(engine::host& host) : host_(host) {}

// Must run before cover_ is used on a key press, or the pointer could be to a widget of a screen
// that is gone.
void keys_help_panel::follow_screen() {
    if (host_.screen_generation() == generation_) return;
    // A new screen: the widgets went with the old one.
    generation_ = host_.screen_generation();
    cover_ = nullptr;
}

// Can be asked before any key has reached a new screen, when cover_ is still the old pointer. The
// generation is therefore compared before the widget is touched; keep that order.
bool keys_help_panel::shown() const {
    return cover_ != nullptr && host_.screen_generation() == generation_ && cover_->visible();
}

// F1 is reported as taken whether it opens or closes the panel; other keys are left for whoever
// comes next.
bool keys_help_panel::on_key(engine::screen& s, key k) {
    follow_screen();
    if (k == key::f1) {
        if (shown()) {
            cover_->set_active(false);
        } else {
            show(s);
        }
        return true;
    }
    return false;
}

void keys_help_panel::show(engine::screen& s) {
    if (cover_ == nullptr) {
        // Over everything and catching every click: the screen below waits.
        cover_ = &add(s, "keyshelp", widget_kind::image, {0, 0, engine::canvas_width, engine::canvas_height}, nullptr);
        cover_->set_color(dim);
        cover_->style().blocks_clicks = true;
        add(s, "keyshelpcard", widget_kind::image, {50, 300, 620, 640}, cover_).set_color(card);
        add(s, "keyshelptitle", widget_kind::label, {80, 320, 560, 80}, cover_, 40.0f).set_text("Keys");
        engine::widget& body = add(s, "keyshelptext", widget_kind::label, {90, 410, 540, 380}, cover_, 26.0f);
        // Set just once, as the table behind it does not change.
        body.set_text(text());
        body.style().align = engine::text_align::left;
        engine::widget& close = add(s, close_button, widget_kind::button, {230, 820, 260, 90}, cover_, 30.0f);
        close.set_text("Close");
        close.style().plate = palette::order_plate;
        close.set_role(engine::widget_role::close);  // Escape presses it
        // Hides the cover but keeps it, so the next F1 on this screen reuses it. The test is
        // needed because follow_screen() may have cleared the pointer.
        close.set_on_press([this] {
            if (cover_ != nullptr) cover_->set_active(false);
        });
    }
    // Reached by a new cover and a reused one alike.
    cover_->set_active(true);
}

}  // namespace durnhollow
