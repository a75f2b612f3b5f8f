/*
 * Owns one fake of each service and binds them into a single services object, os. Tests steer the
 * fakes through the named members while the game works through os. Declaration order matters,
 * since members are built from top to bottom.
 */
#pragma once
#include <cstdint>

#include "platform/fake/recording_audio.h"
#include "platform/fake/recording_browser.h"
#include "platform/fake/recording_clipboard.h"
#include "platform/fake/recording_log.h"
#include "platform/fake/recording_notifications.h"
#include "platform/fake/recording_save_shelf.h"
#include "platform/fake/recording_settings_store.h"
#include "platform/fake/scripted_adverts.h"
#include "platform/fake/scripted_http.h"
#include "platform/fake/scripted_random.h"
#include "platform/fake/scripted_review.h"
#include "platform/fake/virtual_device_clock.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace platform {

// The whole outside world, faked: what tests and the driver run the game on.
struct fake_platform {
    // The seed reaches only the random source; the other fakes start the same every time.
    explicit fake_platform(std::uint32_t seed = 1) : random(seed) {}
    // A copy's notifications would still refer to the first object's clock, so copying is ruled
    // out.
    fake_platform(const fake_platform&) = delete;
    fake_platform& operator=(const fake_platform&) = delete;

    recording_log log;
    scripted_http http;
    recording_audio audio;
    virtual_device_clock clock;
    // Keeps a reference to clock, which is therefore declared above it.
    recording_notifications notifications{clock};
    recording_browser browser;
    scripted_random random;
    platform::settings settings;
    scripted_adverts adverts;
    scripted_review review;
    recording_clipboard clipboard;
    recording_settings_store settings_store;
    recording_save_shelf saves;
    // Last, because it is built from all the members above.
    services os{log,      http,    audio,  notifications, browser,        random, clock,
                settings, adverts, review, clipboard,     settings_store, saves};
};

}  // namespace platform
