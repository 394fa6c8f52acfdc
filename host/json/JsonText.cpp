#include "json/JsonText.h"
#include "base/Failure.h"

namespace host {

std::string JsonLineColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, col = 1;
        else ++col;
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

namespace {
// The library's message without its "[json.exception...] " prefix.
std::string Reason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    size_t p = what.find("] ");
    return p == std::string::npos ? what : what.substr(p + 2);
}

// A number overflow names its token but not its place: the place is the
// token's first whole occurrence in the text.
std::string PlaceOfToken(const std::string& text, const std::string& reason) {
    size_t open = reason.find('\'');
    size_t close = open == std::string::npos ? open : reason.find('\'', open + 1);
    if (close == std::string::npos || close == open + 1) return std::string();
    std::string token = reason.substr(open + 1, close - open - 1);
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) {
        auto numeric = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'; };
        bool before = at > 0 && numeric(text[at - 1]);
        bool after = at + token.size() < text.size() && numeric(text[at + token.size()]);
        if (!before && !after) return JsonLineColumn(text, at);
    }
    return std::string();
}
// The offset of the first bracket nested deeper than the limit, or npos.
// Brackets inside strings do not count; a text that is not JSON is left to
// the parser to name.
size_t TooDeep(const std::string& text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string::npos;
}
}  // namespace

bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json* out, std::string* message,
                   size_t maxNesting) {
    size_t deep = TooDeep(text, maxNesting);
    if (deep != std::string::npos)
        return FailWith(message, file + ":" + JsonLineColumn(text, deep) + ": arrays and objects nested more than " +
                                     std::to_string(maxNesting) + " deep");
    try {
        *out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& e) {
        std::string reason = Reason(e);
        size_t p = reason.find("syntax error");
        if (p != std::string::npos) reason = reason.substr(p);
        return FailWith(message, file + ":" + JsonLineColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": " + reason);
    } catch (const nlohmann::json::exception& e) {
        std::string reason = Reason(e);
        std::string place = PlaceOfToken(text, reason);
        return FailWith(message, file + ":" + (place.empty() ? std::string() : place + ":") + " " + reason);
    } catch (const std::exception& e) {
        return FailWith(message, file + ": " + e.what());
    }
}

}  // namespace host
