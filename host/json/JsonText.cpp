#include "json/JsonText.h"
#include "base/Failure.h"
#include "base/MessageText.h"

#include <unordered_set>
#include <vector>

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
// The library's message without its "[json.exception...] " prefix, and
// the text it quotes ("last read: '...'", as long as the token) cut.
std::string Reason(const nlohmann::json::exception& e) {
    std::string what = e.what();
    size_t p = what.find("] ");
    if (p != std::string::npos) what = what.substr(p + 2);
    const std::string lastRead = "last read: '";
    size_t from = what.find(lastRead);
    size_t to = what.rfind('\'');
    if (from != std::string::npos && to != std::string::npos && to >= from + lastRead.size()) {
        from += lastRead.size();
        what = what.substr(0, from) + CutForMessage(what.substr(from, to - from)) + what.substr(to);
    }
    return what;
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
// What is refused before the text is parsed: the first bracket nested
// deeper than the limit, or the place where the text holds more values
// than kMaxJsonValues (npos when there is none). Brackets and commas inside
// strings do not count; a text that is not JSON is left to the parser to
// name. Values are counted as one for each array and object, and one for
// each comma between elements (one more than an empty array or object
// holds, which only makes tiny values count for more).
struct TooMuch {
    size_t deep = std::string::npos, many = std::string::npos;
};
TooMuch Scan(const std::string& text, size_t limit) {
    TooMuch found;
    size_t depth = 0, values = 1;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++values;
            if (++depth > limit) {
                found.deep = i;
                return found;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == ',') {
            ++values;
        }
        if (values > kMaxJsonValues && found.many == std::string::npos) found.many = i;
    }
    return found;
}

// The offset of the first key that an object of the (parsed, so sound) text
// gives a second time, and the key; npos when none is. The library keeps
// one of the two without a word, so a file that says a thing twice would
// do only one of them. Keys are compared as the library reads them (with
// their escapes undone).
size_t RepeatedKey(const std::string& text, std::string* key) {
    struct Open {
        bool object;
        bool expectKey;
        std::unordered_set<std::string> keys;
    };
    std::vector<Open> open;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{' || c == '[') {
            open.push_back({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!open.empty()) open.pop_back();
        } else if (c == ',') {
            if (!open.empty() && open.back().object) open.back().expectKey = true;
        } else if (c == '"') {
            size_t start = i;
            bool escaped = false;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') escaped = true, ++i;
            if (open.empty() || !open.back().object || !open.back().expectKey) continue;
            open.back().expectKey = false;
            std::string name = text.substr(start + 1, i - start - 1);
            if (escaped) name = nlohmann::json::parse(text.substr(start, i - start + 1)).get<std::string>();
            if (!open.back().keys.insert(name).second) {
                *key = std::move(name);
                return start;
            }
        }
    }
    return std::string::npos;
}
}  // namespace

bool ParseJsonText(const std::string& text, const std::string& file, nlohmann::json* out, std::string* message,
                   size_t maxNesting) {
    const TooMuch scan = Scan(text, maxNesting);
    if (scan.deep != std::string::npos)
        return FailWith(message, file + ":" + JsonLineColumn(text, scan.deep) +
                                     ": arrays and objects nested more than " + std::to_string(maxNesting) + " deep");
    if (scan.many != std::string::npos)
        return FailWith(message, file + ":" + JsonLineColumn(text, scan.many) + ": more than " +
                                     std::to_string(kMaxJsonValues) + " values (numbers, texts, arrays and objects)");
    try {
        *out = nlohmann::json::parse(text);
        std::string key;
        size_t again = RepeatedKey(text, &key);
        if (again != std::string::npos)
            return FailWith(message, file + ":" + JsonLineColumn(text, again) + ": " + QuotedForMessage(key) +
                                         " is given twice in one object");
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
