#include "data/Errors.h"

namespace qw {

void Fail(const char* message)
{
    throw QuenwickError(message);
}

std::string ErrorBoxText(const std::string& message)
{
    if (!message.empty() && message.back() == '.')
        return message;
    return message + ".";
}

} // namespace qw
