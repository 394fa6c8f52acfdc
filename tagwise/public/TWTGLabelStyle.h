#pragma once
// The style of one label line, and its persistent record (version 1).
#include "base/K2Vector.h"
#include "base/PMReal.h"
#include "base/PMString.h"

class IPMStream;

enum LabelStyleKind { kUseDefaultStyle = 0, kUseOwnFont = 1, kUseCharStyle = 2, kUseParaStyle = 3 };

class TWTGLabelStyle {
public:
    TWTGLabelStyle() = default;
    // The style a new line of that key gets.
    explicit TWTGLabelStyle(const PMString& key);
    virtual ~TWTGLabelStyle() = default;
    TWTGLabelStyle(const TWTGLabelStyle&) = default;
    TWTGLabelStyle& operator=(const TWTGLabelStyle&) = default;

    PMString getLabelKey() const { return fLabelKey; }
    PMString getCharStyle() const { return fCharStyle; }
    void setCharStyle(PMString s) { fCharStyle = s; }
    PMString getParaStyle() const { return fParaStyle; }
    void setParaStyle(PMString s) { fParaStyle = s; }
    PMString getFontFamily() const { return fFontFamily; }
    void setFontFamily(PMString s) { fFontFamily = s; }
    PMString getFontStyle() const { return fFontStyle; }
    void setFontStyle(PMString s) { fFontStyle = s; }
    void getFontColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) const {
        c = fColor[0];
        m = fColor[1];
        y = fColor[2];
        k = fColor[3];
    }
    void setFontColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) {
        fColor[0] = c;
        fColor[1] = m;
        fColor[2] = y;
        fColor[3] = k;
    }
    // Record: int32 version, int32 kind, key, character style, paragraph
    // style, family, style, four colour reals, size.
    void ReadWrite(IPMStream* s);
    // A list: int32 count, then the records. A count that the stream cannot
    // hold ends the read and leaves the list as it was.
    static void ReadWriteList(IPMStream* s, K2Vector<TWTGLabelStyle>& styles);

    PMReal fSize = 12;
    int32 fKind = kUseDefaultStyle;

private:
    PMString fLabelKey;
    PMString fCharStyle;
    PMString fParaStyle;
    PMString fFontFamily;
    PMString fFontStyle;
    PMReal fColor[4] = {0, 0, 0, 100};
};
