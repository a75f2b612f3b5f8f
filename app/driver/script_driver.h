#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/driver/log_digest.h"
#include "app/game_runtime.h"
#include "platform/fake/fake_platform.h"
#include "platform/fake/memory_persistence.h"
#include "platform/persistence.h"

namespace durnhollow {

// Plays the game headless from a script: fakes for the outside world, a
// virtual clock, and the store in memory or in a store file.
class script_driver {
public:
    struct options {
        std::uint32_t seed = 1;
        std::optional<std::filesystem::path> store_file;
    };

    script_driver(options opts, std::ostream& out);
    ~script_driver();

    // Runs every line; the exit status: 0, 1 when the store cannot be opened,
    // 2 for a bad line.
    int run(std::istream& in);

private:
    // False when the line is malformed or unknown (already reported).
    bool execute(const std::string& line);
    bool start_app();
    void stop_app();
    void run_frames(long frames);
    bool fail(const std::string& message);
    void refuse(const std::string& message);
    void print_widget(const std::string& name);

    options opts_;
    std::ostream& out_;
    std::unique_ptr<platform::fake_platform> world_;
    platform::memory_persistence memory_;
    std::unique_ptr<platform::persistence> file_store_;
    std::unique_ptr<game_runtime> runtime_;
    log_digest log_;
    long frame_ = 0;  // frames since the app started
    std::size_t notifications_seen_ = 0;
    std::size_t links_seen_ = 0;
};

}  // namespace durnhollow
