#include "screens/langscreen.h"

#include <array>

#include "screens/layouttable.h"
#include "screens/palette.h"
#include "ui/lang.h"

namespace durnhollow {

namespace {

using kind = engine::widget_kind;

constexpr engine::color plate = palette::menu_plate;

// The button of a language is named after its code: "langeng", "langfr"...
constexpr widget_row language(std::string_view button, std::string_view code, std::string_view name, float y) {
    return {button,
            kind::button,
            {110, y, 500, 110},
            {},
            {},
            name,
            {.font_size = 38, .plate = plate},
            {"lang.setlang", code}};
}

constexpr auto rows = std::to_array<widget_row>({
    {"background", kind::image, {0, 0, 720, 1280}, {}, {}, {}, {.tint = {0.09f, 0.10f, 0.08f, 1.0f}}},
    {"title", kind::label, {40, 110, 640, 110}, {}, {}, "Language / Bahasa / Langue\nIdioma / Язык", {.font_size = 34}},
    language("langeng", "eng", "English", 300),
    language("langin", "in", "Bahasa Indonesia", 440),
    language("langfr", "fr", "Français", 580),
    language("langpt", "pt", "Português", 720),
    language("langru", "ru", "Русский", 860),
    language("langes", "es", "Español", 1000),
});

}  // namespace

void build_lang_screen(engine::screen& screen, game& g) {
    build_layout(screen, rows);
    screen.attach<lang>(g, screen);
}

}  // namespace durnhollow
