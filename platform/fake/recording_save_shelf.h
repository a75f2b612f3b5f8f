#pragma once
#include <string>
#include <vector>

#include "platform/no_save_shelf.h"
#include "platform/save_shelf.h"

namespace platform {

// Keeps what it is given in memory, over whatever codec it is handed (the
// real one lives with the real platform); without one it carries nothing.
class recording_save_shelf final : public save_shelf {
public:
    void use(const save_codec& codec) { codec_ = &codec; }
    // The next keeping of either kind fails with this text (a full disk).
    void fail_with(std::string error) { failure_ = std::move(error); }

    const save_codec& codec() const override { return codec_ != nullptr ? *codec_ : no_save_shelf::instance().codec(); }
    result keep_export(const std::string& line, std::string& where) override {
        return keep(exports, line, "exports/durnhollow-", where);
    }
    result keep_replaced(const std::string& game, std::string& where) override {
        return keep(replaced, game, "backups/replaced-by-import-", where);
    }

    std::vector<std::string> exports;
    std::vector<std::string> replaced;

private:
    result keep(std::vector<std::string>& into, const std::string& text, const std::string& name, std::string& where) {
        if (!failure_.empty()) return result::failure(std::exchange(failure_, {}));
        into.push_back(text);
        where = name + std::to_string(into.size()) + ".txt";
        return result::success();
    }

    const save_codec* codec_ = nullptr;
    std::string failure_;
};

}  // namespace platform
