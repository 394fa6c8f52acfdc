#pragma once
// The host's string: UTF-16 text plus a translatable flag. Translation goes
// through the string tables of the loaded plug-ins (see StringTables.h).
#include <string>
#include <string_view>
#include "base/HostTypes.h"
#include "base/PMReal.h"

class IPMStream;

class PMString {
public:
    // How a constructor treats its text: 0 literal, 1 translated later through
    // Translate, 2 translated at once.
    enum TranslationSpecifier { kNoTranslate = 0, kTranslateLater = 1, kTranslateDuringCall = 2 };

    PMString() = default;
    PMString(const char* utf8);  // NOLINT: implicit like the host's
    PMString(const char* utf8, TranslationSpecifier how);
    PMString(const std::string& utf8);  // NOLINT
    explicit PMString(const std::u16string& text) : fText(text) {}

    static PMString FromUTF16(const std::u16string& text, bool16 translatable = kFalse);

    // Character access (UTF-16 code units).
    int32 CharCount() const { return static_cast<int32>(fText.size()); }
    int32 Length() const { return CharCount(); }
    bool16 IsEmpty() const { return fText.empty(); }
    PlatformChar operator[](int32 i) const { return GetChar(i); }
    PlatformChar GetChar(int32 i) const;
    const std::u16string& GetUTF16() const { return fText; }
    std::string GetUTF8String() const;
    // 8-bit form in the platform character set (UTF-8 here); valid until the string changes.
    const char* GrabCString() const;

    // Translation.
    void SetTranslatable(bool16 t) { fTranslatable = t ? kTrue : kFalse; }
    bool16 IsTranslatable() const { return fTranslatable; }
    bool16 GetTranslatable() const { return fTranslatable; }
    // Replaces a translatable text by its string-table entry; the result is no
    // longer translatable. Text without an entry stays as it is.
    void Translate();

    // Editing.
    void Clear() { fText.clear(); }
    void SetString(const PMString& s) { fText = s.fText; }
    void SetCString(const char* utf8);
    void Append(const PMString& s) { fText += s.fText; }
    void Append(const char* utf8);
    // One 8-bit character; codes above 127 are Latin-1 characters (the
    // platform's single-byte set for this host).
    void Append(char c);
    void AppendW(PlatformChar c) { fText.push_back(static_cast<char16_t>(c)); }
    void Insert(const PMString& s, int32 pos = 0);
    void Remove(int32 pos = 0, int32 count = 1);
    void Truncate(int32 count);

    // Numbers. Integers in decimal. A real with precision -1 takes the shortest
    // form that reads back as the same value; otherwise `precision` decimals,
    // rounded when `roundOff` is set and cut otherwise, and with trailing zeros
    // (and a bare point) removed when `removeTrailingZeros` is set. Never an
    // exponent, never separators; negative zero is "0".
    void AppendNumber(int32 n);
    void AppendNumber(long n);
    void AppendNumber(const PMReal& n, long precision = 3, short roundOff = 0, short removeTrailingZeros = 0);
    // Whole-string conversions: an optional sign, then decimal digits (for the
    // real also one point). Anything else, or nothing, sets *err to 1.
    int32 GetAsNumber(int32* err = nullptr) const;
    PMReal GetAsDouble(int32* err = nullptr) const;

    // Search; -1 when not found.
    int32 IndexOfString(const PMString& s, int32 start = 0) const;
    int32 IndexOfCharacter(PlatformChar c, int32 start = 0) const;
    int32 LastIndexOfCharacter(PlatformChar c) const;
    // A new string (caller deletes) of `count` characters from `pos` (count -1
    // or past the end: the rest); nil when `pos` lies outside the text.
    PMString* Substring(int32 pos, int32 count = -1) const;

    bool16 IsEqual(const PMString& o, bool16 caseSensitive = kTrue, bool16 compareTranslatable = kFalse) const;
    bool operator==(const PMString& o) const { return fText == o.fText; }
    bool operator!=(const PMString& o) const { return fText != o.fText; }
    bool operator<(const PMString& o) const { return fText < o.fText; }
    PMString& operator+=(const PMString& o) { Append(o); return *this; }
    PMString operator+(const PMString& o) const { PMString r(*this); r.Append(o); return r; }

    // Stream form: int32 count of UTF-16 units, then the units; the
    // translatable flag is not stored.
    void ReadWrite(IPMStream* s);

private:
    std::u16string fText;
    bool16 fTranslatable = kTrue;
    mutable std::string fCache;
};

extern const PMString kNullString;

std::u16string UTF8ToUTF16(std::string_view s);
std::string UTF16ToUTF8(const std::u16string& s);
