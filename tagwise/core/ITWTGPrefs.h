#pragma once
// The plug-in's settings. Slot order is part of the interface: after the
// three IPMUnknown slots come the data version operations, then a getter,
// setter and changed flag for each setting, then the preferences reset.
// Lengths are points, except the barcode height, which is millimetres.
#include "base/K2Vector.h"
#include "base/PMPoint.h"
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "TWTGID.h"
#include "TWTGLabelStyle.h"

class ITWTGPrefs : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWTGPREFS };

    // The data version of the stream last read.
    virtual int16 GetDataVersion() { return -1; }
    // Asks that the data version be set to -1.
    virtual void resetDataVersion() = 0;
    virtual bool16 resetDataVersionChanged() { return kFalse; }

    // 0: the label shows the file-name line
    virtual bool16 GetShowFilename() = 0;
    virtual void SetShowFilename(bool16 v) = 0;
    virtual bool16 isShowFilenameChanged() { return kFalse; }

    // 1: the file-path line
    virtual bool16 GetShowPath() = 0;
    virtual void SetShowPath(bool16 v) = 0;
    virtual bool16 isShowPathChanged() { return kFalse; }

    // 2: the file-name line starts with the link status text when the link is missing or out of date
    virtual bool16 GetShowLinkStatus() = 0;
    virtual void SetShowLinkStatus(bool16 v) = 0;
    virtual bool16 isShowLinkStatusChanged() { return kFalse; }

    // 3: the path line keeps at most this many characters, the last ones
    virtual int16 GetMaxChars() = 0;
    virtual void SetMaxChars(int16 v) = 0;
    virtual bool16 isMaxCharsChanged() { return kFalse; }

    // 4: size of the label font (default style)
    virtual PMReal GetFontSize() = 0;
    virtual void SetFontSize(const PMReal& v) = 0;
    virtual bool16 isFontSizeChanged() { return kFalse; }

    // 5: offset of the label from its anchor
    virtual PMPoint GetDisPlacement() = 0;
    virtual void SetDisPlacement(const PMPoint& v) = 0;
    virtual bool16 isDisPlacementChanged() { return kFalse; }

    // 6: stored and copied by the labeller; no operation acts on it
    virtual bool16 GetLabelOnText() = 0;
    virtual void SetLabelOnText(bool16 v) = 0;
    virtual bool16 isLabelOnTextChanged() { return kFalse; }

    // 7: position of the label relative to its image, 0 to 8
    virtual int16 GetRelativeTo() = 0;
    virtual void SetRelativeTo(int16 v) = 0;
    virtual bool16 isSetRelativeToChanged() { return kFalse; }

    // 8: label font family
    virtual PMString GetFontFamilyName() = 0;
    virtual void SetFontFamilyName(const PMString& v) = 0;
    virtual bool16 isFontFamilyNameChanged() { return kFalse; }

    // 9: label font style
    virtual PMString GetFontStyleName() = 0;
    virtual void SetFontStyleName(const PMString& v) = 0;
    virtual bool16 isFontStyleChanged() { return kFalse; }

    // 10: background colour of the label frame
    virtual void GetBGColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) = 0;
    virtual void SetBGColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) = 0;
    virtual bool16 isBGColorChanged() { return kFalse; }

    // 11: the label frame has no background colour
    virtual bool16 GetNoBGColor() = 0;
    virtual void SetNoBGColor(bool16 v) = 0;
    virtual bool16 isNoBGColorChanged() { return kFalse; }

    // 12: stored only; no operation sets or reads it
    virtual bool16 GetUpdateOnSave() = 0;
    virtual void SetUpdateOnSave(bool16 v) = 0;
    virtual bool16 isUpdateOnSaveChanged() { return kFalse; }

    // 13: labels stay inside the margin area
    virtual bool16 GetUseMargin() = 0;
    virtual void SetUseMargin(bool16 v) = 0;
    virtual bool16 isUseMarginChanged() { return kFalse; }

    // 14: width of that margin
    virtual PMReal GetMargin() = 0;
    virtual void SetMargin(PMReal v) = 0;
    virtual bool16 isMarginChanged() { return kFalse; }

    // 15: images on master pages get no label
    virtual bool16 GetOmitMasterPages() = 0;
    virtual void SetOmitMasterPages(bool16 v) = 0;
    virtual bool16 isOmitMasterPagesChanged() { return kFalse; }

    // 16: the resolution line
    virtual bool16 GetShowResolution() = 0;
    virtual void SetShowResolution(bool16 v) = 0;
    virtual bool16 isShowResolutionChanged() { return kFalse; }

    // 17: the scale line
    virtual bool16 GetShowScale() = 0;
    virtual void SetShowScale(bool16 v) = 0;
    virtual bool16 isShowScaleChanged() { return kFalse; }

    // 18: the last-modified line
    virtual bool16 GetShowLastMod() = 0;
    virtual void SetShowLastMod(bool16 v) = 0;
    virtual bool16 isShowLastModChanged() { return kFalse; }

    // 19: the size line
    virtual bool16 GetShowSize() = 0;
    virtual void SetShowSize(bool16 v) = 0;
    virtual bool16 isShowSizeChanged() { return kFalse; }

    // 20: stored only; no operation sets or reads it
    virtual bool16 GetUsePictureLayeres() = 0;
    virtual void SetUsePictureLayers(bool16 v) = 0;
    virtual bool16 isUsePictureLayersChanged() { return kFalse; }

    // 21: the label width is limited
    virtual bool16 GetUseMaxLabelWidth() = 0;
    virtual void SetUseMaxLabelWidth(bool16 v) = 0;
    virtual bool16 isUseMaxLabelWidthChanged() { return kFalse; }

    // 22: that limit
    virtual PMReal GetMaxLabelWidth() = 0;
    virtual void SetMaxLabelWidth(PMReal v) = 0;
    virtual bool16 isMaxLabelWidthChanged() { return kFalse; }

    // 23: the comment line
    virtual bool16 GetShowComment() = 0;
    virtual void SetShowComment(bool16 v) = 0;
    virtual bool16 isShowCommentChanged() { return kFalse; }

    // 24: the substring line is shown
    virtual bool16 GetUseSubString() = 0;
    virtual void SetUseSubString(bool16 v) = 0;
    virtual bool16 isUseSubStringChanged() { return kFalse; }

    // 25: the substring's maximum length applies
    virtual bool16 GetUseSubStringMaxLength() = 0;
    virtual void SetUseSubStringMaxLength(bool16 v) = 0;
    virtual bool16 isUseSubStringMaxLengthChanged() { return kFalse; }

    // 26: maximum length of the substring
    virtual int32 GetSubStringMaxLength() = 0;
    virtual void SetSubStringMaxLength(int32 v) = 0;
    virtual bool16 isSubStringMaxLengthChanged() { return kFalse; }

    // 27: the delimiters apply
    virtual bool16 GetUseSubStringDelimeter() = 0;
    virtual void SetUseSubStringDelimeter(bool16 v) = 0;
    virtual bool16 isUseSubStringDelimeterChanged() { return kFalse; }

    // 28: delimiter characters; the first of any of them ends the substring
    virtual PMString GetSubStringDelimeter() = 0;
    virtual void SetSubStringDelimeter(PMString v) = 0;
    virtual bool16 isSubStringDelimeterChanged() { return kFalse; }

    // 29: the minimum length applies
    virtual bool16 GetUseSubStringMinLength() = 0;
    virtual void SetUseSubStringMinLength(bool16 v) = 0;
    virtual bool16 isUseSubstringMinLengthChanged() { return kFalse; }

    // 30: minimum length of the substring
    virtual int32 GetSubStringMinLength() = 0;
    virtual void SetSubStringMinLength(int32 v) = 0;
    virtual bool16 isSubStringMinLengthChanged() { return kFalse; }

    // 31: the start index applies
    virtual bool16 GetUseSubStringStartIndex() = 0;
    virtual void SetUseSubStringStartIndex(bool16 v) = 0;
    virtual bool16 isUseSubStringStartIndexChanged() { return kFalse; }

    // 32: position of the first character kept, counted from 1
    virtual int32 GetSubStringStartIndex() = 0;
    virtual void SetSubStringStartIndex(int32 v) = 0;
    virtual bool16 isSubStringStartIndexChanged() { return kFalse; }

    // 33: a substring that is not a number is refused
    virtual bool16 GetUseSubStringNumbersOnly() = 0;
    virtual void SetUseSubStringNumbersOnly(bool16 v) = 0;
    virtual bool16 isUseSubStringNumbersOnlyChanged() { return kFalse; }

    // 34: stored only; no operation sets or reads it
    virtual bool16 GetUseDefaultTagwiseFont() = 0;
    virtual void SetUseDefaultTagwiseFont(bool16 v) = 0;
    virtual bool16 isUseDefaultTagwiseFontChanged() { return kFalse; }

    // 35: font family of the substring and barcode line's default style
    virtual PMString GetSubStringFontFamilyName() = 0;
    virtual void SetSubStringFontFamilyName(const PMString& v) = 0;
    virtual bool16 isSubStringFontFamilyNameChanged() { return kFalse; }

    // 36: its font style
    virtual PMString GetSubStringFontStyleName() = 0;
    virtual void SetSubStringFontStyleName(const PMString& v) = 0;
    virtual bool16 isSubStringFontStyleNameChanged() { return kFalse; }

    // 37: its font size
    virtual PMReal GetSubStringFontSize() = 0;
    virtual void SetSubStringFontSize(const PMReal& v) = 0;
    virtual bool16 isSubStringFontSizeChanged() { return kFalse; }

    // 38: stroke colour of the label frame
    virtual void GetStrokeColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) = 0;
    virtual void SetStrokeColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) = 0;
    virtual bool16 isStrokeColorChanged() { return kFalse; }

    // 39: the label frame has no stroke
    virtual bool16 GetUseNoStrokeColor() = 0;
    virtual void SetUseNoStrokeColor(bool16 v) = 0;
    virtual bool16 isUseNoStrokeColorChanged() { return kFalse; }

    // 40: stroke weight of the label frame
    virtual PMReal GetStrokeWeight() = 0;
    virtual void SetStrokeWeight(PMReal v) = 0;
    virtual bool16 isStrokeWeightChanged() { return kFalse; }

    // 41: the margin area is measured from the bleed (one of three choices)
    virtual bool16 GetUseBleed() = 0;
    virtual void SetUseBleed(bool16 v) = 0;
    virtual bool16 isUseBleedChanged() { return kFalse; }

    // 42: from the slug
    virtual bool16 GetUseSlug() = 0;
    virtual void SetUseSlug(bool16 v) = 0;
    virtual bool16 isUseSlugChanged() { return kFalse; }

    // 43: from the page
    virtual bool16 GetUsePageMargin() = 0;
    virtual void SetUsePageMargin(bool16 v) = 0;
    virtual bool16 isUsePageMarginChanged() { return kFalse; }

    // 44: label font colour (default style)
    virtual void GetFontColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) = 0;
    virtual void SetFontColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) = 0;
    virtual bool16 isFontColorChanged() { return kFalse; }

    // 45: a prefix is put before a non-empty substring
    virtual bool16 GetUseSubStringPrefix() = 0;
    virtual void SetUseSubStringPrefix(bool16 v) = 0;
    virtual bool16 isUseSubStringPrefixChanged() { return kFalse; }

    // 46: that prefix
    virtual PMString GetSubStringPrefix() = 0;
    virtual void SetSubStringPrefix(const PMString& v) = 0;
    virtual bool16 isSubStringPrefixChanged() { return kFalse; }

    // 47: a suffix is put after a non-empty substring
    virtual bool16 GetUseSubStringSuffix() = 0;
    virtual void SetUseSubStringSuffix(bool16 v) = 0;
    virtual bool16 isUseSubStringSuffixChanged() { return kFalse; }

    // 48: that suffix
    virtual PMString GetSubStringSuffix() = 0;
    virtual void SetSubStringSuffix(const PMString& v) = 0;
    virtual bool16 isSubStringSuffixChanged() { return kFalse; }

    // 49: the label's paragraphs are centred
    virtual bool16 GetCenterContent() = 0;
    virtual void SetCenterContent(bool16 v) = 0;
    virtual bool16 isCenterContentChanged() { return kFalse; }

    // 50: the label frame has an inner margin
    virtual bool16 GetUseInnerMargin() = 0;
    virtual void SetUseInnerMargin(bool16 v) = 0;
    virtual bool16 isUseInnerMarginChanged() { return kFalse; }

    // 51: that inner margin
    virtual PMReal GetInnerMargin() = 0;
    virtual void SetInnerMargin(const PMReal& v) = 0;
    virtual bool16 isInnerMarginChanged() { return kFalse; }

    // 52: the substring line shows the text for a barcode font
    virtual bool16 GetUseBarcodeEncoding() = 0;
    virtual void SetUseBarcodeEncoding(bool16 v) = 0;
    virtual bool16 isUseBarcodeEncodingChanged() { return kFalse; }

    // 53: read only when the label line keys are rebuilt after reading old data: the substring line then comes before the file lines
    virtual bool16 GetPlaceOnTop() = 0;
    virtual void SetPlaceOnTop(bool16 v) = 0;
    virtual bool16 isPlaceOnTopChanged() { return kFalse; }

    // 54: the layer setting: which layer takes the labels
    virtual PMString getLayerName() = 0;
    virtual void setLayerName(PMString v) = 0;
    virtual bool16 isLayerNameChanged() { return kFalse; }

    // 55: report column: page
    virtual bool16 getUseRapportPage() = 0;
    virtual void setUseRapportPage(bool16 v) = 0;
    virtual bool16 isUseRapportPageChanged() { return kFalse; }

    // 56: report column: master page
    virtual bool16 getUseRapportMasterPage() = 0;
    virtual void setUseRapportMasterPage(bool16 v) = 0;
    virtual bool16 isUseRapportMasterPageChanged() { return kFalse; }

    // 57: report column: file name
    virtual bool16 getUseRapportFileName() = 0;
    virtual void setUseRapportFileName(bool16 v) = 0;
    virtual bool16 isUseRapportFileNameChanged() { return kFalse; }

    // 58: report column: file path
    virtual bool16 getUseRapportFilePath() = 0;
    virtual void setUseRapportFilePath(bool16 v) = 0;
    virtual bool16 isUseRapportFilePathChanged() { return kFalse; }

    // 59: report column: size
    virtual bool16 getUseRapportSize() = 0;
    virtual void setUseRapportSize(bool16 v) = 0;
    virtual bool16 isUseRapportSizeChanged() { return kFalse; }

    // 60: report column: scale
    virtual bool16 getUseRapportScale() = 0;
    virtual void setUseRapportScale(bool16 v) = 0;
    virtual bool16 isUseRapportScaleChanged() { return kFalse; }

    // 61: report column: actual resolution
    virtual bool16 getUseRapportActualPPI() = 0;
    virtual void setUseRapportActualPPI(bool16 v) = 0;
    virtual bool16 isUseRapportActualPPIChanged() { return kFalse; }

    // 62: report column: effective resolution
    virtual bool16 getUseRapportEffectivePPI() = 0;
    virtual void setUseRapportEffectivePPI(bool16 v) = 0;
    virtual bool16 isUseRapportEffectivePPIChanged() { return kFalse; }

    // 63: report column: substring
    virtual bool16 getUseRapportSubString() = 0;
    virtual void setUseRapportSubString(bool16 v) = 0;
    virtual bool16 isUseRapportSubStringChanged() { return kFalse; }

    // 64: report column: comment
    virtual bool16 getUseRapportComment() = 0;
    virtual void setUseRapportComment(bool16 v) = 0;
    virtual bool16 isUseRapportCommentChanged() { return kFalse; }

    // 65: report column: link status
    virtual bool16 getUseRapportLinkStatus() = 0;
    virtual void setUseRapportLinkStatus(bool16 v) = 0;
    virtual bool16 isUseRapportLinkStatusChanged() { return kFalse; }

    // 66: report column: last modified
    virtual bool16 getUseRapportLastModified() = 0;
    virtual void setUseRapportLastModified(bool16 v) = 0;
    virtual bool16 isUseRapportLastModifiedChanged() { return kFalse; }

    // 67: the chosen report columns in order, as report column keys
    virtual K2Vector<PMString> getRapportStrings() = 0;
    virtual void setRapportString(K2Vector<PMString> v) = 0;
    virtual bool16 isRapportStringsChanged() { return kFalse; }

    // 68: the label line styles
    virtual K2Vector<TWTGLabelStyle>& getLabelStyles() = 0;
    virtual void setLabelStyles(K2Vector<TWTGLabelStyle> v) = 0;
    virtual bool16 isLabelStylesChanged() { return kFalse; }

    // 69: the label lines in order, as label line keys
    virtual K2Vector<PMString> getLabelStrings() = 0;
    virtual void setLabelStrings(K2Vector<PMString> v) = 0;
    virtual bool16 isLabelStringsChanged() { return kFalse; }

    // 70: the substring line carries an Interleaved 2 of 5 barcode graphic
    virtual bool16 getUseI25Barcode() = 0;
    virtual void setUseI25Barcode(bool16 v) = 0;
    virtual bool16 isUseI25BarcodeChanged() { return kFalse; }

    // 71: the barcode gets a check digit
    virtual bool16 getUseI25BarcodeCheckDigit() = 0;
    virtual void setUseI25BarcodeCheckDigit(bool16 v) = 0;
    virtual bool16 isUseI25BarcodeCheckDigitChanged() { return kFalse; }

    // 72: height of the placed barcode graphic
    virtual PMReal getBarcodeHeight() = 0;
    virtual void setBarcodeHeight(PMReal v) = 0;
    virtual bool16 isBarcodeHeightChanged() { return kFalse; }

    // 73: width of a narrow barcode element
    virtual PMReal getBarcodeNarrowWidth() = 0;
    virtual void setBarcodeNarrowWidth(PMReal v) = 0;
    virtual bool16 isBarcodeNarrowWidthChanged() { return kFalse; }

    // 74: ratio of wide to narrow element
    virtual PMReal getBarcodeRatio() = 0;
    virtual void setBarcodeRatio(PMReal v) = 0;
    virtual bool16 isBarcodeRatioChanged() { return kFalse; }

    // Whether a reset of the document preferences was requested.
    virtual bool16 isResetPrefsChanged() { return kFalse; }
    // Resets document preferences to the application preferences, or, on a
    // change record, requests that reset.
    virtual void resetPrefs() = 0;

    // After the published slots, for the set-preferences command's undo and
    // redo: puts back the data version the preferences had. The interface's
    // own body ignores it; a change record has no data version.
    virtual void RestoreDataVersion(int16 version) {}

protected:
    ~ITWTGPrefs() = default;
};
