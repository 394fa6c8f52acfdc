#include "base/MessageText.h"

namespace host {

std::string CutForMessage(const std::string& text) {
    if (text.size() <= kMessageTextBytes) return text;
    size_t end = kMessageTextBytes;
    // Back to the start of a UTF-8 character: never half of one.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "\xE2\x80\xA6";
}

std::string QuotedForMessage(const std::string& text) { return "\"" + CutForMessage(text) + "\""; }

}  // namespace host
