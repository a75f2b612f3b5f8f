#pragma once
#include "platform/http_client.h"
#include "platform/replay/record_reader.h"

namespace platform {

// Gives back the requests' names and answers a recording holds, each at
// the poll that had it.
class replaying_http final : public http_client {
public:
    explicit replaying_http(record_reader& in) : in_(in) {}
    request_id start_get(const std::string& url) override;
    void poll(std::vector<http_response>& finished) override;
    void cancel(request_id) override {}

private:
    record_reader& in_;
};

}  // namespace platform
