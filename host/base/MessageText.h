#pragma once
// Text a user wrote (a widget name, a file name, a key), as a message
// quotes it: cut to a length a person reads at a glance, so that a name of a
// megabyte makes a message of one line.
#include <cstddef>
#include <string>

namespace host {
// Longer text is cut to this many bytes (at a character's start) and "…" added.
constexpr size_t kMessageTextBytes = 100;

std::string CutForMessage(const std::string& text);
// The same in double quotes: "Check digt".
std::string QuotedForMessage(const std::string& text);
}  // namespace host
