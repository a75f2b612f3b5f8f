#pragma once
#include <span>
#include <string_view>

#include "engine/geometry.h"
#include "engine/screen.h"
#include "engine/widget.h"

namespace durnhollow {

// What a button calls: a handler action ("class.method") and its argument.
struct widget_action {
    std::string_view method;
    std::string_view argument = {};
};

// How a widget of a layout looks, where it differs from the widget's defaults.
struct widget_look {
    float font_size = 0.0f;  // 0: the widget's default
    engine::text_align align = engine::text_align::center;
    engine::color tint{1.0f, 1.0f, 1.0f, 1.0f};  // images: a plain colour without a picture
    engine::color text_color{1.0f, 1.0f, 1.0f, 1.0f};
    engine::color plate{0.16f, 0.14f, 0.12f, 0.92f};  // buttons
    float scale = 1.0f;                               // a group scales its children with it
    bool hidden = false;
};

// One widget of a screen's layout: a row of a screen's table.
struct widget_row {
    std::string_view name;
    engine::widget_kind kind;
    engine::rect box;
    std::string_view parent = {};   // a widget of an earlier row
    std::string_view picture = {};  // images and sprites
    std::string_view text = {};     // labels and buttons
    widget_look look = {};
    widget_action action = {};
};

// Adds the rows' widgets in order (later rows draw above earlier ones) and
// binds each button to its action.
void build_layout(engine::screen& screen, std::span<const widget_row> rows);

}  // namespace durnhollow
