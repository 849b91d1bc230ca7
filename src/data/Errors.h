#pragma once
// The program's errors: one exception type carrying the exact message shown to the
// user ("Range check error", ...). Every handler lets it escape to the one wrapper in
// the UI, which shows it with a full stop added.
#include <stdexcept>
#include <string>

namespace qw {

inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kReadBeyondEnd = "Read beyond end of file";
inline constexpr const char* kInvalidNumeric = "Invalid numeric input";
inline constexpr const char* kRangeCheck = "Range check error";
inline constexpr const char* kIntegerOverflow = "Integer overflow";

class QuenwickError : public std::runtime_error {
  public:
    explicit QuenwickError(const std::string& message) : std::runtime_error(message) {}
};

[[noreturn]] void Fail(const char* message);
[[noreturn]] inline void RangeError()
{
    Fail(kRangeCheck);
}

// Range check of a table index: lo <= i <= hi, else "Range check error".
inline void CheckRange(long long i, long long lo, long long hi)
{
    if (i < lo || i > hi)
        RangeError();
}

// The text of an error as the message box shows it: a full stop added when the
// message does not end with one.
std::string ErrorBoxText(const std::string& message);

} // namespace qw
