#pragma once
// Shared pieces of the preferences tests: the host with the plug-in loaded,
// the application and document preferences, and their record bytes.
#include <string>
#include <vector>

#include "DocumentFixtures.h"
#include "HostFixture.h"
#include "ITWTGPrefs.h"
#include "PrefsReadBack.h"
#include "PrefsRecord.h"
#include "TWTGID.h"
#include "TWTGUtils.h"
#include "application/Host.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"

namespace twtest {

using Bytes = std::vector<unsigned char>;

inline host::DataBase* DataBaseOf(const IPMUnknown* obj) { return static_cast<host::DataBase*>(::GetDataBase(obj)); }

// The record as the host streams it, and reading bytes back through the
// plug-in's registered stream function.
inline Bytes StreamOut(const IPMUnknown* obj, ImplementationID impl) {
    return DataBaseOf(obj)->StreamImplementation(host::Boss::Of(obj), impl);
}
inline void StreamIn(const IPMUnknown* obj, ImplementationID impl, const Bytes& bytes) {
    DataBaseOf(obj)->RestoreImplementation(host::Boss::Of(obj), impl, bytes);
}

inline ITWTGPrefs* QueryAppPrefs() { return TWTGUtils::QueryPrefs(nullptr); }

// Values as the getters can report them (the spare values have none).
inline Bytes Comparable(PrefsValues v) {
    v.spare1 = false;
    v.spare2 = false;
    v.spare3 = true;
    return PrefsRecord(v, 30);
}

// The two styles that reading old data makes from the font settings.
inline std::vector<StyleValues> StylesFromFonts(const PrefsValues& v) {
    StyleValues label, sub;
    label.family = v.fontFamily;
    label.face = v.fontStyle;
    label.size = v.fontSize;
    sub.family = v.subFamily;
    sub.face = v.subFace;
    sub.size = v.subSize;
    sub.kind = 1;
    for (int i = 0; i < 4; ++i) label.cmyk[i] = sub.cmyk[i] = v.fontColor[i];
    return {label, sub};
}

// The default application preferences as they stand after start.
inline PrefsValues DefaultAppValues() {
    PrefsValues v;
    v.styles = StylesFromFonts(v);
    v.labelStrings = AllLineKeys();
    return v;
}

// A value other than the default in every setting.
inline PrefsValues DistinctValues() {
    PrefsValues v;
    v.showFilename = false;
    v.showPath = false;
    v.showLinkStatus = false;
    v.maxChars = 40;
    v.fontSize = 9.5;
    v.disX = 3;
    v.disY = -4;
    v.labelOnText = true;
    v.relativeTo = 6;
    v.fontFamily = "Times";
    v.fontStyle = "Bold";
    v.bg[0] = 1, v.bg[1] = 2, v.bg[2] = 3, v.bg[3] = 4;
    v.noBG = true;
    v.updateOnSave = true;
    v.useMargin = true;
    v.margin = 7.25;
    v.omitMasterPages = false;
    v.showResolution = true;
    v.showLastMod = false;  // differs from its neighbour in the stored order
    v.showScale = false;
    v.showSize = false;
    v.usePictureLayers = true;
    v.useMaxLabelWidth = true;
    v.maxLabelWidth = 222;
    v.showComment = false;
    v.useSubString = true;
    v.useSubDelim = true;
    v.useSubMax = false;
    v.subMax = 33;
    v.subDelim = "_.";
    v.useSubMin = true;
    v.useSubStart = false;
    v.subMin = 2;
    v.subStart = 5;
    v.numbersOnly = true;
    v.useDefaultFont = false;
    v.subFamily = "Helvetica";
    v.subFace = "Bold";
    v.subSize = 14;
    v.stroke[0] = 5, v.stroke[1] = 6, v.stroke[2] = 7, v.stroke[3] = 8;
    v.strokeWeight = 0.5;
    v.noStroke = false;
    v.useBleed = true;
    v.useSlug = true;
    v.usePageMargin = false;
    v.fontColor[0] = 10, v.fontColor[1] = 20, v.fontColor[2] = 30, v.fontColor[3] = 40;
    v.usePrefix = true;
    v.useSuffix = false;
    v.prefix = "P";
    v.suffix = "S";
    v.centerContent = true;
    v.useInnerMargin = true;
    v.innerMargin = 2.5;
    v.useBarcodeEncoding = true;
    v.placeOnTop = true;
    v.layerName = "Notes";
    for (bool& b : v.rapport) b = false;
    v.rapport[10] = true;  // link status on, last modified off: they are stored the other way round
    v.rapportStrings = {"0x5E2A0kTWTGRapportSizeStringKey", "0x5E2A0kTWTGRapportPageStringKey"};
    v.spare1 = true;
    StyleValues s;
    s.kind = 3;
    s.key = "0x5E2A0kTWTGShowSizeKey";
    s.charStyle = "C";
    s.paraStyle = "Para";
    s.family = "Times";
    s.face = "Roman";
    s.cmyk[0] = 11, s.cmyk[1] = 12, s.cmyk[2] = 13, s.cmyk[3] = 14;
    s.size = 7;
    v.styles = {s};
    std::vector<std::string> keys = AllLineKeys();
    std::swap(keys[1], keys[8]);
    v.labelStrings = keys;
    v.useI25 = true;
    v.useI25Check = true;
    v.barcodeHeight = 20;
    v.narrowWidth = 0.75;
    v.ratio = 3;
    v.showFilename = false;
    v.spare2 = true;
    v.spare3 = false;
    return v;
}

// The offset at which group n begins in a record of these values.
inline size_t GroupOffset(const PrefsValues& v, int n) { return n == 0 ? 2 : PrefsRecord(v, n - 1).size(); }

}  // namespace twtest
