// Label line keys, the style of a line, and the label font.
#include <algorithm>

#include "ITWTGPrefs.h"
#include "TWTGFrontPrefs.h"
#include "TWTGStringKeys.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "application/ISession.h"
#include "fonts/IFontFamily.h"
#include "fonts/IFontMgr.h"
#include "fonts/IPMFont.h"
#include "object/InterfacePtr.h"

namespace {
const char* const kFile = "TWTGUtilsStyles";
// Arguments of the font manager's availability and face queries.
constexpr uint32 kFontFlags = 0x40000000;
constexpr int32 kFontScript = 45875;

// The order here is the order in which getDefaultLabelStrings appends missing keys.
const char* const kLineKeys[] = {kTWTGFileNameStringKey,  kTWTGFilePathStringKey,  kTWTGShowLastModKey,
                                 kTWTGShowResKey,         kTWTGShowScaleKey,       kTWTGShowSizeKey,
                                 kTWTGUseBarcodeStringKey, kTWTGShowCommentKey};

// The caller owns the returned reference; without a session there is none.
IFontMgr* QueryFontMgr() {
    return gSession ? static_cast<IFontMgr*>(gSession->QueryInterface(IID_IFONTMGR)) : nullptr;
}

bool Contains(const K2Vector<PMString>& keys, const PMString& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}
}  // namespace

// Completes the list in place: entries already there keep their order, a missing default key goes
// to the front, and the other missing keys follow at the end. A second call adds nothing.
void TWTGUtils::getDefaultLabelStrings(K2Vector<PMString>* keys) {
    if (!keys) return;
    PMString defaultKey(kTWTGDefaultTagwiseStyleStringKey);
    if (!Contains(*keys, defaultKey)) keys->Insert(defaultKey, 0);
    for (const char* k : kLineKeys) {
        PMString key(k);
        if (!Contains(*keys, key)) keys->Append(key);
    }
}

TWTGLabelStyle TWTGUtils::getLabelStyle(K2Vector<TWTGLabelStyle> styles, PMString key) {
    return getLabelStyle(styles, key, twtg::FrontDocument());
}

// A line without a style of its own gets the default style, so the returned style may carry
// another key than the one asked for. The barcode line asks for the barcode variant of that
// default.
TWTGLabelStyle TWTGUtils::getLabelStyle(K2Vector<TWTGLabelStyle> styles, PMString key, IDocument* document) {
    for (const auto& s : styles)
        if (s.getLabelKey() == key) return s;
    return getDefaultStyle(styles, key == PMString(kTWTGUseBarcodeStringKey) ? 1 : 0, document);
}

TWTGLabelStyle TWTGUtils::getDefaultStyle(K2Vector<TWTGLabelStyle> styles, int16 barcode) {
    return getDefaultStyle(styles, barcode, twtg::FrontDocument());
}

// Looks for the default in three stages: the entry in the list, then the preferences, then a check
// against the installed fonts. An entry from the list is returned at once, without the font check,
// and it also wins over the barcode settings.
TWTGLabelStyle TWTGUtils::getDefaultStyle(K2Vector<TWTGLabelStyle> styles, int16 barcode, IDocument* document) {
    PMString defaultKey(kTWTGDefaultTagwiseStyleStringKey);
    for (const auto& s : styles)
        if (s.getLabelKey() == defaultKey) return s;

    TWTGLabelStyle result;
    InterfacePtr<ITWTGPrefs> prefs(QueryPrefs(document));
    if (prefs) {
        // The barcode variant takes its font from the substring settings and is marked with
        // kUseOwnFont; the other variant keeps the kind that a new style starts with.
        if (barcode) {
            result = TWTGLabelStyle(PMString(kTWTGUseBarcodeStringKey));
            result.setFontFamily(prefs->GetSubStringFontFamilyName());
            result.setFontStyle(prefs->GetSubStringFontStyleName());
            result.fSize = prefs->GetSubStringFontSize();
            result.fKind = kUseOwnFont;
        } else {
            result.setFontFamily(prefs->GetFontFamilyName());
            result.setFontStyle(prefs->GetFontStyleName());
            result.fSize = prefs->GetFontSize();
        }
        // Both variants share the general font colour.
        PMReal c = 0, m = 0, y = 0, k = 0;
        prefs->GetFontColor(c, m, y, k);
        result.setFontColor(c, m, y, k);
    }

    // A family that is not installed gives way to the first installed one.
    InterfacePtr<IFontMgr> fonts(QueryFontMgr());
    // Without a font manager the style is returned with its family unchecked.
    if (!fonts) {
        TW_FAIL(kFile);
        return result;
    }
    if (fonts->IsFontAvailable(result.getFontFamily(), nullptr, kFontFlags, kFontScript, 0) == 0) {
        InterfacePtr<IFontFamily> first(fonts->QueryFontFamily(0));
        if (!first) {
            TW_FAIL(kFile);
            return result;
        }
        // Family and face are replaced together, because the old style name belonged to the
        // missing family. If the new family yields no face, the style name stays as it was.
        result.setFontFamily(first->GetFamilyName());
        InterfacePtr<IPMFont> face(first->QueryFace(0, 0, kFontScript, 0));
        if (face) result.setFontStyle(face->GetFaceName());
    }
    return result;
}

