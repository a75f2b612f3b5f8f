#pragma once
#include <string>
#include <string_view>

#include "platform/save_shelf.h"

namespace platform {

// A platform that cannot carry games: every export and import says so.
class no_save_shelf final : public save_shelf, private save_codec {
public:
    const save_codec& codec() const override { return *this; }
    result keep_export(const std::string& /*line*/, std::string& /*where*/) override { return none(); }
    result keep_replaced(const std::string& /*game*/, std::string& /*where*/) override { return none(); }

    static no_save_shelf& instance() {
        static no_save_shelf shelf;
        return shelf;
    }

private:
    static result none() { return result::failure("games cannot be exported or imported here"); }
    std::string encode(const save_document& /*document*/) const override { return {}; }
    result decode(std::string_view /*text*/, save_document& /*out*/) const override { return none(); }
};

}  // namespace platform
