#include "feedback/Toast.h"

namespace durnhollow {

Toast* Toast::Instance = nullptr;

Toast::Toast(engine::widget& panel, engine::widget& text, const palette& colours)
    : toastText(text), anim(panel), co(colours) {
    Instance = this;
}

Toast::~Toast() {
    // A panel leaves with its screen; nobody may write to it afterwards.
    if (Instance == this) Instance = nullptr;
}

void Toast::start() {
    toastColorImage = &anim;
}

void Toast::update(float seconds) {
    if (!_isToasting) return;
    if (!_isToastShown) {
        toastShow();
        _isToastShown = true;
    }
    _counter += seconds;
    if (_counter >= _duration) {
        _counter = 0.0f;
        _isToasting = false;
        toastHide();
        _isToastShown = false;
    }
}

void Toast::Show() {
    Show("Hello ;)", 1.0f, ToastColor::Dark);
}

void Toast::Show(const std::string& text) {
    Show(text, 1.0f, ToastColor::Dark);
}

void Toast::Show(const std::string& text, float duration) {
    Show(text, duration, ToastColor::Dark);
}

void Toast::Show(const std::string& text, float duration, ToastColor color) {
    const auto index = static_cast<std::size_t>(color);
    if (toastColorImage != nullptr && index < co.size()) toastColorImage->set_color(co[index]);
    toastText.set_text(text);
    _duration = duration;
    _counter = 0.0f;
    _isToasting = true;
}

void Toast::toastShow() {
    anim.set_bool("isToastUp", true);
}

void Toast::toastHide() {
    anim.set_bool("isToastUp", false);
}

void toast(const std::string& text) {
    if (Toast::Instance != nullptr) Toast::Instance->Show(text);
}

void toast(const std::string& text, float duration) {
    if (Toast::Instance != nullptr) Toast::Instance->Show(text, duration);
}

}  // namespace durnhollow