// "Arial" holds when there are no front preferences. The name then goes through the font manager,
// and is returned unchecked if there is none.
PMString TWTGUtils::getDefaultFontFamily() {
    PMString result("Arial", PMString::kNoTranslate);
    {
        InterfacePtr<ITWTGPrefs> prefs(twtg::QueryFrontPrefs());
        if (prefs) result = prefs->GetFontFamilyName();
    }
    InterfacePtr<IFontMgr> fonts(QueryFontMgr());
    if (!fonts) {
        TW_FAIL(kFile);
        return result;
    }
    // A result of 0 means that the name did not pass. The family is then asked for by name, and
    // after that by index 0. With no families installed there is nothing to fall back on and the
    // name stays.
    if (fonts->ValidateFontFamily(result, kFontFlags) == 0 && fonts->GetNumFamilies() > 0) {
        InterfacePtr<IFontFamily> family(fonts->QueryFontFamily(result));
        if (!family) family.reset(fonts->QueryFontFamily(0));
        if (family)
            result = family->GetFamilyName();
        else
            TW_FAIL(kFile);
    }
    return result;
}

// Picks a face that the given family really has: the preferred style if it is among the faces,
// otherwise the first face. With "Bold" preferred and the faces "Regular" and "Italic", the answer
// is "Regular".
PMString TWTGUtils::getDefaultFontStyle(PMString familyName) {
    PMString result("Regular", PMString::kNoTranslate);
    {
        InterfacePtr<ITWTGPrefs> prefs(twtg::QueryFrontPrefs());
        if (prefs) result = prefs->GetFontStyleName();
    }
    InterfacePtr<IFontMgr> fonts(QueryFontMgr());
    if (!fonts) {
        TW_FAIL(kFile);
        return result;
    }
    InterfacePtr<IFontFamily> family(fonts->QueryFontFamily(familyName));
    if (!family) {
        TW_FAIL(kFile);
        return result;
    }
    const int32 n = family->GetNumFaces();
    // A family without faces cannot confirm or replace the preferred style, so that is returned.
    if (n <= 0) return result;
    PMString firstFace;
    bool haveFirst = false;
    for (int32 i = 0; i < n; ++i) {
        InterfacePtr<IPMFont> face(family->QueryFace(i, 0, kFontScript, 0));
        if (!face) {
            TW_FAIL(kFile);
            // A face that cannot be read ends the search; the first face, if it was read, still
            // serves as the fallback.
            break;
        }
        PMString name = face->GetFaceName();
        name.SetTranslatable(kFalse);
        // Kept in case no face matches, which is known only after the loop.
        if (i == 0) {
            firstFace = name;
            haveFirst = true;
        }
        if (name == result) return result;
    }
    // Reached when no face matched. If not even face 0 could be read, the preferred style is
    // returned.
    if (haveFirst) result = firstFace;
    return result;
}
