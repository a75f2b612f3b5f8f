#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"
#include "platform/window_settings.h"

namespace platform {

// Saves the volumes, the interface scale and the window's place into the settings file: only
// their own lines change
// (added at the end when missing); every other line, comment and blank line
// stays as the player wrote it. The file is replaced whole, through a new
// file renamed over it, so a crash leaves either the old file or the new one.
class settings_file_store final : public settings_store {
public:
    settings_file_store(std::filesystem::path file, const volume_settings& volume,
                        const notification_settings& choices = {}, int interface_scale = default_interface_scale);

    const volume_settings& volume() const override { return volume_; }
    result save_volume(const volume_settings& volume) override;

    // The file's text with the volume lines set to volume.
    static std::string with_volume(const std::string& text, const volume_settings& volume);

    const notification_settings& notification_choices() const override { return choices_; }
    result save_notification_choices(const notification_settings& choices) override;
    // The file's text with the notification lines set to choices; an empty value writes no line.
    static std::string with_notification_choices(const std::string& text, const notification_settings& choices);
    int interface_scale() const override { return scale_; }
    result save_interface_scale(int percent) override;
    static std::string with_interface_scale(const std::string& text, int percent);
    // The scale the settings file asks for (nothing written: the default);
    // one that is none of the scales is the default too, with a warning.
    static int interface_scale_from(std::string_view written, std::vector<std::string>& warnings);

    // The window's lines, as it closes; an empty value writes no line.
    result save_window(const window_settings& window);
    static std::string with_window(const std::string& text, const window_settings& window);

private:
    // The file's text replaced by changed(text).
    result save(const std::function<std::string(const std::string&)>& changed) const;

    std::filesystem::path file_;
    volume_settings volume_;
    notification_settings choices_;
    int scale_;
};

}  // namespace platform
