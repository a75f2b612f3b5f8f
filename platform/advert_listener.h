#pragma once
#include <string>

namespace platform {

// How a shown advert ended.
enum class advert_result { failed, skipped, finished };

inline const char* to_string(advert_result result) {
    switch (result) {
        case advert_result::failed: return "failed";
        case advert_result::skipped: return "skipped";
        case advert_result::finished: return "finished";
    }
    return "failed";
}

// What the advertising service tells the game. It is called on the main
// thread only, from the service's poll between frames, never from a show.
class advert_listener {
public:
    virtual ~advert_listener() = default;
    virtual void on_ready(const std::string& placement) = 0;
    virtual void on_error(const std::string& message) = 0;
    virtual void on_started(const std::string& placement) = 0;
    virtual void on_finished(const std::string& placement, advert_result result) = 0;
};

}  // namespace platform
