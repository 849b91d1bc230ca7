// quenwick-chains: see HelpText() in Chains.cpp or run it with --help.
#include <iostream>
#include <string>
#include <vector>

#include "chains/Chains.h"

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = qw::chains::Run(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
