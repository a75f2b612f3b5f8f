#pragma once
#include <span>
#include <string>
#include <string_view>

#include "engine/screen.h"

namespace engine {

// One action of a handler: the method name a layout binds a button to, and
// the member that carries it out with the button's argument.
template <typename Handler>
struct handler_action {
    std::string_view method;
    void (Handler::*act)(const std::string& argument);
};

// Every handler follows one pattern: it keeps a table of its actions and
// registers them, as "class.method", once on each screen it sits on, when it
// is attached. The screen's layout then binds buttons to those names, and a
// binding to a name no handler registered is reported when the screen is built.
template <typename Handler>
void register_actions(screen& s, std::string_view class_name, Handler& handler,
                      std::span<const handler_action<Handler>> actions) {
    for (const auto& [method, act] : actions) {
        s.register_action(std::string(class_name) + "." + std::string(method),
                          [&handler, act = act](const std::string& argument) { (handler.*act)(argument); });
    }
}

}  // namespace engine
