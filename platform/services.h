#pragma once
#include "platform/adverts.h"
#include "platform/audio.h"
#include "platform/browser.h"
#include "platform/clipboard.h"
#include "platform/device_clock.h"
#include "platform/http_client.h"
#include "platform/log.h"
#include "platform/no_adverts.h"
#include "platform/no_clipboard.h"
#include "platform/no_review.h"
#include "platform/no_save_shelf.h"
#include "platform/no_settings_store.h"
#include "platform/notifications.h"
#include "platform/random_source.h"
#include "platform/review.h"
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
    // Where a platform has none of these, the game runs without them.
    platform::adverts& adverts = no_adverts::instance();
    platform::review& review = no_review::instance();
    platform::clipboard& clipboard = no_clipboard::instance();
    platform::settings_store& settings_store = no_settings_store::instance();
    // Export and import of the whole game as one line.
    save_shelf& saves = no_save_shelf::instance();
};

}  // namespace platform
