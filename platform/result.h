#pragma once
#include <string>
#include <utility>

namespace platform {

// Outcome of a platform call: platform failures travel as values, never as
// exceptions, so that nothing from the outside world unwinds through the rules.
struct result {
    bool ok = true;
    std::string error;

    static result success() { return {}; }
    static result failure(std::string text) { return {false, std::move(text)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace platform
