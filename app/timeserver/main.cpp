// durnhollow-timeserver: the game's network clock, served on loopback.

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/timeserver/minute_clock.h"
#include "app/timeserver/time_server.h"
#include "app/timeserver/timeserver_command_line.h"

#ifndef DURNHOLLOW_VERSION
#define DURNHOLLOW_VERSION "unknown"
#endif

namespace {

constexpr const char* program = "durnhollow-timeserver";

// Written under a temporary name and renamed, so a test polling for the file
// never reads half a number.
platform::result write_port_file(const std::string& file, int port) {
    // Beside the final file, so the rename stays on one file system; the process id keeps two
    // servers given the same path from writing into one temporary file.
    const std::string partial = file + ".partial." + std::to_string(::getpid());
    {
        std::ofstream out(partial, std::ios::trunc);
        out << port << '\n';
        // Closed before the check, because buffered output may fail only when it is flushed.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(partial, ignored);
            return platform::result::failure("cannot write the port file '" + file + "'");
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, file, renamed);
    if (renamed) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        return platform::result::failure("cannot write the port file '" + file + "': " + renamed.message());
    }
    return platform::result::success();
}

// Runs the server until SIGINT or SIGTERM and returns the exit status: 0 after a requested stop, 1
// when it could not start or stopped by itself.
int serve(const timeserver::timeserver_options& options) {
    // Signals are taken by sigwait on this thread only: block them before any
    // thread starts so that every server thread inherits the mask.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);
    ::signal(SIGPIPE, SIG_IGN);

    // The served time starts running here, before the port is bound. A given start minute begins
    // at its first nanosecond, while the default also takes over the position within the real
    // minute.
    const auto clock = options.start_minute
                           ? timeserver::minute_clock(*options.start_minute, std::chrono::nanoseconds(0), options.speed,
                                                      timeserver::minute_clock::steady::now())
                           : timeserver::minute_clock::from_system_time(options.speed);
    timeserver::time_server server(options, clock);
    // Binding comes before the port file and the URL are written, since with port 0 the real port
    // is known only afterwards. The socket is then already listening, so a client that connects
    // before run() starts waits in the queue.
    if (const auto bound = server.bind(); !bound) {
        std::cerr << program << ": " << bound.error << '\n';
        return 1;
    }
    if (!options.port_file.empty()) {
        if (const auto written = write_port_file(options.port_file, server.port()); !written) {
            std::cerr << program << ": " << written.error << '\n';
            return 1;
        }
    }

    // std::endl flushes, so a program reading this through a pipe sees the line at once.
    std::cout << program << " listening on " << server.url() << std::endl;
    std::cerr << program << ": starting at minute " << clock.start_minute() << ", " << clock.speed().to_string()
              << " minute(s) per real minute\n";

    std::atomic<bool> failed{false};
    // run() blocks until the server ends, so it gets its own thread and leaves this one free for
    // sigwait().
    std::thread listener([&] {
        if (!server.run()) {
            // Set before the signal is sent, so the flag is already true when the main thread
            // wakes.
            failed = true;
            // Wake the main thread, which otherwise waits for a signal.
            ::kill(::getpid(), SIGTERM);
        }
    });
    int signal_number = 0;
    // A blocked signal stays pending, so one that arrives before this call is not lost.
    sigwait(&stop_signals, &signal_number);
    // stop() returns at once if run() has not begun yet; join() then waits for the listener to see
    // the request and end. Both must come before failed is read for the exit status.
    server.stop();
    listener.join();

    if (!options.port_file.empty()) {
        std::error_code ignored;
        // Removed only once serving has ended, so a leftover file does not point to a port that is
        // no longer served.
        std::filesystem::remove(options.port_file, ignored);
    }
    if (failed) {
        std::cerr << program << ": the server stopped serving unexpectedly\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto line = timeserver::timeserver_command_line::parse(args);
    // Exit statuses: 2 for a bad command line, 1 for a server that failed, 0 otherwise.
    switch (line.what) {
        case timeserver::timeserver_command_line::action::help:
            std::cout << timeserver::timeserver_command_line::usage();
            return 0;
        case timeserver::timeserver_command_line::action::version:
            std::cout << program << ' ' << DURNHOLLOW_VERSION << '\n';
            return 0;
        case timeserver::timeserver_command_line::action::error:
            std::cerr << program << ": " << line.error << "\nTry '" << program << " --help' for the options.\n";
            return 2;
        case timeserver::timeserver_command_line::action::run: break;
    }
    return serve(line.options);
}
