#pragma once
// The options every command of the project answers: --help (the usage, on standard
// output, status 0), --version (the name and version, status 0); any other option is
// refused with the usage on standard error and status 2, as is a wrong number of
// arguments. "--" ends the options.
#include <cstdio>
#include <string>
#include <vector>

#ifndef QUENWICK_VERSION
#define QUENWICK_VERSION "unknown"
#endif

namespace qw::cli {

struct CommandLine {
    bool exit = false; // true: end the program with `status`
    int status = 0;
    std::vector<std::string> args; // the arguments that are not options
};

// `usage` is the full text of --help, ending in a newline.
inline CommandLine ParseCommandLine(int argc, char** argv, const char* name, const char* usage,
                                    std::size_t minArgs, std::size_t maxArgs)
{
    CommandLine c;
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (options && a == "--") {
            options = false;
        } else if (options && (a == "--help" || a == "-h")) {
            std::fputs(usage, stdout);
            c.exit = true;
            return c;
        } else if (options && a == "--version") {
            std::printf("%s %s\n", name, QUENWICK_VERSION);
            c.exit = true;
            return c;
        } else if (options && a.size() > 1 && a[0] == '-') {
            std::fprintf(stderr, "%s: unknown option %s\n%s", name, a.c_str(), usage);
            c.exit = true;
            c.status = 2;
            return c;
        } else {
            c.args.push_back(a);
        }
    }
    if (c.args.size() < minArgs || c.args.size() > maxArgs) {
        std::fprintf(stderr, "%s: wrong number of arguments\n%s", name, usage);
        c.exit = true;
        c.status = 2;
    }
    return c;
}

} // namespace qw::cli
