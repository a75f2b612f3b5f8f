#include "app/game_runtime.h"

#include "defence/firstwave.h"
#include "feedback/Toast.h"
#include "feedback/notificationrules.h"
#include "screens/layouttable.h"
#include "screens/screencatalog.h"
#include "widgets/keys_help_panel.h"

namespace durnhollow {

game_runtime::game_runtime(platform::services& os, platform::persistence& backing, options opts)
    : os_(os),
      store_(&backing),
      host_(os.http, os.log),
      context_{store_, host_, os_, &journal_},
      first_wave_due_(opts.debug_first_wave) {
    store_.check_keys(opts.checking, &os.log);
    if (opts.checking == key_checking::strict) {
        host_.on_layout_fault([this](const std::string& fault) {
            os_.log.warning(fault);
            layout_faults_.push_back(fault);
        });
    }
    register_screens(host_, context_);
    // F1 over any screen, in the window and in the driver alike.
    host_.keep(keys_help_panel::tag, std::make_unique<keys_help_panel>(host_));
}

std::vector<std::string> game_runtime::take_faults() {
    std::vector<std::string> faults = store_.take_key_faults();
    faults.insert(faults.end(), layout_faults_.begin(), layout_faults_.end());
    layout_faults_.clear();
    return faults;
}

game_runtime::~game_runtime() {
    // Whatever the last frame changed still reaches the disk.
    if (store_.has_changes()) commit();
}

platform::result game_runtime::open() {
    platform::result loaded = store_.load();
    if (loaded) journal_.load(store_, os_.log);
    notification_rules::of(context_);  // a setting it cannot use is heard of at start
    return loaded;
}

bool game_runtime::open_screen(const std::string& name) {
    host_.load_screen(name);
    return host_.apply_pending_load();
}

void game_runtime::frame(double now) {
    host_.apply_pending_load();
    host_.frame(now);
    // The wave is timed from the fetched minute: it comes once there is one.
    if (first_wave_due_ && store_.getInt("epochminutes") != 0) {
        firstwave(context_);
        first_wave_due_ = false;
    }
    commit();
    os_.notifications.poll(os_.clock.unix_seconds());
    os_.browser.poll();
}

void game_runtime::commit() {
    const bool was_saving = last_commit_.ok;
    last_commit_ = store_.commit();
    // An import brought a journal of its own.
    if (store_.journal_replacements() != journal_replacements_) {
        journal_replacements_ = store_.journal_replacements();
        journal_.load(store_, os_.log);
    }
    // Said once when saving starts failing and once when it works again.
    if (was_saving && !last_commit_) os_.log.warning("The game could not be saved: " + last_commit_.error);
    if (!was_saving && last_commit_) os_.log.warning("The game is saved again");
    for (const platform::local_notification& n : store_.take_committed_notifications()) os_.notifications.committed(n);
}

game_runtime::wake game_runtime::next_wake() {
    wake next;
    next.requests_in_flight = host_.timeline().pending_requests() > 0;
    next.at = host_.timeline().next_deadline();
    if (const Toast* shown = Toast::Instance(host_); shown != nullptr && shown->isToasting()) {
        const double ends = host_.now() + static_cast<double>(shown->duration() - shown->counter());
        if (!next.at || ends < *next.at) next.at = ends;
    }
    return next;
}

bool game_runtime::clock_awaited() const {
    const engine::screen* shown = host_.current();
    const engine::widget* cover = shown != nullptr ? shown->find(std::string(loading_cover.name)) : nullptr;
    return cover != nullptr && cover->active();
}

}  // namespace durnhollow
