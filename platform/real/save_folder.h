#pragma once
#include <filesystem>
#include <string>

#include "platform/device_clock.h"
#include "platform/real/zlib_save_codec.h"
#include "platform/save_shelf.h"

namespace platform {

// The real shelf: exports in exports/ and the games imports replaced in
// backups/, in the data folder, named by the device clock.
class save_folder final : public save_shelf {
public:
    save_folder(std::filesystem::path data_dir, const device_clock& clock)
        : data_dir_(std::move(data_dir)), clock_(clock) {}

    const save_codec& codec() const override { return codec_; }
    result keep_export(const std::string& line, std::string& where) override;
    result keep_replaced(const std::string& game, std::string& where) override;

private:
    std::filesystem::path data_dir_;
    const device_clock& clock_;
    zlib_save_codec codec_;
};

}  // namespace platform
