#include "app/window/window_services.h"

#include "platform/real/settings_loader.h"

namespace durnhollow {
namespace {

// One the window has not is said once in the log.
int interface_scale_of(const platform::settings& settings, platform::log& log) {
    std::vector<std::string> warnings;
    const int percent = platform::settings_file_store::interface_scale_from(settings.interface_scale, warnings);
    for (const std::string& warning : warnings) log.warning(warning);
    return percent;
}

}  // namespace

window_services::window_services(const platform::settings& settings, platform::log& log, platform::sqlite_store& store,
                                 const std::filesystem::path& resources)
    : audio(resources / "sounds", log),
      notifications(&store, log, "Durnhollow"),
      browser(log),
      adverts(resources / "pictures", log),
      review(browser, settings.store_page_link, log),
      settings_store(settings.file, settings.volume, settings.notifications, interface_scale_of(settings, log)),
      saves(platform::data_dir_of(settings), clock),
      services{log,      http,    audio,  notifications, browser,        random, clock,
               settings, adverts, review, clipboard,     settings_store, saves} {
    audio.set_volume(settings.volume);
    // The first screen asks for the time before the window opens: nothing
    // goes out, and libcurl is not loaded, until the window's first frame.
    http.hold(true);
}

}  // namespace durnhollow
