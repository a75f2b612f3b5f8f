#include "app/game_runtime.h"

#include "screens/screencatalog.h"

namespace durnhollow {

game_runtime::game_runtime(platform::services& os, platform::persistence& backing, key_checking checking)
    : os_(os), store_(&backing), host_(os.http, os.log), context_{store_, host_, os_} {
    store_.check_keys(checking, &os.log);
    if (checking == key_checking::strict) {
        host_.on_layout_fault([this](const std::string& fault) {
            os_.log.warning(fault);
            layout_faults_.push_back(fault);
        });
    }
    register_screens(host_, context_);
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
    return store_.load();
}

bool game_runtime::open_screen(const std::string& name) {
    host_.load_screen(name);
    return host_.apply_pending_load();
}

void game_runtime::frame(double now) {
    host_.apply_pending_load();
    host_.frame(now);
    commit();
    os_.notifications.poll(os_.clock.unix_seconds());
    os_.browser.poll();
}

void game_runtime::commit() {
    const bool was_saving = last_commit_.ok;
    last_commit_ = store_.commit();
    // Said once when saving starts failing and once when it works again.
    if (was_saving && !last_commit_) os_.log.warning("The game could not be saved: " + last_commit_.error);
    if (!was_saving && last_commit_) os_.log.warning("The game is saved again");
    for (const platform::local_notification& n : store_.take_committed_notifications()) os_.notifications.committed(n);
}

}  // namespace durnhollow
