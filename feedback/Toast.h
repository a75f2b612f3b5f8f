#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/host.h"
#include "engine/screen.h"
#include "engine/widget.h"
#include "state/game.h"

namespace durnhollow {

enum class ToastColor : std::int32_t { Dark = 0, Red = 1, Green = 2, Blue = 3, Magenta = 4, Pink = 5 };

// The message panel: one message at a time, shown for a number of seconds; a
// new message takes the place of the one on screen at once.
//
// Each screen carries its own panel, found through the game's host, so two
// games in one process never write to each other's panel.
//
// Names the game has always used: Toast, Instance, Show, toastShow, toastHide,
// ToastColor and its colours, the "isToastUp" parameter. Our own names are
// snake_case.
class Toast : public engine::component {
public:
    using palette = std::array<engine::color, 6>;

    // The panel's tag on its screen.
    static constexpr const char* tag = "Toast";

    // The panel of the screen standing now, or null when it has none.
    static Toast* Instance(const engine::screen* current);
    static Toast* Instance(const engine::host& host) { return Instance(host.current()); }
    static Toast* Instance(const game& g) { return Instance(g.host); }

    // Put on its screen under `tag`.
    static Toast& attach(engine::screen& screen, engine::widget& panel, engine::widget& toastText, const palette& co);

    Toast(engine::widget& panel, engine::widget& toastText, const palette& co);
    Toast(const Toast&) = delete;
    Toast& operator=(const Toast&) = delete;

    void start() override;
    void update(float seconds) override;

    void Show();
    void Show(const std::string& text);
    void Show(const std::string& text, float duration);
    void Show(const std::string& text, float duration, ToastColor color);

    void toastShow();
    void toastHide();

    // For the driver and the tests.
    bool isToasting() const { return _isToasting; }
    bool isToastShown() const { return _isToastShown; }
    float duration() const { return _duration; }
    float counter() const { return _counter; }
    const std::string& text() const { return toastText.text(); }

private:
    float _counter = 0.0f;
    float _duration = 0.0f;
    bool _isToasting = false;
    bool _isToastShown = false;
    engine::widget& toastText;
    engine::widget& anim;
    palette co;
    engine::widget* toastColorImage = nullptr;
};

// Shows a message on the game's current panel, if its screen has one.
void toast(const game& g, const std::string& text);
void toast(const game& g, const std::string& text, float duration);

}  // namespace durnhollow
