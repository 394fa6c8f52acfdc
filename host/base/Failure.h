#pragma once
// Failing with a message. The message goes where the caller asked for one;
// a caller that passes nil only wants to know that it failed.
#include <string>
#include <utility>

namespace host {
// Always false, so that a failing function can `return FailWith(message, ...)`.
inline bool FailWith(std::string* message, std::string text) {
    if (message) *message = std::move(text);
    return false;
}
}  // namespace host
