#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/screen.h"
#include "engine/widget.h"

namespace durnhollow {

// A row wider than the canvas, seen a page at a time: the row's widgets are
// children of one object that this shifts sideways by a page per press of
// its arrow buttons (action "sideways_strip.scroll", "left" or "right").
// A drag sideways, a turn of the wheel or the Left and Right keys turn the
// page too. Items wholly off
// the canvas are hidden so that nothing off screen is pressed.
class sideways_strip : public engine::component {
public:
    struct parts {
        engine::widget* strip = nullptr;
        std::vector<engine::widget*> items;  // the row's cards, children of strip
        engine::widget* left = nullptr;      // arrow buttons, closed at the ends
        engine::widget* right = nullptr;
        engine::widget* page_label = nullptr;  // "page / pages"
        float page_width = 0.0f;
        int pages = 1;
    };

    sideways_strip(engine::screen& screen, parts p);

    void start() override;
    void update(float seconds) override;

    void scroll(const std::string& direction);
    int page() const { return page_; }

private:
    void show_page();

    engine::screen& screen_;
    parts p_;
    int page_ = 0;
    float swept_ = 0.0f;     // of the drag under way, since the last page turn
    float still_ = 0.0f;     // seconds without a drag or a wheel turn
    bool turned_ = false;    // this gesture has turned its page
    bool was_held_ = false;  // the pointer was held in the last frame
};

}  // namespace durnhollow
