/*
 * Holds a label style and streams it through one routine for both directions, so the order of its
 * transfers is the stored format; a style built from the default key gets kind kUseOwnFont.
 */
#include "TWTGLabelStyle.h"

#include "TWTGID.h"
#include "TWTGStringKeys.h"
#include "streams/IPMStream.h"

TWTGLabelStyle::TWTGLabelStyle(const PMString& key) : fLabelKey(key) {
    if (key.IsEqual(PMString(kTWTGDefaultTagwiseStyleStringKey), kTrue, kFalse)) fKind = kUseOwnFont;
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
