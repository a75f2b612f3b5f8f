#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/driver/log_digest.h"
#include "app/driver/script_driver.h"

namespace {

using testing::HasSubstr;
using testing::Not;

struct played {
    int status;
    std::string out;
};

played play(const std::string& script, durnhollow::script_driver::options opts = {}) {
    std::ostringstream out;
    std::istringstream in(script);
    durnhollow::script_driver driver(std::move(opts), out);
    const int status = driver.run(in);
    return {status, out.str()};
}

TEST(driver_log, lines_written_every_frame_are_counted_once_a_text_and_the_rest_keep_their_order) {
    platform::recording_log log;
    durnhollow::log_digest digest;
    for (int frame = 0; frame < 3; ++frame) {
        log.debug("frame line");
        if (frame == 1) log.info("once");
        log.debug(frame == 2 ? "last" : "frame line");
        digest.take(log);
    }
    log.warning("careful");
    digest.take(log);
    EXPECT_EQ(digest.print(),
              "log: once\n"
              "log warning: careful\n"
              "log debug: frame line (5 times)\n"
              "log debug: last (1 time)\n");
    EXPECT_EQ(digest.print(), "") << "a print starts the count afresh";
}

TEST(driver_log, a_script_sees_the_main_screens_frame_line_counted_per_log_command) {
    const played p = play("sets lang eng\nminute 29000000\nopen SampleScene 1\nrun 1\nlog\nframes 30\nlog\n");
    ASSERT_EQ(p.status, 0) << p.out;
    EXPECT_THAT(p.out, HasSubstr("log debug: kek3 (60 times)\n"));
    EXPECT_THAT(p.out, HasSubstr("log debug: kek3 (30 times)\n"));
    EXPECT_THAT(p.out, Not(HasSubstr("log: kek3")));
}

}  // namespace
