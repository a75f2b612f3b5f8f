#pragma once
#include <optional>
#include <string>

namespace platform {

// The advert on show, as the game draws it.
struct advert_on_show {
    std::string picture;
    std::string title;
    std::string text;
    double seconds_left = 0.0;
    double skip_in = 0.0;  // 0 once it may be skipped
};

// An advertising service whose adverts the game draws itself, over its
// screens, instead of the service drawing them.
class advert_display {
public:
    virtual ~advert_display() = default;
    virtual std::optional<advert_on_show> showing() const = 0;
    // Skips the advert on show, once that is allowed; false otherwise.
    virtual bool skip() = 0;
    // Something still falls due (readiness, an advert's end): keep the frames coming.
    virtual bool busy() const = 0;
};

}  // namespace platform
