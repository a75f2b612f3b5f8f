#pragma once
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "screens/palette.h"

namespace durnhollow {

// What a button calls: a handler action ("class.method") and its argument.
struct widget_action {
    std::string_view method;
    std::string_view argument = {};
};

// The menu's way to another screen (or the tutorial's skip).
constexpr widget_action open(std::string_view what) {
    return {"menubuttonhandler.open", what};
}

// One widget of a screen's layout: a row of a screen's table. Written with
// the part constructors below, one widget a line.
struct widget_row {
    std::string_view name;
    engine::widget_kind kind;
    engine::rect box;
    std::string_view parent = {};   // a widget of an earlier row
    std::string_view picture = {};  // images and sprites
    std::string_view text = {};     // labels and buttons
    widget_look look = {};
    widget_action action = {};
    engine::widget_role role = engine::widget_role::none;

    // A child of `group`: hidden with it, moved and scaled with it.
    constexpr widget_row under(std::string_view group) const {
        widget_row r = *this;
        r.parent = group;
        return r;
    }
    // Hidden until a view shows it.
    constexpr widget_row hidden() const {
        widget_row r = *this;
        r.look.hidden = true;
        return r;
    }
    // The button that closes its panel: Escape presses it while it shows.
    constexpr widget_row closes_panel() const {
        widget_row r = *this;
        r.role = engine::widget_role::close;
        return r;
    }
    constexpr widget_row scaled(float scale) const {
        widget_row r = *this;
        r.look.scale = scale;
        return r;
    }
};

inline constexpr engine::rect whole_canvas{0, 0, engine::canvas_width, engine::canvas_height};

constexpr widget_row button(std::string_view name, engine::rect box, std::string_view caption, widget_action action,
                            widget_look look) {
    return {
        .name = name, .kind = engine::widget_kind::button, .box = box, .text = caption, .look = look, .action = action};
}
constexpr widget_row label(std::string_view name, engine::rect box, std::string_view text, widget_look look) {
    return {.name = name, .kind = engine::widget_kind::label, .box = box, .text = text, .look = look};
}
// An image showing a picture.
constexpr widget_row picture(std::string_view name, engine::rect box, std::string_view picture_name) {
    return {.name = name, .kind = engine::widget_kind::image, .box = box, .picture = picture_name};
}
// An image of one plain colour.
constexpr widget_row plate(std::string_view name, engine::rect box, engine::color colour) {
    return {.name = name, .kind = engine::widget_kind::image, .box = box, .look = look::tinted(colour)};
}
// An animated picture.
constexpr widget_row sprite(std::string_view name, engine::rect box, std::string_view picture_name) {
    return {.name = name, .kind = engine::widget_kind::sprite, .box = box, .picture = picture_name};
}
// An invisible parent that shows, hides, moves or scales its children at once.
constexpr widget_row group(std::string_view name, engine::rect box) {
    return {.name = name, .kind = engine::widget_kind::object, .box = box};
}
constexpr widget_row field(std::string_view name, engine::rect box, widget_look look) {
    return {.name = name, .kind = engine::widget_kind::input_field, .box = box, .look = look};
}
constexpr widget_row dropdown(std::string_view name, engine::rect box, widget_look look) {
    return {.name = name, .kind = engine::widget_kind::dropdown, .box = box, .look = look};
}

// The whole canvas in one colour, under everything else.
constexpr widget_row backdrop(engine::color colour) {
    return plate("background", whole_canvas, colour);
}
// Shown by the clock only while no time can be had; above the screen's own widgets.
inline constexpr widget_row loading_cover = picture("loading", whole_canvas, "loading").hidden();

// Rows made while the screen is built (names and captions composed from the
// game's tables): it keeps their texts for as long as the rows are used.
class layout_rows {
public:
    std::string_view own(std::string text) { return kept_.emplace_back(std::move(text)); }
    void add(const widget_row& row) { rows_.push_back(row); }
    std::span<const widget_row> rows() const { return rows_; }

private:
    std::deque<std::string> kept_;
    std::vector<widget_row> rows_;
};

// Adds the rows' widgets in order (later rows draw above earlier ones) and
// binds each button to its action.
void build_layout(engine::screen& screen, std::span<const widget_row> rows);
inline void build_layout(engine::screen& screen, const layout_rows& rows) {
    build_layout(screen, rows.rows());
}
inline void build_layout(engine::screen& screen, const widget_row& row) {
    build_layout(screen, std::span(&row, 1));
}

}  // namespace durnhollow
