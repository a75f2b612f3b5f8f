/*
 * Runs the message panel from a request to its hiding. Show only records the text, colour and
 * duration; the next update raises the panel through its animator parameter, counts the seconds
 * and lowers it when they are up. The free functions look up the current screen's panel and drop
 * the message if there is none.
 */
#include "feedback/Toast.h"

namespace durnhollow {

Toast* Toast::Instance(const engine::screen* current) {
    // A panel leaves with its screen: nobody finds it afterwards.
    return current != nullptr ? dynamic_cast<Toast*>(current->find_component(tag)) : nullptr;
}

Toast& Toast::attach(engine::screen& screen, engine::widget& panel, engine::widget& toastText, const palette& co) {
    return screen.attach_as<Toast>(tag, panel, toastText, co);
}

Toast::Toast(engine::widget& panel, engine::widget& text, const palette& colours)
    : toastText(text), anim(panel), co(colours) {}

void Toast::start() {
    toastColorImage = &anim;
}

void Toast::update(float seconds) {
    if (!_isToasting) return;
    // Raised once per showing: a message that replaces another finds the panel up and leaves the
    // parameter alone. The raising frame's seconds already count towards the duration.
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
    // The image is known only after start(); a message before that keeps the panel's present
    // colour.
    if (toastColorImage != nullptr && index < co.size()) toastColorImage->set_color(co[index]);
    toastText.set_text(text);
    _duration = duration;
    // A new message gets its full duration, however long the previous one had been up.
    _counter = 0.0f;
    _isToasting = true;
}

void Toast::toastShow() {
    anim.set_bool("isToastUp", true);
}

void Toast::toastHide() {
    anim.set_bool("isToastUp", false);
}

void toast(const game& g, const std::string& text) {
    if (Toast* panel = Toast::Instance(g)) panel->Show(text);
}

void toast(const game& g, const std::string& text, float duration) {
    if (Toast* panel = Toast::Instance(g)) panel->Show(text, duration);
}

}  // namespace durnhollow
