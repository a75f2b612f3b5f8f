#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/driver/script_driver.h"

namespace {

void usage(std::ostream& out) {
    out << "usage: durnhollow-driver [--seed N] [--store FILE] [SCRIPT]\n"
           "Plays Durnhollow headless from a script (one command a line; standard input when\n"
           "no SCRIPT is named). The outside world is faked and time is virtual; the store is\n"
           "kept in memory unless --store names a store file.\n"
           "Commands: minute N | respond STATUS TEXT | offline | draws V... | open NAME |\n"
           "  run SECONDS | frames N | press WIDGET | call CLASS.METHOD [ARG] | type WIDGET TEXT |\n"
           "  choose WIDGET TEXT | set KEY INT | sets KEY TEXT | get KEY... | keys | widget NAME |\n"
           "  toast | notifications | log | links | audio | screen | restart\n";
}

}  // namespace

int main(int argc, char** argv) {
    durnhollow::script_driver::options opts;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage(std::cout);
            return 0;
        }
        if (arg == "--version") {
            std::cout << "durnhollow-driver " DURNHOLLOW_VERSION "\n";
            return 0;
        }
        if ((arg == "--seed" || arg == "--store") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--store") {
                opts.store_file = value;
                continue;
            }
            char* end = nullptr;
            const unsigned long seed = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0') {
                std::cerr << "durnhollow-driver: --seed needs a whole number\n";
                return 2;
            }
            opts.seed = static_cast<std::uint32_t>(seed);
            continue;
        }
        if (!arg.empty() && arg[0] == '-') {
            std::cerr << "durnhollow-driver: unknown option " << arg << "\n";
            usage(std::cerr);
            return 2;
        }
        if (!script.empty()) {
            std::cerr << "durnhollow-driver: only one script at a time\n";
            return 2;
        }
        script = arg;
    }
    durnhollow::script_driver driver(opts, std::cout);
    if (script.empty()) return driver.run(std::cin);
    std::ifstream file(script);
    if (!file) {
        std::cerr << "durnhollow-driver: cannot read the script " << script << "\n";
        return 2;
    }
    return driver.run(file);
}
