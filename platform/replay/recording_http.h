#pragma once
#include "platform/http_client.h"
#include "platform/replay/record_writer.h"

namespace platform {

// Asks another client and writes down each request it starts and each
// answer it hands back.
class recording_http final : public http_client {
public:
    recording_http(http_client& inner, record_writer& out) : inner_(inner), out_(out) {}
    request_id start_get(const std::string& url) override;
    void poll(std::vector<http_response>& finished) override;
    void cancel(request_id id) override { inner_.cancel(id); }

private:
    http_client& inner_;
    record_writer& out_;
};

}  // namespace platform
