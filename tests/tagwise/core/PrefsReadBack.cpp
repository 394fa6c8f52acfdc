/*
 * Copies a preferences object into a plain PrefsValues through the interface's getters, so that
 * tests can work with simple values. ReadBack does the work in one pass and turns host strings,
 * points and lists into standard types on the way; Keys is its helper for the two string lists.
 * Nothing is compared or checked here, so a setting that isn't copied simply keeps the default of
 * PrefsValues.
 */
#include "PrefsReadBack.h"

#include "ITWTGPrefs.h"

namespace twtest {
namespace {
// Order and duplicates are kept, and an empty list gives an empty vector.
std::vector<std::string> Keys(const K2Vector<PMString>& k) {
    std::vector<std::string> out;
    for (const auto& s : k) out.push_back(s.GetUTF8String());
    return out;
}
}  // namespace

// The pointer is used at once and must not be null. On a change record each getter also clears its
// setting's flag, so flags have to be asked for before this call.
PrefsValues ReadBack(ITWTGPrefs* p) {
    PrefsValues v;
    v.showFilename = p->GetShowFilename();
    v.showPath = p->GetShowPath();
    v.showLinkStatus = p->GetShowLinkStatus();
    v.maxChars = p->GetMaxChars();
    v.fontSize = p->GetFontSize();
    v.labelOnText = p->GetLabelOnText();
    v.relativeTo = p->GetRelativeTo();
    v.fontFamily = p->GetFontFamilyName().GetUTF8String();
    v.fontStyle = p->GetFontStyleName().GetUTF8String();
    v.noBG = p->GetNoBGColor();
    v.updateOnSave = p->GetUpdateOnSave();
    v.useMargin = p->GetUseMargin();
    v.margin = p->GetMargin();
    v.omitMasterPages = p->GetOmitMasterPages();
    v.showResolution = p->GetShowResolution();
    v.showScale = p->GetShowScale();
    v.showLastMod = p->GetShowLastMod();
    v.showSize = p->GetShowSize();
    v.usePictureLayers = p->GetUsePictureLayeres();
    v.useMaxLabelWidth = p->GetUseMaxLabelWidth();
    v.maxLabelWidth = p->GetMaxLabelWidth();
    v.showComment = p->GetShowComment();
    v.useSubString = p->GetUseSubString();
    v.useSubMax = p->GetUseSubStringMaxLength();
    v.subMax = p->GetSubStringMaxLength();
    v.useSubDelim = p->GetUseSubStringDelimeter();
    v.subDelim = p->GetSubStringDelimeter().GetUTF8String();
    v.useSubMin = p->GetUseSubStringMinLength();
    v.subMin = p->GetSubStringMinLength();
    v.useSubStart = p->GetUseSubStringStartIndex();
    v.subStart = p->GetSubStringStartIndex();
    v.numbersOnly = p->GetUseSubStringNumbersOnly();
    v.useDefaultFont = p->GetUseDefaultTagwiseFont();
    v.subFamily = p->GetSubStringFontFamilyName().GetUTF8String();
    v.subFace = p->GetSubStringFontStyleName().GetUTF8String();
    v.subSize = p->GetSubStringFontSize();
    v.noStroke = p->GetUseNoStrokeColor();
    v.strokeWeight = p->GetStrokeWeight();
    v.useBleed = p->GetUseBleed();
    v.useSlug = p->GetUseSlug();
    v.usePageMargin = p->GetUsePageMargin();
    v.usePrefix = p->GetUseSubStringPrefix();
    v.prefix = p->GetSubStringPrefix().GetUTF8String();
    v.useSuffix = p->GetUseSubStringSuffix();
    v.suffix = p->GetSubStringSuffix().GetUTF8String();
    v.centerContent = p->GetCenterContent();
    v.useInnerMargin = p->GetUseInnerMargin();
    v.innerMargin = p->GetInnerMargin();
    v.useBarcodeEncoding = p->GetUseBarcodeEncoding();
    v.placeOnTop = p->GetPlaceOnTop();
    v.layerName = p->getLayerName().GetUTF8String();
    v.useI25 = p->getUseI25Barcode();
    v.useI25Check = p->getUseI25BarcodeCheckDigit();
    v.barcodeHeight = p->getBarcodeHeight();
    v.narrowWidth = p->getBarcodeNarrowWidth();
    v.ratio = p->getBarcodeRatio();
    // The indexes follow the order of the getters in the interface. PrefsRecord relies on the same
    // numbering but stores 11 before 10, and 9 in a later group, so the indexes must not be
    // rearranged on one side alone.
    v.rapport[0] = p->getUseRapportPage();
    v.rapport[1] = p->getUseRapportMasterPage();
    v.rapport[2] = p->getUseRapportFileName();
    v.rapport[3] = p->getUseRapportFilePath();
    v.rapport[4] = p->getUseRapportSize();
    v.rapport[5] = p->getUseRapportScale();
    v.rapport[6] = p->getUseRapportActualPPI();
    v.rapport[7] = p->getUseRapportEffectivePPI();
    v.rapport[8] = p->getUseRapportSubString();
    v.rapport[9] = p->getUseRapportComment();
    v.rapport[10] = p->getUseRapportLinkStatus();
    v.rapport[11] = p->getUseRapportLastModified();
    PMPoint d = p->GetDisPlacement();
    v.disX = d.X();
    v.disY = d.Y();
    // The colour getters write into their arguments, in the order cyan, magenta, yellow, black.
    p->GetBGColor(v.bg[0], v.bg[1], v.bg[2], v.bg[3]);
    p->GetStrokeColor(v.stroke[0], v.stroke[1], v.stroke[2], v.stroke[3]);
    p->GetFontColor(v.fontColor[0], v.fontColor[1], v.fontColor[2], v.fontColor[3]);
    v.rapportStrings = Keys(p->getRapportStrings());
    v.labelStrings = Keys(p->getLabelStrings());
    // Styles are appended below, unlike the other values, which are assigned. Clearing first drops
    // whatever a new PrefsValues may start with.
    v.styles.clear();
    for (const auto& s : p->getLabelStyles()) {
        StyleValues st;
        // Kind and size are read from the style's fields directly, the rest through its getters.
        st.kind = s.fKind;
        st.key = s.getLabelKey().GetUTF8String();
        st.charStyle = s.getCharStyle().GetUTF8String();
        st.paraStyle = s.getParaStyle().GetUTF8String();
        st.family = s.getFontFamily().GetUTF8String();
        st.face = s.getFontStyle().GetUTF8String();
        s.getFontColor(st.cmyk[0], st.cmyk[1], st.cmyk[2], st.cmyk[3]);
        st.size = s.fSize;
        v.styles.push_back(st);
    }
    return v;
}
}  // namespace twtest
