/*
 * Keeps settings in memory only: each save overwrites the member that the matching getter returns,
 * and reports success. Through instance() the whole process shares one set of choices.
 */
#pragma once
#include "platform/settings_store.h"

namespace platform {

// A platform with no settings file: the volumes and notification choices last until the game closes.
class no_settings_store final : public settings_store {
public:
    const volume_settings& volume() const override { return volume_; }
    result save_volume(const volume_settings& volume) override {
        volume_ = volume;
        return result::success();
    }

    const notification_settings& notification_choices() const override { return choices_; }
    result save_notification_choices(const notification_settings& choices) override {
        choices_ = choices;
        return result::success();
    }
    int interface_scale() const override { return scale_; }
    // Kept as given, without a check against interface_scales, so the caller passes a known scale.
    result save_interface_scale(int percent) override {
        scale_ = percent;
        return result::success();
    }

    static no_settings_store& instance() {
        static no_settings_store none;
        return none;
    }

private:
    volume_settings volume_;
    notification_settings choices_;
    // Until the first save the scale reads as the default, 100.
    int scale_ = default_interface_scale;
};

}  // namespace platform
