#pragma once
// What a call of the importer throws, for the tests of its failures.
#include <exception>
#include <functional>
#include <string>

namespace qw::import::test {

// The message of the exception f throws; empty when it throws none.
inline std::string ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

} // namespace qw::import::test
