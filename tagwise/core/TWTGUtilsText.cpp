// Tidying texts for labels, reports and dialog fields.
#include <memory>

#include "TWTGUtils.h"
#include "document/IDocument.h"

namespace {
constexpr PlatformChar kCR = 13;
constexpr PlatformChar kLF = 10;
constexpr PlatformChar kBlank = 32;
}  // namespace

// Replaces characters one for one, so the length stays the same and CR LF becomes two blanks. A
// nonzero keepCR spares the carriage returns; line feeds still turn into blanks.
PMString TWTGUtils::RemoveCRLF(const PMString& text, int16 keepCR) {
    std::u16string out(text.GetUTF16());
    for (char16_t& c : out) {
        if (c == kLF || (c == kCR && !keepCR)) c = kBlank;
    }
    PMString result(out);
    result.SetTranslatable(text.IsTranslatable());
    return result;
}

// Walks back from the end, so breaks inside the text stay: "a", CR, "b", CR, LF has 5 characters
// and is cut to the first 3.
PMString TWTGUtils::RemoveTrailingCRLF(const PMString& text) {
    if (text.IsEmpty()) return PMString();
    int32 end = text.CharCount();
    while (end > 0 && (text[end - 1] == kCR || text[end - 1] == kLF)) --end;
    return GetSubstringSafe(text, 0, end);
}

PMString TWTGUtils::GetFileName(IDocument* document) {
    PMString name;
    if (document) document->GetName(name);
    return name;
}

PMString TWTGUtils::GetSubstringSafe(PMString text, int32 position, int32 count) {
    // Takes ownership of the new string; a null piece becomes an empty result.
    std::unique_ptr<PMString> piece(text.Substring(position, count));
    PMString result = piece ? *piece : PMString();
    result.SetTranslatable(kFalse);
    return result;
}

PMString TWTGUtils::convertFromInternalStyleName(PMString styleName) { return styleName; }
