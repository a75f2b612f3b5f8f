#pragma once
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/device_clock.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/random_source.h"
#include "platform/settings.h"

namespace platform {

// Everything the game may ask of the outside world, handed down as one bundle.
struct services {
    platform::log& log;
    http_client& http;
    platform::audio& audio;
    platform::notifications& notifications;
    platform::browser& browser;
    random_source& random;
    device_clock& clock;
    const platform::settings& settings;
};

}  // namespace platform
