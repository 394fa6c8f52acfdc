#pragma once
// Parsing JSON text read from a user's file, with one-line messages that name
// the file and the place ("file:line:column: what").
#include <nlohmann/json.hpp>

#include <string>

namespace host {

// Line and column (both from 1) of a byte offset in the text.
std::string JsonLineColumn(const std::string& text, size_t byte);

// Arrays and objects nested deeper than this are refused before they are
// parsed: every reader walks what it parsed by recursion, and a real file
// of any kind nests a few dozen levels (a document's items at most 100
// groups deep take some 200).
constexpr size_t kMaxJsonNesting = 512;
// A text with more values than this is refused before it is parsed: the
// parsed tree takes up to some 70 bytes a value (an empty object in
// three bytes), so this keeps it within 300 MB whatever the text's size;
// a description of the most objects a document may hold has some 1.5
// million, a resource file a few thousand.
constexpr size_t kMaxJsonValues = 4000000;

// Parses the text. Nesting deeper than `maxNesting`, or more values than
// kMaxJsonValues, is refused with the place of the first bracket too deep
// or of the value too many. On any error of the JSON library (syntax, a number that
// does not fit a double, bad UTF-8, ...) returns false with the message.
[[nodiscard]] bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json* out,
                                 std::string* message, size_t maxNesting = kMaxJsonNesting);

}  // namespace host
