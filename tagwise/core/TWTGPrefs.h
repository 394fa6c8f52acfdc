#pragma once
// One-shot change record of the set-preferences command: a setter stores the
// value and raises its flag, a getter returns the value and clears the flag,
// a changed-flag query only reads it. The command copies the flagged fields.
#include "object/CPMUnknown.h"
#include "ITWTGPrefs.h"

class TWTGPrefs : public CPMUnknown<ITWTGPrefs> {
public:
    explicit TWTGPrefs(IPMUnknown* boss);

    void resetDataVersion() override { fResetDataVersion = kTrue; }
    bool16 resetDataVersionChanged() override;
    bool16 GetShowFilename() override {
        fShowFilenameChanged = kFalse;
        return fShowFilename;
    }
    void SetShowFilename(bool16 v) override {
        fShowFilename = v;
        fShowFilenameChanged = kTrue;
    }
    bool16 isShowFilenameChanged() override { return fShowFilenameChanged; }
    bool16 GetShowPath() override {
        fShowPathChanged = kFalse;
        return fShowPath;
    }
    void SetShowPath(bool16 v) override {
        fShowPath = v;
        fShowPathChanged = kTrue;
    }
    bool16 isShowPathChanged() override { return fShowPathChanged; }
    bool16 GetShowLinkStatus() override {
        fShowLinkStatusChanged = kFalse;
        return fShowLinkStatus;
    }
    void SetShowLinkStatus(bool16 v) override {
        fShowLinkStatus = v;
        fShowLinkStatusChanged = kTrue;
    }
    bool16 isShowLinkStatusChanged() override { return fShowLinkStatusChanged; }
    int16 GetMaxChars() override {
        fMaxCharsChanged = kFalse;
        return fMaxChars;
    }
    void SetMaxChars(int16 v) override {
        fMaxChars = v;
        fMaxCharsChanged = kTrue;
    }
    bool16 isMaxCharsChanged() override { return fMaxCharsChanged; }
    PMReal GetFontSize() override {
        fFontSizeChanged = kFalse;
        return fFontSize;
    }
    void SetFontSize(const PMReal& v) override {
        fFontSize = v;
        fFontSizeChanged = kTrue;
    }
    bool16 isFontSizeChanged() override { return fFontSizeChanged; }
    PMPoint GetDisPlacement() override {
        fDisPlacementChanged = kFalse;
        return fDisPlacement;
    }
    void SetDisPlacement(const PMPoint& v) override {
        fDisPlacement = v;
        fDisPlacementChanged = kTrue;
    }
    bool16 isDisPlacementChanged() override { return fDisPlacementChanged; }
    bool16 GetLabelOnText() override {
        fLabelOnTextChanged = kFalse;
        return fLabelOnText;
    }
    void SetLabelOnText(bool16 v) override {
        fLabelOnText = v;
        fLabelOnTextChanged = kTrue;
    }
    bool16 isLabelOnTextChanged() override { return fLabelOnTextChanged; }
    int16 GetRelativeTo() override {
        fRelativeToChanged = kFalse;
        return fRelativeTo;
    }
    void SetRelativeTo(int16 v) override {
        fRelativeTo = v;
        fRelativeToChanged = kTrue;
    }
    bool16 isSetRelativeToChanged() override { return fRelativeToChanged; }
    PMString GetFontFamilyName() override {
        fFontFamilyNameChanged = kFalse;
        return fFontFamilyName;
    }
    void SetFontFamilyName(const PMString& v) override {
        fFontFamilyName = v;
        fFontFamilyNameChanged = kTrue;
    }
    bool16 isFontFamilyNameChanged() override { return fFontFamilyNameChanged; }
    PMString GetFontStyleName() override {
        fFontStyleNameChanged = kFalse;
        return fFontStyleName;
    }
    void SetFontStyleName(const PMString& v) override {
        fFontStyleName = v;
        fFontStyleNameChanged = kTrue;
    }
    bool16 isFontStyleChanged() override { return fFontStyleNameChanged; }
    void GetBGColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override {
        c = fBGColor[0]; m = fBGColor[1]; y = fBGColor[2]; k = fBGColor[3];
        fBGColorChanged = kFalse;
    }
    void SetBGColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override {
        fBGColor[0] = c; fBGColor[1] = m; fBGColor[2] = y; fBGColor[3] = k;
        fBGColorChanged = kTrue;
    }
    bool16 isBGColorChanged() override { return fBGColorChanged; }
    bool16 GetNoBGColor() override {
        fNoBGColorChanged = kFalse;
        return fNoBGColor;
    }
    void SetNoBGColor(bool16 v) override {
        fNoBGColor = v;
        fNoBGColorChanged = kTrue;
    }
    bool16 isNoBGColorChanged() override { return fNoBGColorChanged; }
    bool16 GetUpdateOnSave() override {
        fUpdateOnSaveChanged = kFalse;
        return fUpdateOnSave;
    }
    void SetUpdateOnSave(bool16 v) override {
        fUpdateOnSave = v;
        fUpdateOnSaveChanged = kTrue;
    }
    bool16 isUpdateOnSaveChanged() override { return fUpdateOnSaveChanged; }
    bool16 GetUseMargin() override {
        fUseMarginChanged = kFalse;
        return fUseMargin;
    }
    void SetUseMargin(bool16 v) override {
        fUseMargin = v;
        fUseMarginChanged = kTrue;
    }
    bool16 isUseMarginChanged() override { return fUseMarginChanged; }
    PMReal GetMargin() override {
        fMarginChanged = kFalse;
        return fMargin;
    }
    void SetMargin(PMReal v) override {
        fMargin = v;
        fMarginChanged = kTrue;
    }
    bool16 isMarginChanged() override { return fMarginChanged; }
    bool16 GetOmitMasterPages() override {
        fOmitMasterPagesChanged = kFalse;
        return fOmitMasterPages;
    }
    void SetOmitMasterPages(bool16 v) override {
        fOmitMasterPages = v;
        fOmitMasterPagesChanged = kTrue;
    }
    bool16 isOmitMasterPagesChanged() override { return fOmitMasterPagesChanged; }
    bool16 GetShowResolution() override {
        fShowResolutionChanged = kFalse;
        return fShowResolution;
    }
    void SetShowResolution(bool16 v) override {
        fShowResolution = v;
        fShowResolutionChanged = kTrue;
    }
    bool16 isShowResolutionChanged() override { return fShowResolutionChanged; }
    bool16 GetShowScale() override {
        fShowScaleChanged = kFalse;
        return fShowScale;
    }
    void SetShowScale(bool16 v) override {
        fShowScale = v;
        fShowScaleChanged = kTrue;
    }
    bool16 isShowScaleChanged() override { return fShowScaleChanged; }
    bool16 GetShowLastMod() override {
        fShowLastModChanged = kFalse;
        return fShowLastMod;
    }
    void SetShowLastMod(bool16 v) override {
        fShowLastMod = v;
        fShowLastModChanged = kTrue;
    }
    bool16 isShowLastModChanged() override { return fShowLastModChanged; }
    bool16 GetShowSize() override {
        fShowSizeChanged = kFalse;
        return fShowSize;
    }
    void SetShowSize(bool16 v) override {
        fShowSize = v;
        fShowSizeChanged = kTrue;
    }
    bool16 isShowSizeChanged() override { return fShowSizeChanged; }
    bool16 GetUsePictureLayeres() override {
        fUsePictureLayeresChanged = kFalse;
        return fUsePictureLayeres;
    }
    void SetUsePictureLayers(bool16 v) override {
        fUsePictureLayeres = v;
        fUsePictureLayeresChanged = kTrue;
    }
    bool16 isUsePictureLayersChanged() override { return fUsePictureLayeresChanged; }
    bool16 GetUseMaxLabelWidth() override {
        fUseMaxLabelWidthChanged = kFalse;
        return fUseMaxLabelWidth;
    }
    void SetUseMaxLabelWidth(bool16 v) override {
        fUseMaxLabelWidth = v;
        fUseMaxLabelWidthChanged = kTrue;
    }
    bool16 isUseMaxLabelWidthChanged() override { return fUseMaxLabelWidthChanged; }
    PMReal GetMaxLabelWidth() override {
        fMaxLabelWidthChanged = kFalse;
        return fMaxLabelWidth;
    }
    void SetMaxLabelWidth(PMReal v) override {
        fMaxLabelWidth = v;
        fMaxLabelWidthChanged = kTrue;
    }
    bool16 isMaxLabelWidthChanged() override { return fMaxLabelWidthChanged; }
    bool16 GetShowComment() override {
        fShowCommentChanged = kFalse;
        return fShowComment;
    }
    void SetShowComment(bool16 v) override {
        fShowComment = v;
        fShowCommentChanged = kTrue;
    }
    bool16 isShowCommentChanged() override { return fShowCommentChanged; }
    bool16 GetUseSubString() override {
        fUseSubStringChanged = kFalse;
        return fUseSubString;
    }
    void SetUseSubString(bool16 v) override {
        fUseSubString = v;
        fUseSubStringChanged = kTrue;
    }
    bool16 isUseSubStringChanged() override { return fUseSubStringChanged; }
    bool16 GetUseSubStringMaxLength() override {
        fUseSubStringMaxLengthChanged = kFalse;
        return fUseSubStringMaxLength;
    }
    void SetUseSubStringMaxLength(bool16 v) override {
        fUseSubStringMaxLength = v;
        fUseSubStringMaxLengthChanged = kTrue;
    }
    bool16 isUseSubStringMaxLengthChanged() override { return fUseSubStringMaxLengthChanged; }
    int32 GetSubStringMaxLength() override {
        fSubStringMaxLengthChanged = kFalse;
        return fSubStringMaxLength;
    }
    void SetSubStringMaxLength(int32 v) override {
        fSubStringMaxLength = v;
        fSubStringMaxLengthChanged = kTrue;
    }
    bool16 isSubStringMaxLengthChanged() override { return fSubStringMaxLengthChanged; }
    bool16 GetUseSubStringDelimeter() override {
        fUseSubStringDelimeterChanged = kFalse;
        return fUseSubStringDelimeter;
    }
    void SetUseSubStringDelimeter(bool16 v) override {
        fUseSubStringDelimeter = v;
        fUseSubStringDelimeterChanged = kTrue;
    }
    bool16 isUseSubStringDelimeterChanged() override { return fUseSubStringDelimeterChanged; }
    PMString GetSubStringDelimeter() override {
        fSubStringDelimeterChanged = kFalse;
        return fSubStringDelimeter;
    }
    void SetSubStringDelimeter(PMString v) override {
        fSubStringDelimeter = v;
        fSubStringDelimeterChanged = kTrue;
    }
    bool16 isSubStringDelimeterChanged() override { return fSubStringDelimeterChanged; }
    bool16 GetUseSubStringMinLength() override {
        fUseSubStringMinLengthChanged = kFalse;
        return fUseSubStringMinLength;
    }
    void SetUseSubStringMinLength(bool16 v) override {
        fUseSubStringMinLength = v;
        fUseSubStringMinLengthChanged = kTrue;
    }
    bool16 isUseSubstringMinLengthChanged() override { return fUseSubStringMinLengthChanged; }
    int32 GetSubStringMinLength() override {
        fSubStringMinLengthChanged = kFalse;
        return fSubStringMinLength;
    }
    void SetSubStringMinLength(int32 v) override {
        fSubStringMinLength = v;
        fSubStringMinLengthChanged = kTrue;
    }
    bool16 isSubStringMinLengthChanged() override { return fSubStringMinLengthChanged; }
    bool16 GetUseSubStringStartIndex() override {
        fUseSubStringStartIndexChanged = kFalse;
        return fUseSubStringStartIndex;
    }
    void SetUseSubStringStartIndex(bool16 v) override {
        fUseSubStringStartIndex = v;
        fUseSubStringStartIndexChanged = kTrue;
    }
    bool16 isUseSubStringStartIndexChanged() override { return fUseSubStringStartIndexChanged; }
    int32 GetSubStringStartIndex() override {
        fSubStringStartIndexChanged = kFalse;
        return fSubStringStartIndex;
    }
    void SetSubStringStartIndex(int32 v) override {
        fSubStringStartIndex = v;
        fSubStringStartIndexChanged = kTrue;
    }
    bool16 isSubStringStartIndexChanged() override { return fSubStringStartIndexChanged; }
    bool16 GetUseSubStringNumbersOnly() override {
        fUseSubStringNumbersOnlyChanged = kFalse;
        return fUseSubStringNumbersOnly;
    }
    void SetUseSubStringNumbersOnly(bool16 v) override {
        fUseSubStringNumbersOnly = v;
        fUseSubStringNumbersOnlyChanged = kTrue;
    }
    bool16 isUseSubStringNumbersOnlyChanged() override { return fUseSubStringNumbersOnlyChanged; }
    bool16 GetUseDefaultTagwiseFont() override {
        fUseDefaultTagwiseFontChanged = kFalse;
        return fUseDefaultTagwiseFont;
    }
    void SetUseDefaultTagwiseFont(bool16 v) override {
        fUseDefaultTagwiseFont = v;
        fUseDefaultTagwiseFontChanged = kTrue;
    }
    bool16 isUseDefaultTagwiseFontChanged() override { return fUseDefaultTagwiseFontChanged; }
    PMString GetSubStringFontFamilyName() override {
        fSubStringFontFamilyNameChanged = kFalse;
        return fSubStringFontFamilyName;
    }
    void SetSubStringFontFamilyName(const PMString& v) override {
        fSubStringFontFamilyName = v;
        fSubStringFontFamilyNameChanged = kTrue;
    }
    bool16 isSubStringFontFamilyNameChanged() override { return fSubStringFontFamilyNameChanged; }
    PMString GetSubStringFontStyleName() override {
        fSubStringFontStyleNameChanged = kFalse;
        return fSubStringFontStyleName;
    }
    void SetSubStringFontStyleName(const PMString& v) override {
        fSubStringFontStyleName = v;
        fSubStringFontStyleNameChanged = kTrue;
    }
    bool16 isSubStringFontStyleNameChanged() override { return fSubStringFontStyleNameChanged; }
    PMReal GetSubStringFontSize() override {
        fSubStringFontSizeChanged = kFalse;
        return fSubStringFontSize;
    }
    void SetSubStringFontSize(const PMReal& v) override {
        fSubStringFontSize = v;
        fSubStringFontSizeChanged = kTrue;
    }
    bool16 isSubStringFontSizeChanged() override { return fSubStringFontSizeChanged; }
    void GetStrokeColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override {
        c = fStrokeColor[0]; m = fStrokeColor[1]; y = fStrokeColor[2]; k = fStrokeColor[3];
        fStrokeColorChanged = kFalse;
    }
    void SetStrokeColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override {
        fStrokeColor[0] = c; fStrokeColor[1] = m; fStrokeColor[2] = y; fStrokeColor[3] = k;
        fStrokeColorChanged = kTrue;
    }
    bool16 isStrokeColorChanged() override { return fStrokeColorChanged; }
    bool16 GetUseNoStrokeColor() override {
        fUseNoStrokeColorChanged = kFalse;
        return fUseNoStrokeColor;
    }
    void SetUseNoStrokeColor(bool16 v) override {
        fUseNoStrokeColor = v;
        fUseNoStrokeColorChanged = kTrue;
    }
    bool16 isUseNoStrokeColorChanged() override { return fUseNoStrokeColorChanged; }
    PMReal GetStrokeWeight() override {
        fStrokeWeightChanged = kFalse;
        return fStrokeWeight;
    }
    void SetStrokeWeight(PMReal v) override {
        fStrokeWeight = v;
        fStrokeWeightChanged = kTrue;
    }
    bool16 isStrokeWeightChanged() override { return fStrokeWeightChanged; }
    bool16 GetUseBleed() override {
        fUseBleedChanged = kFalse;
        return fUseBleed;
    }
    void SetUseBleed(bool16 v) override {
        fUseBleed = v;
        fUseBleedChanged = kTrue;
    }
    bool16 isUseBleedChanged() override { return fUseBleedChanged; }
    bool16 GetUseSlug() override {
        fUseSlugChanged = kFalse;
        return fUseSlug;
    }
    void SetUseSlug(bool16 v) override {
        fUseSlug = v;
        fUseSlugChanged = kTrue;
    }
    bool16 isUseSlugChanged() override { return fUseSlugChanged; }
    bool16 GetUsePageMargin() override {
        fUsePageMarginChanged = kFalse;
        return fUsePageMargin;
    }
    void SetUsePageMargin(bool16 v) override {
        fUsePageMargin = v;
        fUsePageMarginChanged = kTrue;
    }
    bool16 isUsePageMarginChanged() override { return fUsePageMarginChanged; }
    void GetFontColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override {
        c = fFontColor[0]; m = fFontColor[1]; y = fFontColor[2]; k = fFontColor[3];
        fFontColorChanged = kFalse;
    }
    void SetFontColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override {
        fFontColor[0] = c; fFontColor[1] = m; fFontColor[2] = y; fFontColor[3] = k;
        fFontColorChanged = kTrue;
    }
    bool16 isFontColorChanged() override { return fFontColorChanged; }
    bool16 GetUseSubStringPrefix() override {
        fUseSubStringPrefixChanged = kFalse;
        return fUseSubStringPrefix;
    }
    void SetUseSubStringPrefix(bool16 v) override {
        fUseSubStringPrefix = v;
        fUseSubStringPrefixChanged = kTrue;
    }
    bool16 isUseSubStringPrefixChanged() override { return fUseSubStringPrefixChanged; }
    PMString GetSubStringPrefix() override {
        fSubStringPrefixChanged = kFalse;
        return fSubStringPrefix;
    }
    void SetSubStringPrefix(const PMString& v) override {
        fSubStringPrefix = v;
        fSubStringPrefixChanged = kTrue;
    }
    bool16 isSubStringPrefixChanged() override { return fSubStringPrefixChanged; }
    bool16 GetUseSubStringSuffix() override {
        fUseSubStringSuffixChanged = kFalse;
        return fUseSubStringSuffix;
    }
    void SetUseSubStringSuffix(bool16 v) override {
        fUseSubStringSuffix = v;
        fUseSubStringSuffixChanged = kTrue;
    }
    bool16 isUseSubStringSuffixChanged() override { return fUseSubStringSuffixChanged; }
    PMString GetSubStringSuffix() override {
        fSubStringSuffixChanged = kFalse;
        return fSubStringSuffix;
    }
    void SetSubStringSuffix(const PMString& v) override {
        fSubStringSuffix = v;
        fSubStringSuffixChanged = kTrue;
    }
    bool16 isSubStringSuffixChanged() override { return fSubStringSuffixChanged; }
    bool16 GetCenterContent() override {
        fCenterContentChanged = kFalse;
        return fCenterContent;
    }
    void SetCenterContent(bool16 v) override {
        fCenterContent = v;
        fCenterContentChanged = kTrue;
    }
    bool16 isCenterContentChanged() override { return fCenterContentChanged; }
    bool16 GetUseInnerMargin() override {
        fUseInnerMarginChanged = kFalse;
        return fUseInnerMargin;
    }
    void SetUseInnerMargin(bool16 v) override {
        fUseInnerMargin = v;
        fUseInnerMarginChanged = kTrue;
    }
    bool16 isUseInnerMarginChanged() override { return fUseInnerMarginChanged; }
    PMReal GetInnerMargin() override {
        fInnerMarginChanged = kFalse;
        return fInnerMargin;
    }
    void SetInnerMargin(const PMReal& v) override {
        fInnerMargin = v;
        fInnerMarginChanged = kTrue;
    }
    bool16 isInnerMarginChanged() override { return fInnerMarginChanged; }
    bool16 GetUseBarcodeEncoding() override {
        fUseBarcodeEncodingChanged = kFalse;
        return fUseBarcodeEncoding;
    }
    void SetUseBarcodeEncoding(bool16 v) override {
        fUseBarcodeEncoding = v;
        fUseBarcodeEncodingChanged = kTrue;
    }
    bool16 isUseBarcodeEncodingChanged() override { return fUseBarcodeEncodingChanged; }
    bool16 GetPlaceOnTop() override {
        fPlaceOnTopChanged = kFalse;
        return fPlaceOnTop;
    }
    void SetPlaceOnTop(bool16 v) override {
        fPlaceOnTop = v;
        fPlaceOnTopChanged = kTrue;
    }
    bool16 isPlaceOnTopChanged() override { return fPlaceOnTopChanged; }
    PMString getLayerName() override {
        fLayerNameChanged = kFalse;
        return fLayerName;
    }
    void setLayerName(PMString v) override {
        fLayerName = v;
        fLayerNameChanged = kTrue;
    }
    bool16 isLayerNameChanged() override { return fLayerNameChanged; }
    bool16 getUseRapportPage() override {
        fUseRapportPageChanged = kFalse;
        return fUseRapportPage;
    }
    void setUseRapportPage(bool16 v) override {
        fUseRapportPage = v;
        fUseRapportPageChanged = kTrue;
    }
    bool16 isUseRapportPageChanged() override { return fUseRapportPageChanged; }
    bool16 getUseRapportMasterPage() override {
        fUseRapportMasterPageChanged = kFalse;
        return fUseRapportMasterPage;
    }
    void setUseRapportMasterPage(bool16 v) override {
        fUseRapportMasterPage = v;
        fUseRapportMasterPageChanged = kTrue;
    }
    bool16 isUseRapportMasterPageChanged() override { return fUseRapportMasterPageChanged; }
    bool16 getUseRapportFileName() override {
        fUseRapportFileNameChanged = kFalse;
        return fUseRapportFileName;
    }
    void setUseRapportFileName(bool16 v) override {
        fUseRapportFileName = v;
        fUseRapportFileNameChanged = kTrue;
    }
    bool16 isUseRapportFileNameChanged() override { return fUseRapportFileNameChanged; }
    bool16 getUseRapportFilePath() override {
        fUseRapportFilePathChanged = kFalse;
        return fUseRapportFilePath;
    }
    void setUseRapportFilePath(bool16 v) override {
        fUseRapportFilePath = v;
        fUseRapportFilePathChanged = kTrue;
    }
    bool16 isUseRapportFilePathChanged() override { return fUseRapportFilePathChanged; }
    bool16 getUseRapportSize() override {
        fUseRapportSizeChanged = kFalse;
        return fUseRapportSize;
    }
    void setUseRapportSize(bool16 v) override {
        fUseRapportSize = v;
        fUseRapportSizeChanged = kTrue;
    }
    bool16 isUseRapportSizeChanged() override { return fUseRapportSizeChanged; }
    bool16 getUseRapportScale() override {
        fUseRapportScaleChanged = kFalse;
        return fUseRapportScale;
    }
    void setUseRapportScale(bool16 v) override {
        fUseRapportScale = v;
        fUseRapportScaleChanged = kTrue;
    }
    bool16 isUseRapportScaleChanged() override { return fUseRapportScaleChanged; }
    bool16 getUseRapportActualPPI() override {
        fUseRapportActualPPIChanged = kFalse;
        return fUseRapportActualPPI;
    }
    void setUseRapportActualPPI(bool16 v) override {
        fUseRapportActualPPI = v;
        fUseRapportActualPPIChanged = kTrue;
    }
    bool16 isUseRapportActualPPIChanged() override { return fUseRapportActualPPIChanged; }
    bool16 getUseRapportEffectivePPI() override {
        fUseRapportEffectivePPIChanged = kFalse;
        return fUseRapportEffectivePPI;
    }
    void setUseRapportEffectivePPI(bool16 v) override {
        fUseRapportEffectivePPI = v;
        fUseRapportEffectivePPIChanged = kTrue;
    }
    bool16 isUseRapportEffectivePPIChanged() override { return fUseRapportEffectivePPIChanged; }
    bool16 getUseRapportSubString() override {
        fUseRapportSubStringChanged = kFalse;
        return fUseRapportSubString;
    }
    void setUseRapportSubString(bool16 v) override {
        fUseRapportSubString = v;
        fUseRapportSubStringChanged = kTrue;
    }
    bool16 isUseRapportSubStringChanged() override { return fUseRapportSubStringChanged; }
    bool16 getUseRapportComment() override {
        fUseRapportCommentChanged = kFalse;
        return fUseRapportComment;
    }
    void setUseRapportComment(bool16 v) override {
        fUseRapportComment = v;
        fUseRapportCommentChanged = kTrue;
    }
    bool16 isUseRapportCommentChanged() override { return fUseRapportCommentChanged; }
    bool16 getUseRapportLinkStatus() override {
        fUseRapportLinkStatusChanged = kFalse;
        return fUseRapportLinkStatus;
    }
    void setUseRapportLinkStatus(bool16 v) override {
        fUseRapportLinkStatus = v;
        fUseRapportLinkStatusChanged = kTrue;
    }
    bool16 isUseRapportLinkStatusChanged() override { return fUseRapportLinkStatusChanged; }
    bool16 getUseRapportLastModified() override {
        fUseRapportLastModifiedChanged = kFalse;
        return fUseRapportLastModified;
    }
    void setUseRapportLastModified(bool16 v) override {
        fUseRapportLastModified = v;
        fUseRapportLastModifiedChanged = kTrue;
    }
    bool16 isUseRapportLastModifiedChanged() override { return fUseRapportLastModifiedChanged; }
    K2Vector<PMString> getRapportStrings() override {
        fRapportStringsChanged = kFalse;
        return fRapportStrings;
    }
    void setRapportString(K2Vector<PMString> v) override {
        fRapportStrings = v;
        fRapportStringsChanged = kTrue;
    }
    bool16 isRapportStringsChanged() override { return fRapportStringsChanged; }
    K2Vector<TWTGLabelStyle>& getLabelStyles() override {
        fLabelStylesChanged = kFalse;
        return fLabelStyles;
    }
    void setLabelStyles(K2Vector<TWTGLabelStyle> v) override {
        fLabelStyles = v;
        fLabelStylesChanged = kTrue;
    }
    bool16 isLabelStylesChanged() override { return fLabelStylesChanged; }
    K2Vector<PMString> getLabelStrings() override {
        fLabelStringsChanged = kFalse;
        return fLabelStrings;
    }
    void setLabelStrings(K2Vector<PMString> v) override {
        fLabelStrings = v;
        fLabelStringsChanged = kTrue;
    }
    bool16 isLabelStringsChanged() override { return fLabelStringsChanged; }
    bool16 getUseI25Barcode() override {
        fUseI25BarcodeChanged = kFalse;
        return fUseI25Barcode;
    }
    void setUseI25Barcode(bool16 v) override {
        fUseI25Barcode = v;
        fUseI25BarcodeChanged = kTrue;
    }
    bool16 isUseI25BarcodeChanged() override { return fUseI25BarcodeChanged; }
    bool16 getUseI25BarcodeCheckDigit() override {
        fUseI25BarcodeCheckDigitChanged = kFalse;
        return fUseI25BarcodeCheckDigit;
    }
    void setUseI25BarcodeCheckDigit(bool16 v) override {
        fUseI25BarcodeCheckDigit = v;
        fUseI25BarcodeCheckDigitChanged = kTrue;
    }
    bool16 isUseI25BarcodeCheckDigitChanged() override { return fUseI25BarcodeCheckDigitChanged; }
    PMReal getBarcodeHeight() override {
        fBarcodeHeightChanged = kFalse;
        return fBarcodeHeight;
    }
    void setBarcodeHeight(PMReal v) override {
        fBarcodeHeight = v;
        fBarcodeHeightChanged = kTrue;
    }
    bool16 isBarcodeHeightChanged() override { return fBarcodeHeightChanged; }
    PMReal getBarcodeNarrowWidth() override {
        fBarcodeNarrowWidthChanged = kFalse;
        return fBarcodeNarrowWidth;
    }
    void setBarcodeNarrowWidth(PMReal v) override {
        fBarcodeNarrowWidth = v;
        fBarcodeNarrowWidthChanged = kTrue;
    }
    bool16 isBarcodeNarrowWidthChanged() override { return fBarcodeNarrowWidthChanged; }
    PMReal getBarcodeRatio() override {
        fBarcodeRatioChanged = kFalse;
        return fBarcodeRatio;
    }
    void setBarcodeRatio(PMReal v) override {
        fBarcodeRatio = v;
        fBarcodeRatioChanged = kTrue;
    }
    bool16 isBarcodeRatioChanged() override { return fBarcodeRatioChanged; }

