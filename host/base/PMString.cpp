/*
 * Holds text as UTF-16 and converts from and to UTF-8 where text enters or leaves. Positions and
 * counts are in UTF-16 units, so a character above U+FFFF takes two of them. A flag says whether
 * the text is still a key to be translated; Translate looks it up and clears the flag. Number
 * parsing and formatting work on the plain text, without regard to that flag.
 */
#include "base/PMString.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/StringTables.h"
#include "streams/IPMStream.h"
#include "streams/StreamXfer.h"

const PMString kNullString;

namespace {
// Appends UTF-8 text as UTF-16 (a bad sequence becomes U+FFFD).
void AppendUTF8(std::u16string& out, std::string_view s) {
    // UTF-8 never has fewer bytes than the UTF-16 form has units, so this is enough room. Text
    // that already has content is left to the string's own growth.
    if (out.empty()) out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32 cp = 0xFFFD;
        size_t len = 1;
        // The lead byte gives the length of the sequence. A stray byte, or a sequence cut off by
        // the end of the text, matches no branch and yields one U+FFFD, and the loop moves on by a
        // single byte.
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 6 && i + 1 < s.size()) {
            cp = ((c & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if ((c >> 4) == 14 && i + 2 < s.size()) {
            cp = ((c & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if ((c >> 3) == 30 && i + 3 < s.size()) {
            cp = ((c & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
            len = 4;
        }
        i += len;
        if (cp >= 0x10000) {
            // Splits the code point into a surrogate pair. U+1F600 leaves 0xF600, whose upper bits
            // 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
}
}  // namespace

std::u16string UTF8ToUTF16(std::string_view s) {
    std::u16string out;
    AppendUTF8(out, s);
    return out;
}

std::string UTF16ToUTF8(const std::u16string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        uint32 cp = s[i];
        // A high surrogate followed by a low one is joined into one code point and uses up both
        // units. An unpaired surrogate is written as three bytes, which AppendUTF8 turns back into
        // the same unit.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // U+00E9, for example, becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

PMString::PMString(const char* utf8) : fText(utf8 ? UTF8ToUTF16(utf8) : std::u16string()) {}

PMString::PMString(const char* utf8, TranslationSpecifier how) : PMString(utf8) {
    // With kNoTranslate the text is final as given. With kTranslateDuringCall the lookup happens
    // now, so entries added to the tables later have no effect on this string.
    if (how == kNoTranslate) fTranslatable = kFalse;
    if (how == kTranslateDuringCall) Translate();
}

PMString::PMString(const std::string& utf8) : fText(UTF8ToUTF16(utf8)) {}

PMString PMString::FromUTF16(const std::u16string& text, bool16 translatable) {
    PMString s(text);
    s.SetTranslatable(translatable);
    return s;
}

PlatformChar PMString::GetChar(int32 i) const {
    if (i < 0 || i >= CharCount()) return 0;
    return fText[static_cast<size_t>(i)];
}

std::string PMString::GetUTF8String() const { return UTF16ToUTF8(fText); }

// The pointer leads into fCache, so it holds until the next GrabCString on this string or until
// the string is destroyed. Later edits to the text don't show in it.
const char* PMString::GrabCString() const {
    fCache = UTF16ToUTF8(fText);
    return fCache.c_str();
}

// The whole text is the key. Without an entry it stays as it is, but the flag is cleared in both
// cases, so a second call can't take a translation for a key.
void PMString::Translate() {
    if (!fTranslatable) return;
    if (const std::u16string* t = host::StringTables::Get().Find(fText)) fText = *t;
    fTranslatable = kFalse;
}

void PMString::SetCString(const char* utf8) { fText = utf8 ? UTF8ToUTF16(utf8) : std::u16string(); }

void PMString::Append(const char* utf8) {
    if (utf8) AppendUTF8(fText, utf8);
}

// Passing through unsigned char keeps bytes above 0x7F from being sign-extended: 0xE9 becomes
// U+00E9, not U+FFE9. The byte is one whole character here, so UTF-8 sequences must go through the
// other overload.
void PMString::Append(char c) { fText.push_back(static_cast<char16_t>(static_cast<unsigned char>(c))); }

// A position outside the text is moved to the nearer end, whereas Remove ignores one.
void PMString::Insert(const PMString& s, int32 pos) {
    if (pos < 0) pos = 0;
    if (pos > CharCount()) pos = CharCount();
    fText.insert(static_cast<size_t>(pos), s.fText);
}

void PMString::Remove(int32 pos, int32 count) {
    if (pos < 0 || pos >= CharCount() || count <= 0) return;
    // A count that runs past the end removes just what is there.
    fText.erase(static_cast<size_t>(pos), static_cast<size_t>(count));
}

// The count is how many units to drop from the end, not how many to keep: "abcde" with 2 leaves
// "abc".
void PMString::Truncate(int32 count) {
    if (count <= 0) return;
    if (count >= CharCount()) fText.clear();
    else fText.resize(fText.size() - static_cast<size_t>(count));
}

void PMString::AppendNumber(int32 n) { Append(std::to_string(n).c_str()); }
void PMString::AppendNumber(long n) { Append(std::to_string(n).c_str()); }

void PMString::AppendNumber(const PMReal& n, long precision, short roundOff, short removeTrailingZeros) {
    double v = n;
    // Infinities and NaN are written as zero.
    if (!std::isfinite(v)) v = 0;
    char buf[512];
    std::string text;
    // A negative precision asks for the shortest digits that read back as the same value, without
    // an exponent. The buffer has room for the longest such text of a double.
    if (precision < 0) {
        auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        text.assign(buf, r.ptr);
    } else {
        if (precision > 20) precision = 20;
        double scaled = v;
        // printf rounds, so without roundOff the surplus digits are cut off beforehand: 2.678 at
        // precision 2 gives 2.67 instead of 2.68.
        if (!roundOff) {
            double f = std::pow(10.0, static_cast<double>(precision));
            scaled = std::trunc(v * f) / f;
        }
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(precision), scaled);
        text = buf;
        // The test for a point protects whole numbers: at precision 0, "100" must not lose its
        // zeros.
        if (removeTrailingZeros && text.find('.') != std::string::npos) {
            while (!text.empty() && text.back() == '0') text.pop_back();
            if (!text.empty() && text.back() == '.') text.pop_back();
        }
    }
    // "-0", "-0.00" and the like read as zero.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    Append(text.c_str());
}

namespace {
bool ParseInteger(const std::u16string& t, long long* out) {
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        neg = t[i] == u'-';
        ++i;
    }
    if (i >= t.size()) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') return false;
        v = v * 10 + (t[i] - u'0');
        // Checking after each digit keeps v from overflowing however long the text is. The limit
        // is one above INT32_MAX so that -2147483648 gets through; the test after the sign is
        // applied turns down +2147483648.
        if (v > static_cast<long long>(INT32_MAX) + 1) return false;
    }
    v = neg ? -v : v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    *out = v;
    return true;
}
}  // namespace

// Accepts an optional sign and digits alone, so spaces, a decimal point or an empty text fail.
// Failure returns 0, and err is what tells it from a real zero.
int32 PMString::GetAsNumber(int32* err) const {
    long long v = 0;
    bool ok = ParseInteger(fText, &v);
    if (err) *err = ok ? 0 : 1;
    return ok ? static_cast<int32>(v) : 0;
}

// The characters are checked by hand because strtod would also take leading spaces, exponents,
// hexadecimal and "inf". So "1e5" fails, while ".5" and "5." pass.
PMReal PMString::GetAsDouble(int32* err) const {
    std::string s = GetUTF8String();
    bool ok = !s.empty();
    int points = 0, digits = 0;
    for (size_t i = 0; ok && i < s.size(); ++i) {
        char c = s[i];
        if ((c == '+' || c == '-') && i == 0) continue;
        if (c == '.') ++points;
        else if (c >= '0' && c <= '9') ++digits;
        else ok = false;
    }
    ok = ok && points <= 1 && digits > 0;
    if (err) *err = ok ? 0 : 1;
    return ok ? std::strtod(s.c_str(), nullptr) : 0.0;
}

int32 PMString::IndexOfString(const PMString& s, int32 start) const {
    // A start equal to the length is allowed; an empty search text is found there.
    if (start < 0 || start > CharCount()) return -1;
    size_t p = fText.find(s.fText, static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int32>(p);
}

int32 PMString::IndexOfCharacter(PlatformChar c, int32 start) const {
    if (start < 0 || start > CharCount()) return -1;
    size_t p = fText.find(static_cast<char16_t>(c), static_cast<size_t>(start));
    return p == std::u16string::npos ? -1 : static_cast<int32>(p);
}

int32 PMString::LastIndexOfCharacter(PlatformChar c) const {
    size_t p = fText.rfind(static_cast<char16_t>(c));
    return p == std::u16string::npos ? -1 : static_cast<int32>(p);
}

// The caller owns the new string and must delete it. A count of -1 means up to the end, and a
// position equal to the length gives an empty string rather than null.
PMString* PMString::Substring(int32 pos, int32 count) const {
    if (pos < 0 || pos > CharCount() || count < -1) return nullptr;
    size_t n = count < 0 ? std::u16string::npos : static_cast<size_t>(count);
    auto* r = new PMString(fText.substr(static_cast<size_t>(pos), n));
    r->fTranslatable = fTranslatable;
    return r;
}

bool16 PMString::IsEqual(const PMString& o, bool16 caseSensitive, bool16 compareTranslatable) const {
    if (compareTranslatable && fTranslatable != o.fTranslatable) return kFalse;
    if (caseSensitive) return fText == o.fText ? kTrue : kFalse;
    // Folding case keeps the length, so unequal lengths settle the answer, and the loop can index
    // both texts by i.
    if (fText.size() != o.fText.size()) return kFalse;
    for (size_t i = 0; i < fText.size(); ++i) {
        char16_t a = fText[i], b = o.fText[i];
        // Case is ignored for A to Z alone; accented letters still have to match exactly.
        if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a + 32);
        if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b + 32);
        if (a != b) return kFalse;
    }
    return kTrue;
}

// The stream form is a count of UTF-16 units followed by the units. The translatable flag isn't
// part of it, so reading leaves the flag as it was.
void PMString::ReadWrite(IPMStream* s) {
    if (!s) return;
    if (s->IsReading()) {
        int32 n = 0;
        s->XferInt32(n);
        // A count beyond what the stream still holds is damage: read nothing.
        if (n < 0 || static_cast<uint64>(n) * 2 > s->BytesLeft()) {
            s->SetFailed();
            fText.clear();
            return;
        }
        std::u16string t(static_cast<size_t>(n), u'\0');
        host::XferUTF16Chars(s, t);
        fText.swap(t);
    } else {
        int32 n = CharCount();
        s->XferInt32(n);
        host::XferUTF16Chars(s, fText);
    }
}
