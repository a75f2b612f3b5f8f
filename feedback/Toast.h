#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/widget.h"

namespace durnhollow {

enum class ToastColor : std::int32_t { Dark = 0, Red = 1, Green = 2, Blue = 3, Magenta = 4, Pink = 5 };

// The message panel: one message at a time, shown for a number of seconds; a
// new message takes the place of the one on screen at once.
//
// Names from the game design: Toast, Instance, Show, toastShow, toastHide,
// ToastColor and its colours, the "isToastUp" parameter. Our own names are
// snake_case.
class Toast : public engine::component {
public:
    using palette = std::array<engine::color, 6>;

    // The panel created last is the one all game code writes to.
    static Toast* Instance;

    Toast(engine::widget& panel, engine::widget& toastText, const palette& co);
    ~Toast() override;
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

// Shows a message on the current panel, if the screen has one.
void toast(const std::string& text);
void toast(const std::string& text, float duration);

}  // namespace durnhollow
