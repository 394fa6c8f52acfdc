#include "TWTGLabelStyle.h"

#include "TWTGFrontPrefs.h"
#include "TWTGID.h"
#include "TWTGStreamXfer.h"
#include "TWTGStringKeys.h"
#include "streams/IPMStream.h"

namespace {
// The smallest record: version, kind, five empty strings, four colour reals, size.
constexpr uint64 kMinStyleRecordBytes = 4 + 4 + 5 * 4 + 4 * 8 + 8;
}  // namespace

TWTGLabelStyle::TWTGLabelStyle(const PMString& key) : fLabelKey(key) {
    if (key.IsEqual(PMString(kTWTGDefaultTagwiseStyleStringKey), kTrue, kFalse)) fKind = kUseOwnFont;
    fFontFamily = TWTGUtils::getDefaultFontFamily();
    fFontStyle = TWTGUtils::getDefaultFontStyle(fFontFamily);
    InterfacePtr<ITWTGPrefs> prefs(twtg::QueryFrontPrefs());
    if (prefs) {
        fSize = prefs->GetFontSize();
        prefs->GetFontColor(fColor[0], fColor[1], fColor[2], fColor[3]);
    }
}

void TWTGLabelStyle::ReadWrite(IPMStream* s) {
    if (!s) return;
    int32 version = kTWTGLabelStyleDataVersion;
    s->XferInt32(version);  // any version read is accepted
    s->XferInt32(fKind);
    fLabelKey.ReadWrite(s);
    fCharStyle.ReadWrite(s);
    fParaStyle.ReadWrite(s);
    fFontFamily.ReadWrite(s);
    fFontStyle.ReadWrite(s);
    for (PMReal& c : fColor) s->XferReal(c);
    s->XferReal(fSize);
}

void TWTGLabelStyle::ReadWriteList(IPMStream* s, K2Vector<TWTGLabelStyle>& styles) {
    if (!s) return;
    int32 n = styles.Length();
    if (!twtg::XferCount(s, n, kMinStyleRecordBytes)) return;
    if (s->IsWriting()) {
        for (auto& st : styles) st.ReadWrite(s);
        return;
    }
    // Read into a fresh list so a record cut short leaves the old list.
    K2Vector<TWTGLabelStyle> read(static_cast<size_t>(n));
    for (auto& st : read) st.ReadWrite(s);
    if (twtg::StreamGood(s)) styles = read;
}
