/*
 * Builds the platform services the game runs on and gathers them into one bundle to hand over. The
 * order of the members matters, because some services and the bundle are made from others. The
 * constructor also sets the volume and leaves http on hold.
 */
#pragma once
#include <filesystem>

#include "platform/real/curl_http_client.h"
#include "platform/real/desktop_notifications.h"
#include "platform/real/house_adverts.h"
#include "platform/real/house_review.h"
#include "platform/real/save_folder.h"
#include "platform/real/sdl_audio.h"
#include "platform/real/sdl_clipboard.h"
#include "platform/real/settings_file_store.h"
#include "platform/real/sqlite_store.h"
#include "platform/real/system_device_clock.h"
#include "platform/real/system_random.h"
#include "platform/real/xdg_browser.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace durnhollow {

// The real outside world the window's game runs on, made in one place: each
// service, and the services bundle that hands them to the game.
struct window_services {
    window_services(const platform::settings& settings, platform::log& log, platform::sqlite_store& store,
                    const std::filesystem::path& resources);
    // Deleting the copies rules out moves as well: the bundle is made from this object's own
    // members and belongs with them.
    window_services(const window_services&) = delete;
    window_services& operator=(const window_services&) = delete;

    platform::curl_http_client http;
    platform::sdl_audio audio;
    platform::desktop_notifications notifications;
    // Stands before review, which is built with it.
    platform::xdg_browser browser;
    platform::system_random random;
    // Stands before saves, which is built with it.
    platform::system_device_clock clock;
    platform::house_adverts adverts;
    platform::house_review review;
    platform::sdl_clipboard clipboard;
    platform::settings_file_store settings_store;
    platform::save_folder saves;
    // Kept last: members are made in the order they stand here, and this one is made from those
    // above.
    platform::services services;
};

}  // namespace durnhollow
