#pragma once
#include <string>
#include <vector>

#include "platform/http_client.h"

namespace platform {

// A time endpoint under a script's control. Every request ends at the next
// poll (the next frame) with whatever the endpoint answers at that moment.
class scripted_http final : public http_client {
public:
    void go_offline(std::string error = "Cannot connect to destination host");
    void answer(int status, std::string body);

    request_id start_get(const std::string& url) override;
    void poll(std::vector<http_response>& finished) override;
    void cancel(request_id id) override;

    std::size_t in_flight() const { return pending_.size(); }

private:
    bool online_ = false;
    int status_ = 200;
    std::string body_;
    std::string error_ = "Cannot connect to destination host";
    request_id next_ = 1;
    std::vector<request_id> pending_;
};

}  // namespace platform
