#pragma once
// Text of a story as UTF-16 code units. Commands receive it shared
// (WideStringConstPtr), so one text can be handed on without copies.
#include <memory>
#include <string>
#include "base/PMString.h"

// Characters with a meaning in stories.
constexpr PlatformChar kTextChar_CR = 0x000D;                         // paragraph end
constexpr PlatformChar kTextChar_ObjectReplacementCharacter = 0xFFFC;  // anchor of an inline graphic

class WideString {
public:
    WideString() = default;
    explicit WideString(const PMString& s) : fText(s.GetUTF16()) {}
    explicit WideString(const std::u16string& s) : fText(s) {}
    WideString(const PlatformChar* chars, int32 count);

    int32 Length() const { return static_cast<int32>(fText.size()); }
    int32 CharCount() const { return Length(); }
    bool16 IsEmpty() const { return fText.empty() ? kTrue : kFalse; }
    PlatformChar operator[](int32 i) const { return static_cast<PlatformChar>(fText[static_cast<size_t>(i)]); }
    void Append(PlatformChar c) { fText.push_back(static_cast<char16_t>(c)); }
    void Append(const WideString& s) { fText += s.fText; }
    void Clear() { fText.clear(); }
    const std::u16string& GetUTF16() const { return fText; }

    // The text as the host's string (not translatable).
    PMString GetSystemString() const;
    void GetSystemString(PMString* out) const;

    bool operator==(const WideString& o) const { return fText == o.fText; }
    bool operator!=(const WideString& o) const { return fText != o.fText; }

private:
    std::u16string fText;
};

typedef std::shared_ptr<WideString> WideStringPtr;
typedef std::shared_ptr<const WideString> WideStringConstPtr;
