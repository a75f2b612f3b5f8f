#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings_store.h"

namespace platform {

// Keeps the volumes in memory and remembers every save; a test can make the
// saves fail.
class recording_settings_store final : public settings_store {
public:
    const volume_settings& volume() const override { return volume_; }
    result save_volume(const volume_settings& volume) override {
        volume_ = volume;
        if (failure_) return result::failure(*failure_);
        saved_.push_back(volume);
        return result::success();
    }

    const notification_settings& notification_choices() const override { return choices_; }
    result save_notification_choices(const notification_settings& choices) override {
        choices_ = choices;
        if (failure_) return result::failure(*failure_);
        saved_choices_.push_back(choices);
        return result::success();
    }
    int interface_scale() const override { return scale_; }
    result save_interface_scale(int percent) override {
        scale_ = percent;
        if (failure_) return result::failure(*failure_);
        saved_scales_.push_back(percent);
        return result::success();
    }

    // Every later save fails with this text; nullopt makes them succeed again.
    void fail_saves(std::optional<std::string> error) { failure_ = std::move(error); }
    // The volumes of the saves that succeeded, in order.
    const std::vector<volume_settings>& saved() const { return saved_; }
    const std::vector<notification_settings>& saved_choices() const { return saved_choices_; }
    const std::vector<int>& saved_scales() const { return saved_scales_; }

private:
    volume_settings volume_;
    std::optional<std::string> failure_;
    std::vector<volume_settings> saved_;
    notification_settings choices_;
    std::vector<notification_settings> saved_choices_;
    int scale_ = default_interface_scale;
    std::vector<int> saved_scales_;
};

}  // namespace platform
