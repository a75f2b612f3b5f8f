#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "economy/technologies.h"
#include "engine/component.h"
#include "engine/screen.h"
#include "engine/shown_text.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

// One technology on the panel: its key and the names of its label and button.
struct technology_panel_row {
    std::string_view key;
    std::string_view label;
    std::string_view button;
};

// A technology card's label of its cost in one resource ("vmecostwood").
inline std::string research_cost_widget(std::string_view key, std::string_view resource) {
    return std::string(key) + "cost" + std::string(resource);
}

// The technology panel: a technology under research shows its time left, a
// done one reads "Done" and its button is closed, and one formation done
// closes all three. It never opens a button again.
//
// Names the game has always used: technologypuppeteer and its widget fields,
// named after the technology keys.
class technologypuppeteer : public engine::component {
public:
    // The panel's fields, in the order they are refreshed.
    static std::span<const technology_panel_row> rows();

    technologypuppeteer(game& g, engine::screen& screen);

    void update(float seconds) override;

    // Indexed like rows(); null where the screen has no such widget.
    std::array<engine::widget*, technologies.size()> labels{};
    std::array<engine::widget*, technologies.size()> buttons{};

private:
    game& g_;
    // Each technology's cost labels, in the order of its costs; warned while
    // the stores cannot pay them.
    std::array<std::array<engine::widget*, 2>, technologies.size()> costs_{};
    // The row of research_table each field shows; past its end for none.
    std::array<std::size_t, technologies.size()> row_research_ = [] {
        std::array<std::size_t, technologies.size()> none{};
        none.fill(technologies.size());
        return none;
    }();
    // A run's time left, written again only when its end or the minute moves.
    std::array<engine::shown_text<std::int32_t, std::int32_t>, technologies.size()> time_left_{};
    engine::widget* form1button_;
    engine::widget* form2button_;
    engine::widget* form3button_;
};

}  // namespace durnhollow
