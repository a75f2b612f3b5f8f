#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"

namespace durnhollow {

// A list longer than its box, seen through a fixed column of labels: the
// labels show the lines from the first one in view. A drag up or a turn of
// the wheel down goes further; so does the "down" button (action
// "NAME.scroll", "up" or "down", one page a press). Only a list whose
// labels are shown moves.
class line_list : public engine::component {
public:
    struct parts {
        std::vector<engine::widget*> rows;  // top to bottom, of one height
        engine::widget* up = nullptr;       // closed at the top
        engine::widget* down = nullptr;     // closed at the bottom
    };

    line_list(engine::screen& screen, const std::string& name, parts p);

    void update(float seconds) override;

    // New lines, seen from the top.
    void set_lines(std::vector<std::string> lines);
    void scroll(const std::string& direction);
    std::size_t first() const { return first_; }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    void show();
    std::size_t last_first() const;

    engine::screen& screen_;
    parts p_;
    std::vector<std::string> lines_;
    std::size_t first_ = 0;
    float swept_ = 0.0f;
};

}  // namespace durnhollow
