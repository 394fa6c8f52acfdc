#pragma once
// Parsing JSON text read from a user's file, with one-line messages that name
// the file and the place ("file:line:column: what").
#include <nlohmann/json.hpp>

#include <string>

namespace host {

// Line and column (both from 1) of a byte offset in the text.
std::string JsonLineColumn(const std::string& text, size_t byte);

// Parses the text. On any error of the JSON library (syntax, a number that
// does not fit a double, bad UTF-8, ...) returns false with the message.
bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json* out, std::string* message);

}  // namespace host
