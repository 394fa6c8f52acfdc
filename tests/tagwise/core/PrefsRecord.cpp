/*
 * Builds the bytes of a stored preferences record for a chosen version, from plain values and
 * independently of the plug-in's own writer. The format grows by groups: each version adds one at
 * the end, so a record of version n holds the groups 0 to n behind its version number. The order
 * of the writes is the format itself, and changing it changes what the tests feed in or expect.
 */
#include "PrefsRecord.h"

namespace twtest {
// The keys include their common prefix, so they match only against full keys. Each call returns a
// new list that the caller may change.
std::vector<std::string> AllLineKeys() {
    return {"0x5E2A0kTWTGDefaultTagwiseStyleStringKey", "0x5E2A0kTWTGFileNameStringKey",
            "0x5E2A0kTWTGFilePathStringKey",            "0x5E2A0kTWTGShowLastModKey",
            "0x5E2A0kTWTGShowResKey",                   "0x5E2A0kTWTGShowScaleKey",
            "0x5E2A0kTWTGShowSizeKey",                  "0x5E2A0kTWTGUseBarcodeStringKey",
            "0x5E2A0kTWTGShowCommentKey"};
}

// With later given, groups above split take their values from it: for version 20 and split 12,
// groups 0 to 12 come from a and 13 to 20 from later. Without it, split has no effect.
std::vector<unsigned char> PrefsRecord(const PrefsValues& a, int version, const PrefsValues* later, int split) {
    RecordBytes r;
    r.I16(version);
    auto g = [&](int group) -> const PrefsValues& { return later && group > split ? *later : a; };
    auto color = [&r](const double (&c)[4]) {
        for (double x : c) r.Real(x);
    };
    // The count goes first, so an empty list still writes its 0.
    auto keys = [&r](const std::vector<std::string>& k) {
        r.I32(static_cast<int64_t>(k.size()));
        for (const auto& s : k) r.Str(s);
    };
    // There are no groups beyond 30. Version 35 is written as 35 in the header, but the data ends
    // with group 30.
    const int top = version > 30 ? 30 : version;
    for (int n = 0; n <= top; ++n) {
        const PrefsValues& v = g(n);
        switch (n) {
            case 0:
                r.B16(v.showPath).I16(v.maxChars).Real(v.fontSize).Real(v.disX).Real(v.disY).B16(v.labelOnText);
                r.I16(v.relativeTo).Str(v.fontFamily).Str(v.fontStyle);
                color(v.bg);
                r.B16(v.updateOnSave);
                break;
            case 1: r.B16(v.useMargin).Real(v.margin); break;
            case 2: r.B16(v.showLinkStatus); break;
            case 3: r.B16(v.noBG); break;
            case 4: r.B16(v.omitMasterPages); break;
            case 5: r.B16(v.showLastMod).B16(v.showResolution); break;
            case 6: r.B16(v.showScale); break;
            case 7: r.B16(v.showSize); break;
            case 8: r.B16(v.usePictureLayers); break;
            case 9: r.B16(v.useMaxLabelWidth).Real(v.maxLabelWidth); break;
            case 10: r.B16(v.useSubString).B16(v.useSubDelim).B16(v.useSubMax).I32(v.subMax).Str(v.subDelim); break;
            case 11: r.B16(v.useSubMin).B16(v.useSubStart).I32(v.subMin).I32(v.subStart); break;
            case 12:
                r.B16(v.numbersOnly).B16(v.useDefaultFont).Str(v.subFamily).Str(v.subFace).Real(v.subSize);
                break;
            case 13:
                color(v.stroke);
                r.Real(v.strokeWeight).B16(v.noStroke);
                break;
            case 14: r.B16(v.useBleed).B16(v.useSlug); break;
            case 15: color(v.fontColor); break;
            case 16: r.B16(v.usePrefix).B16(v.useSuffix).Str(v.prefix).Str(v.suffix); break;
            case 17: r.B16(v.centerContent).B16(v.useInnerMargin).Real(v.innerMargin); break;
            case 18: r.B16(v.usePageMargin); break;
            case 19: r.B16(v.useBarcodeEncoding).B16(v.placeOnTop); break;
            case 20: r.Str(v.layerName); break;
            case 21:
                // Last modified before link status.
                for (int i = 0; i < 9; ++i) r.B16(v.rapport[i]);
                // Index 9, the comment, is left out here; it follows in group 29.
                r.B16(v.rapport[11]).B16(v.rapport[10]);
                break;
            case 22: keys(v.rapportStrings); break;
            case 23: r.B16(v.spare1); break;
            case 24:
                r.I32(static_cast<int64_t>(v.styles.size()));
                for (const auto& s : v.styles) {
                    // Each style begins with a fixed 1 ahead of its kind.
                    r.I32(1).I32(s.kind).Str(s.key).Str(s.charStyle).Str(s.paraStyle).Str(s.family).Str(s.face);
                    color(s.cmyk);
                    r.Real(s.size);
                }
                break;
            case 25: keys(v.labelStrings); break;
            case 26: r.B16(v.useI25).B16(v.useI25Check).Real(v.barcodeHeight).Real(v.narrowWidth); break;
            case 27: r.Real(v.ratio); break;
            case 28: r.B16(v.showFilename); break;
            case 29: r.B16(v.showComment).B16(v.rapport[9]); break;
            case 30: r.B16(v.spare2).B16(v.spare3); break;
        }
    }
    return r.Bytes();
}
}  // namespace twtest
