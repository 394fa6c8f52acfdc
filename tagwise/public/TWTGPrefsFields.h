#pragma once
// The plug-in's 75 settings, written once, in the slot order of ITWTGPrefs.
// Each row names: how the setting is held, its name (the persistent
// implementation's member is f + name, the host program prints the name),
// its value type, the getter, the setter and the changed-flag query as the
// interface names them, the setter's parameter, and the default value of a
// fresh persistent implementation.
//
// Kinds:
//   VALUE   one value; the getter returns a copy.
//   COLOR   a CMYK colour of four reals, read and set as four arguments.
//   STYLES  a list whose getter returns a reference to the stored list, and
//           which the persistent implementation stores even when unchanged.
//
// Expand with a macro X(kind, Name, Type, Get, Set, Flag, Param, Default...);
// TWTG_PREFS_KIND(kind, ...) dispatches on the kind.
#include "base/K2Vector.h"
#include "base/PMPoint.h"
#include "base/PMReal.h"
#include "base/PMString.h"
#include "TWTGLabelStyle.h"

// A CMYK colour as the settings hold it.
using TWTGColor = PMReal[4];

// clang-format off
#define TWTG_PREFS_FIELDS(X) \
    /* 0: the label shows the file-name line */ \
    X(VALUE, ShowFilename, bool16, GetShowFilename, SetShowFilename, isShowFilenameChanged, bool16, {kTrue}) \
    /* 1: the file-path line */ \
    X(VALUE, ShowPath, bool16, GetShowPath, SetShowPath, isShowPathChanged, bool16, {kTrue}) \
    /* 2: the file-name line starts with the link status text when the link is missing or out of date */ \
    X(VALUE, ShowLinkStatus, bool16, GetShowLinkStatus, SetShowLinkStatus, isShowLinkStatusChanged, bool16, {kTrue}) \
    /* 3: the path line keeps at most this many characters, the last ones */ \
    X(VALUE, MaxChars, int16, GetMaxChars, SetMaxChars, isMaxCharsChanged, int16, {250}) \
    /* 4: size of the label font (default style) */ \
    X(VALUE, FontSize, PMReal, GetFontSize, SetFontSize, isFontSizeChanged, const PMReal&, {12}) \
    /* 5: offset of the label from its anchor */ \
    X(VALUE, DisPlacement, PMPoint, GetDisPlacement, SetDisPlacement, isDisPlacementChanged, const PMPoint&, {}) \
    /* 6: stored and copied by the labeller; no operation acts on it */ \
    X(VALUE, LabelOnText, bool16, GetLabelOnText, SetLabelOnText, isLabelOnTextChanged, bool16, {kFalse}) \
    /* 7: position of the label relative to its image, 0 to 8 */ \
    X(VALUE, RelativeTo, int16, GetRelativeTo, SetRelativeTo, isSetRelativeToChanged, int16, {0}) \
    /* 8: label font family */ \
    X(VALUE, FontFamilyName, PMString, GetFontFamilyName, SetFontFamilyName, isFontFamilyNameChanged, const PMString&, {"Arial", PMString::kNoTranslate}) \
    /* 9: label font style */ \
    X(VALUE, FontStyleName, PMString, GetFontStyleName, SetFontStyleName, isFontStyleChanged, const PMString&, {"Regular", PMString::kNoTranslate}) \
    /* 10: background colour of the label frame */ \
    X(COLOR, BGColor, TWTGColor, GetBGColor, SetBGColor, isBGColorChanged, TWTGColor, {37, 12, 0, 0}) \
    /* 11: the label frame has no background colour */ \
    X(VALUE, NoBGColor, bool16, GetNoBGColor, SetNoBGColor, isNoBGColorChanged, bool16, {kFalse}) \
    /* 12: stored only; no operation sets or reads it */ \
    X(VALUE, UpdateOnSave, bool16, GetUpdateOnSave, SetUpdateOnSave, isUpdateOnSaveChanged, bool16, {kFalse}) \
    /* 13: labels stay inside the margin area */ \
    X(VALUE, UseMargin, bool16, GetUseMargin, SetUseMargin, isUseMarginChanged, bool16, {kFalse}) \
    /* 14: width of that margin */ \
    X(VALUE, Margin, PMReal, GetMargin, SetMargin, isMarginChanged, PMReal, {0}) \
    /* 15: images on master pages get no label */ \
    X(VALUE, OmitMasterPages, bool16, GetOmitMasterPages, SetOmitMasterPages, isOmitMasterPagesChanged, bool16, {kTrue}) \
    /* 16: the resolution line */ \
    X(VALUE, ShowResolution, bool16, GetShowResolution, SetShowResolution, isShowResolutionChanged, bool16, {kTrue}) \
    /* 17: the scale line */ \
    X(VALUE, ShowScale, bool16, GetShowScale, SetShowScale, isShowScaleChanged, bool16, {kTrue}) \
    /* 18: the last-modified line */ \
    X(VALUE, ShowLastMod, bool16, GetShowLastMod, SetShowLastMod, isShowLastModChanged, bool16, {kTrue}) \
    /* 19: the size line */ \
    X(VALUE, ShowSize, bool16, GetShowSize, SetShowSize, isShowSizeChanged, bool16, {kTrue}) \
    /* 20: stored only; no operation sets or reads it */ \
    X(VALUE, UsePictureLayers, bool16, GetUsePictureLayeres, SetUsePictureLayers, isUsePictureLayersChanged, bool16, {kFalse}) \
    /* 21: the label width is limited */ \
    X(VALUE, UseMaxLabelWidth, bool16, GetUseMaxLabelWidth, SetUseMaxLabelWidth, isUseMaxLabelWidthChanged, bool16, {kFalse}) \
    /* 22: that limit */ \
    X(VALUE, MaxLabelWidth, PMReal, GetMaxLabelWidth, SetMaxLabelWidth, isMaxLabelWidthChanged, PMReal, {100}) \
    /* 23: the comment line */ \
    X(VALUE, ShowComment, bool16, GetShowComment, SetShowComment, isShowCommentChanged, bool16, {kTrue}) \
    /* 24: the substring line is shown */ \
    X(VALUE, UseSubString, bool16, GetUseSubString, SetUseSubString, isUseSubStringChanged, bool16, {kFalse}) \
    /* 25: the substring's maximum length applies */ \
    X(VALUE, UseSubStringMaxLength, bool16, GetUseSubStringMaxLength, SetUseSubStringMaxLength, isUseSubStringMaxLengthChanged, bool16, {kTrue}) \
    /* 26: maximum length of the substring */ \
    X(VALUE, SubStringMaxLength, int32, GetSubStringMaxLength, SetSubStringMaxLength, isSubStringMaxLengthChanged, int32, {10}) \
    /* 27: the delimiters apply */ \
    X(VALUE, UseSubStringDelimeter, bool16, GetUseSubStringDelimeter, SetUseSubStringDelimeter, isUseSubStringDelimeterChanged, bool16, {kFalse}) \
    /* 28: delimiter characters; the first of any of them ends the substring */ \
    X(VALUE, SubStringDelimeter, PMString, GetSubStringDelimeter, SetSubStringDelimeter, isSubStringDelimeterChanged, PMString, {}) \
    /* 29: the minimum length applies */ \
    X(VALUE, UseSubStringMinLength, bool16, GetUseSubStringMinLength, SetUseSubStringMinLength, isUseSubstringMinLengthChanged, bool16, {kFalse}) \
    /* 30: minimum length of the substring */ \
    X(VALUE, SubStringMinLength, int32, GetSubStringMinLength, SetSubStringMinLength, isSubStringMinLengthChanged, int32, {0}) \
    /* 31: the start index applies */ \
    X(VALUE, UseSubStringStartIndex, bool16, GetUseSubStringStartIndex, SetUseSubStringStartIndex, isUseSubStringStartIndexChanged, bool16, {kFalse}) \
    /* 32: position of the first character kept, counted from 1 */ \
    X(VALUE, SubStringStartIndex, int32, GetSubStringStartIndex, SetSubStringStartIndex, isSubStringStartIndexChanged, int32, {0}) \
    /* 33: a substring that is not a number is refused */ \
    X(VALUE, UseSubStringNumbersOnly, bool16, GetUseSubStringNumbersOnly, SetUseSubStringNumbersOnly, isUseSubStringNumbersOnlyChanged, bool16, {kFalse}) \
    /* 34: stored only; no operation sets or reads it */ \
    X(VALUE, UseDefaultTagwiseFont, bool16, GetUseDefaultTagwiseFont, SetUseDefaultTagwiseFont, isUseDefaultTagwiseFontChanged, bool16, {kTrue}) \
    /* 35: font family of the substring and barcode line's default style */ \
    X(VALUE, SubStringFontFamilyName, PMString, GetSubStringFontFamilyName, SetSubStringFontFamilyName, isSubStringFontFamilyNameChanged, const PMString&, {"Arial", PMString::kNoTranslate}) \
    /* 36: its font style */ \
    X(VALUE, SubStringFontStyleName, PMString, GetSubStringFontStyleName, SetSubStringFontStyleName, isSubStringFontStyleNameChanged, const PMString&, {"Regular", PMString::kNoTranslate}) \
    /* 37: its font size */ \
    X(VALUE, SubStringFontSize, PMReal, GetSubStringFontSize, SetSubStringFontSize, isSubStringFontSizeChanged, const PMReal&, {12}) \
    /* 38: stroke colour of the label frame */ \
    X(COLOR, StrokeColor, TWTGColor, GetStrokeColor, SetStrokeColor, isStrokeColorChanged, TWTGColor, {0, 0, 0, 100}) \
    /* 39: the label frame has no stroke */ \
    X(VALUE, UseNoStrokeColor, bool16, GetUseNoStrokeColor, SetUseNoStrokeColor, isUseNoStrokeColorChanged, bool16, {kTrue}) \
    /* 40: stroke weight of the label frame */ \
    X(VALUE, StrokeWeight, PMReal, GetStrokeWeight, SetStrokeWeight, isStrokeWeightChanged, PMReal, {1}) \
    /* 41: the margin area is measured from the bleed (one of three choices) */ \
    X(VALUE, UseBleed, bool16, GetUseBleed, SetUseBleed, isUseBleedChanged, bool16, {kFalse}) \
    /* 42: from the slug */ \
    X(VALUE, UseSlug, bool16, GetUseSlug, SetUseSlug, isUseSlugChanged, bool16, {kFalse}) \
    /* 43: from the page */ \
    X(VALUE, UsePageMargin, bool16, GetUsePageMargin, SetUsePageMargin, isUsePageMarginChanged, bool16, {kTrue}) \
    /* 44: label font colour (default style) */ \
    X(COLOR, FontColor, TWTGColor, GetFontColor, SetFontColor, isFontColorChanged, TWTGColor, {0, 0, 0, 100}) \
    /* 45: a prefix is put before a non-empty substring */ \
    X(VALUE, UseSubStringPrefix, bool16, GetUseSubStringPrefix, SetUseSubStringPrefix, isUseSubStringPrefixChanged, bool16, {kFalse}) \
    /* 46: that prefix */ \
    X(VALUE, SubStringPrefix, PMString, GetSubStringPrefix, SetSubStringPrefix, isSubStringPrefixChanged, const PMString&, {}) \
    /* 47: a suffix is put after a non-empty substring */ \
    X(VALUE, UseSubStringSuffix, bool16, GetUseSubStringSuffix, SetUseSubStringSuffix, isUseSubStringSuffixChanged, bool16, {kFalse}) \
    /* 48: that suffix */ \
    X(VALUE, SubStringSuffix, PMString, GetSubStringSuffix, SetSubStringSuffix, isSubStringSuffixChanged, const PMString&, {}) \
    /* 49: the label's paragraphs are centred */ \
    X(VALUE, CenterContent, bool16, GetCenterContent, SetCenterContent, isCenterContentChanged, bool16, {kFalse}) \
    /* 50: the label frame has an inner margin */ \
    X(VALUE, UseInnerMargin, bool16, GetUseInnerMargin, SetUseInnerMargin, isUseInnerMarginChanged, bool16, {kFalse}) \
    /* 51: that inner margin */ \
    X(VALUE, InnerMargin, PMReal, GetInnerMargin, SetInnerMargin, isInnerMarginChanged, const PMReal&, {0}) \
    /* 52: the substring line shows the text for a barcode font */ \
    X(VALUE, UseBarcodeEncoding, bool16, GetUseBarcodeEncoding, SetUseBarcodeEncoding, isUseBarcodeEncodingChanged, bool16, {kFalse}) \
    /* 53: read only when the label line keys are rebuilt after reading old data: the substring line then comes before the file lines */ \
    X(VALUE, PlaceOnTop, bool16, GetPlaceOnTop, SetPlaceOnTop, isPlaceOnTopChanged, bool16, {kFalse}) \
    /* 54: the layer setting: which layer takes the labels */ \
    X(VALUE, LayerName, PMString, getLayerName, setLayerName, isLayerNameChanged, PMString, {}) \
    /* 55: report column: page */ \
    X(VALUE, UseRapportPage, bool16, getUseRapportPage, setUseRapportPage, isUseRapportPageChanged, bool16, {kTrue}) \
    /* 56: report column: master page */ \
    X(VALUE, UseRapportMasterPage, bool16, getUseRapportMasterPage, setUseRapportMasterPage, isUseRapportMasterPageChanged, bool16, {kTrue}) \
    /* 57: report column: file name */ \
    X(VALUE, UseRapportFileName, bool16, getUseRapportFileName, setUseRapportFileName, isUseRapportFileNameChanged, bool16, {kTrue}) \
    /* 58: report column: file path */ \
    X(VALUE, UseRapportFilePath, bool16, getUseRapportFilePath, setUseRapportFilePath, isUseRapportFilePathChanged, bool16, {kTrue}) \
    /* 59: report column: size */ \
    X(VALUE, UseRapportSize, bool16, getUseRapportSize, setUseRapportSize, isUseRapportSizeChanged, bool16, {kTrue}) \
    /* 60: report column: scale */ \
    X(VALUE, UseRapportScale, bool16, getUseRapportScale, setUseRapportScale, isUseRapportScaleChanged, bool16, {kTrue}) \
    /* 61: report column: actual resolution */ \
    X(VALUE, UseRapportActualPPI, bool16, getUseRapportActualPPI, setUseRapportActualPPI, isUseRapportActualPPIChanged, bool16, {kTrue}) \
    /* 62: report column: effective resolution */ \
    X(VALUE, UseRapportEffectivePPI, bool16, getUseRapportEffectivePPI, setUseRapportEffectivePPI, isUseRapportEffectivePPIChanged, bool16, {kTrue}) \
    /* 63: report column: substring */ \
    X(VALUE, UseRapportSubString, bool16, getUseRapportSubString, setUseRapportSubString, isUseRapportSubStringChanged, bool16, {kTrue}) \
    /* 64: report column: comment */ \
    X(VALUE, UseRapportComment, bool16, getUseRapportComment, setUseRapportComment, isUseRapportCommentChanged, bool16, {kTrue}) \
    /* 65: report column: link status */ \
    X(VALUE, UseRapportLinkStatus, bool16, getUseRapportLinkStatus, setUseRapportLinkStatus, isUseRapportLinkStatusChanged, bool16, {kTrue}) \
    /* 66: report column: last modified */ \
    X(VALUE, UseRapportLastModified, bool16, getUseRapportLastModified, setUseRapportLastModified, isUseRapportLastModifiedChanged, bool16, {kTrue}) \
    /* 67: the chosen report columns in order, as report column keys */ \
    X(VALUE, RapportStrings, K2Vector<PMString>, getRapportStrings, setRapportString, isRapportStringsChanged, K2Vector<PMString>, {}) \
    /* 68: the label line styles */ \
    X(STYLES, LabelStyles, K2Vector<TWTGLabelStyle>, getLabelStyles, setLabelStyles, isLabelStylesChanged, K2Vector<TWTGLabelStyle>, {}) \
    /* 69: the label lines in order, as label line keys */ \
    X(VALUE, LabelStrings, K2Vector<PMString>, getLabelStrings, setLabelStrings, isLabelStringsChanged, K2Vector<PMString>, {}) \
    /* 70: the substring line carries an Interleaved 2 of 5 barcode graphic */ \
    X(VALUE, UseI25Barcode, bool16, getUseI25Barcode, setUseI25Barcode, isUseI25BarcodeChanged, bool16, {kFalse}) \
    /* 71: the barcode gets a check digit */ \
    X(VALUE, UseI25BarcodeCheckDigit, bool16, getUseI25BarcodeCheckDigit, setUseI25BarcodeCheckDigit, isUseI25BarcodeCheckDigitChanged, bool16, {kFalse}) \
    /* 72: height of the placed barcode graphic */ \
    X(VALUE, BarcodeHeight, PMReal, getBarcodeHeight, setBarcodeHeight, isBarcodeHeightChanged, PMReal, {15}) \
    /* 73: width of a narrow barcode element */ \
    X(VALUE, BarcodeNarrowWidth, PMReal, getBarcodeNarrowWidth, setBarcodeNarrowWidth, isBarcodeNarrowWidthChanged, PMReal, {1}) \
    /* 74: ratio of wide to narrow element */ \
    X(VALUE, BarcodeRatio, PMReal, getBarcodeRatio, setBarcodeRatio, isBarcodeRatioChanged, PMReal, {2.5})
// clang-format on

// Calls M##_VALUE, M##_COLOR or M##_STYLES with the row's first six columns.
#define TWTG_PREFS_KIND(M, kind, Name, Type, Get, Set, Flag, Param, ...) M##_##kind(Name, Type, Get, Set, Flag, Param)

// The settings by position in the table (and in the interface).
namespace twtg {
enum class PrefsField : int32 {
#define TWTG_PREFS_ENUM(kind, Name, ...) Name,
    TWTG_PREFS_FIELDS(TWTG_PREFS_ENUM)
#undef TWTG_PREFS_ENUM
    Count
};
constexpr int32 kPrefsFieldCount = static_cast<int32>(PrefsField::Count);
static_assert(kPrefsFieldCount == 75, "the preferences hold 75 settings");
}  // namespace twtg
