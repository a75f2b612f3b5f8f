#pragma once
#include "platform/interface_scale.h"
#include "platform/notification_settings.h"
#include "platform/result.h"
#include "platform/volume_settings.h"

namespace platform {

// The settings the player changes in the game, kept for the next start.
class settings_store {
public:
    virtual ~settings_store() = default;
    // As last given to save_volume, or as read at start.
    virtual const volume_settings& volume() const = 0;
    // The new volumes count from now on, for volume() too, even when they
    // cannot be written: the game goes on with them either way.
    virtual result save_volume(const volume_settings& volume) = 0;

    // The notification switches and quiet hours, as written (the game reads
    // them); a new choice counts at once, as the volumes do.
    virtual const notification_settings& notification_choices() const = 0;
    virtual result save_notification_choices(const notification_settings& choices) = 0;
    // The text and interface scale in percent, one of interface_scales; as
    // with the volumes, a new one counts at once even when it is not written.
    virtual int interface_scale() const = 0;
    virtual result save_interface_scale(int percent) = 0;
};

}  // namespace platform