    bool16 isResetPrefsChanged() override;
    void resetPrefs() override { fResetPrefs = kTrue; }

private:
    bool16 fResetDataVersion = kFalse;
    bool16 fResetPrefs = kFalse;
    bool16 fShowFilename{};
    bool16 fShowFilenameChanged = kFalse;
    bool16 fShowPath{};
    bool16 fShowPathChanged = kFalse;
    bool16 fShowLinkStatus{};
    bool16 fShowLinkStatusChanged = kFalse;
    int16 fMaxChars{};
    bool16 fMaxCharsChanged = kFalse;
    PMReal fFontSize{};
    bool16 fFontSizeChanged = kFalse;
    PMPoint fDisPlacement{};
    bool16 fDisPlacementChanged = kFalse;
    bool16 fLabelOnText{};
    bool16 fLabelOnTextChanged = kFalse;
    int16 fRelativeTo{};
    bool16 fRelativeToChanged = kFalse;
    PMString fFontFamilyName{};
    bool16 fFontFamilyNameChanged = kFalse;
    PMString fFontStyleName{};
    bool16 fFontStyleNameChanged = kFalse;
    PMReal fBGColor[4] = {0, 0, 0, 0};
    bool16 fBGColorChanged = kFalse;
    bool16 fNoBGColor{};
    bool16 fNoBGColorChanged = kFalse;
    bool16 fUpdateOnSave{};
    bool16 fUpdateOnSaveChanged = kFalse;
    bool16 fUseMargin{};
    bool16 fUseMarginChanged = kFalse;
    PMReal fMargin{};
    bool16 fMarginChanged = kFalse;
    bool16 fOmitMasterPages{};
    bool16 fOmitMasterPagesChanged = kFalse;
    bool16 fShowResolution{};
    bool16 fShowResolutionChanged = kFalse;
    bool16 fShowScale{};
    bool16 fShowScaleChanged = kFalse;
    bool16 fShowLastMod{};
    bool16 fShowLastModChanged = kFalse;
    bool16 fShowSize{};
    bool16 fShowSizeChanged = kFalse;
    bool16 fUsePictureLayeres{};
    bool16 fUsePictureLayeresChanged = kFalse;
    bool16 fUseMaxLabelWidth{};
    bool16 fUseMaxLabelWidthChanged = kFalse;
    PMReal fMaxLabelWidth{};
    bool16 fMaxLabelWidthChanged = kFalse;
    bool16 fShowComment{};
    bool16 fShowCommentChanged = kFalse;
    bool16 fUseSubString{};
    bool16 fUseSubStringChanged = kFalse;
    bool16 fUseSubStringMaxLength{};
    bool16 fUseSubStringMaxLengthChanged = kFalse;
    int32 fSubStringMaxLength{};
    bool16 fSubStringMaxLengthChanged = kFalse;
    bool16 fUseSubStringDelimeter{};
    bool16 fUseSubStringDelimeterChanged = kFalse;
    PMString fSubStringDelimeter{};
    bool16 fSubStringDelimeterChanged = kFalse;
    bool16 fUseSubStringMinLength{};
    bool16 fUseSubStringMinLengthChanged = kFalse;
    int32 fSubStringMinLength{};
    bool16 fSubStringMinLengthChanged = kFalse;
    bool16 fUseSubStringStartIndex{};
    bool16 fUseSubStringStartIndexChanged = kFalse;
    int32 fSubStringStartIndex{};
    bool16 fSubStringStartIndexChanged = kFalse;
    bool16 fUseSubStringNumbersOnly{};
    bool16 fUseSubStringNumbersOnlyChanged = kFalse;
    bool16 fUseDefaultTagwiseFont{};
    bool16 fUseDefaultTagwiseFontChanged = kFalse;
    PMString fSubStringFontFamilyName{};
    bool16 fSubStringFontFamilyNameChanged = kFalse;
    PMString fSubStringFontStyleName{};
    bool16 fSubStringFontStyleNameChanged = kFalse;
    PMReal fSubStringFontSize{};
    bool16 fSubStringFontSizeChanged = kFalse;
    PMReal fStrokeColor[4] = {0, 0, 0, 0};
    bool16 fStrokeColorChanged = kFalse;
    bool16 fUseNoStrokeColor{};
    bool16 fUseNoStrokeColorChanged = kFalse;
    PMReal fStrokeWeight{};
    bool16 fStrokeWeightChanged = kFalse;
    bool16 fUseBleed{};
    bool16 fUseBleedChanged = kFalse;
    bool16 fUseSlug{};
    bool16 fUseSlugChanged = kFalse;
    bool16 fUsePageMargin{};
    bool16 fUsePageMarginChanged = kFalse;
    PMReal fFontColor[4] = {0, 0, 0, 0};
    bool16 fFontColorChanged = kFalse;
    bool16 fUseSubStringPrefix{};
    bool16 fUseSubStringPrefixChanged = kFalse;
    PMString fSubStringPrefix{};
    bool16 fSubStringPrefixChanged = kFalse;
    bool16 fUseSubStringSuffix{};
    bool16 fUseSubStringSuffixChanged = kFalse;
    PMString fSubStringSuffix{};
    bool16 fSubStringSuffixChanged = kFalse;
    bool16 fCenterContent{};
    bool16 fCenterContentChanged = kFalse;
    bool16 fUseInnerMargin{};
    bool16 fUseInnerMarginChanged = kFalse;
    PMReal fInnerMargin{};
    bool16 fInnerMarginChanged = kFalse;
    bool16 fUseBarcodeEncoding{};
    bool16 fUseBarcodeEncodingChanged = kFalse;
    bool16 fPlaceOnTop{};
    bool16 fPlaceOnTopChanged = kFalse;
    PMString fLayerName{};
    bool16 fLayerNameChanged = kFalse;
    bool16 fUseRapportPage{};
    bool16 fUseRapportPageChanged = kFalse;
    bool16 fUseRapportMasterPage{};
    bool16 fUseRapportMasterPageChanged = kFalse;
    bool16 fUseRapportFileName{};
    bool16 fUseRapportFileNameChanged = kFalse;
    bool16 fUseRapportFilePath{};
    bool16 fUseRapportFilePathChanged = kFalse;
    bool16 fUseRapportSize{};
    bool16 fUseRapportSizeChanged = kFalse;
    bool16 fUseRapportScale{};
    bool16 fUseRapportScaleChanged = kFalse;
    bool16 fUseRapportActualPPI{};
    bool16 fUseRapportActualPPIChanged = kFalse;
    bool16 fUseRapportEffectivePPI{};
    bool16 fUseRapportEffectivePPIChanged = kFalse;
    bool16 fUseRapportSubString{};
    bool16 fUseRapportSubStringChanged = kFalse;
    bool16 fUseRapportComment{};
    bool16 fUseRapportCommentChanged = kFalse;
    bool16 fUseRapportLinkStatus{};
    bool16 fUseRapportLinkStatusChanged = kFalse;
    bool16 fUseRapportLastModified{};
    bool16 fUseRapportLastModifiedChanged = kFalse;
    K2Vector<PMString> fRapportStrings{};
    bool16 fRapportStringsChanged = kFalse;
    K2Vector<TWTGLabelStyle> fLabelStyles{};
    bool16 fLabelStylesChanged = kFalse;
    K2Vector<PMString> fLabelStrings{};
    bool16 fLabelStringsChanged = kFalse;
    bool16 fUseI25Barcode{};
    bool16 fUseI25BarcodeChanged = kFalse;
    bool16 fUseI25BarcodeCheckDigit{};
    bool16 fUseI25BarcodeCheckDigitChanged = kFalse;
    PMReal fBarcodeHeight{};
    bool16 fBarcodeHeightChanged = kFalse;
    PMReal fBarcodeNarrowWidth{};
    bool16 fBarcodeNarrowWidthChanged = kFalse;
    PMReal fBarcodeRatio{};
    bool16 fBarcodeRatioChanged = kFalse;
};
