#pragma once
// The persistent preferences: one on the session workspace (the application
// preferences, mirrored in the external preferences file) and one on every
// document workspace (the document preferences, which start as a copy of
// the application preferences). Setters ignore unchanged values, except
// for the label styles; a change marks the object dirty and rewrites the
// external file (which a document copy ignores).
#include "object/CPMUnknown.h"
#include "ITWTGPrefs.h"

class IPMStream;

class TWTGPrefsPrst : public CPMUnknown<ITWTGPrefs> {
public:
    explicit TWTGPrefsPrst(IPMUnknown* boss);
    ~TWTGPrefsPrst() override;

    int16 GetDataVersion() override { return fDataVersion; }
    void resetDataVersion() override;
    void resetPrefs() override;

    bool16 GetShowFilename() override { return fShowFilename; }
    void SetShowFilename(bool16 v) override { Store(fShowFilename, v); }
    bool16 GetShowPath() override { return fShowPath; }
    void SetShowPath(bool16 v) override { Store(fShowPath, v); }
    bool16 GetShowLinkStatus() override { return fShowLinkStatus; }
    void SetShowLinkStatus(bool16 v) override { Store(fShowLinkStatus, v); }
    int16 GetMaxChars() override { return fMaxChars; }
    void SetMaxChars(int16 v) override { Store(fMaxChars, v); }
    PMReal GetFontSize() override { return fFontSize; }
    void SetFontSize(const PMReal& v) override { Store(fFontSize, v); }
    PMPoint GetDisPlacement() override { return fDisPlacement; }
    void SetDisPlacement(const PMPoint& v) override { Store(fDisPlacement, v); }
    bool16 GetLabelOnText() override { return fLabelOnText; }
    void SetLabelOnText(bool16 v) override { Store(fLabelOnText, v); }
    int16 GetRelativeTo() override { return fRelativeTo; }
    void SetRelativeTo(int16 v) override { Store(fRelativeTo, v); }
    PMString GetFontFamilyName() override { return fFontFamilyName; }
    void SetFontFamilyName(const PMString& v) override { Store(fFontFamilyName, v); }
    PMString GetFontStyleName() override { return fFontStyleName; }
    void SetFontStyleName(const PMString& v) override { Store(fFontStyleName, v); }
    void GetBGColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override { GetColor(fBGColor, c, m, y, k); }
    void SetBGColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override { StoreColor(fBGColor, c, m, y, k); }
    bool16 GetNoBGColor() override { return fNoBGColor; }
    void SetNoBGColor(bool16 v) override { Store(fNoBGColor, v); }
    bool16 GetUpdateOnSave() override { return fUpdateOnSave; }
    void SetUpdateOnSave(bool16 v) override { Store(fUpdateOnSave, v); }
    bool16 GetUseMargin() override { return fUseMargin; }
    void SetUseMargin(bool16 v) override { Store(fUseMargin, v); }
    PMReal GetMargin() override { return fMargin; }
    void SetMargin(PMReal v) override { Store(fMargin, v); }
    bool16 GetOmitMasterPages() override { return fOmitMasterPages; }
    void SetOmitMasterPages(bool16 v) override { Store(fOmitMasterPages, v); }
    bool16 GetShowResolution() override { return fShowResolution; }
    void SetShowResolution(bool16 v) override { Store(fShowResolution, v); }
    bool16 GetShowScale() override { return fShowScale; }
    void SetShowScale(bool16 v) override { Store(fShowScale, v); }
    bool16 GetShowLastMod() override { return fShowLastMod; }
    void SetShowLastMod(bool16 v) override { Store(fShowLastMod, v); }
    bool16 GetShowSize() override { return fShowSize; }
    void SetShowSize(bool16 v) override { Store(fShowSize, v); }
    bool16 GetUsePictureLayeres() override { return fUsePictureLayers; }
    void SetUsePictureLayers(bool16 v) override { Store(fUsePictureLayers, v); }
    bool16 GetUseMaxLabelWidth() override { return fUseMaxLabelWidth; }
    void SetUseMaxLabelWidth(bool16 v) override { Store(fUseMaxLabelWidth, v); }
    PMReal GetMaxLabelWidth() override { return fMaxLabelWidth; }
    void SetMaxLabelWidth(PMReal v) override { Store(fMaxLabelWidth, v); }
    bool16 GetShowComment() override { return fShowComment; }
    void SetShowComment(bool16 v) override { Store(fShowComment, v); }
    bool16 GetUseSubString() override { return fUseSubString; }
    void SetUseSubString(bool16 v) override { Store(fUseSubString, v); }
    bool16 GetUseSubStringMaxLength() override { return fUseSubStringMaxLength; }
    void SetUseSubStringMaxLength(bool16 v) override { Store(fUseSubStringMaxLength, v); }
    int32 GetSubStringMaxLength() override { return fSubStringMaxLength; }
    void SetSubStringMaxLength(int32 v) override { Store(fSubStringMaxLength, v); }
    bool16 GetUseSubStringDelimeter() override { return fUseSubStringDelimeter; }
    void SetUseSubStringDelimeter(bool16 v) override { Store(fUseSubStringDelimeter, v); }
    PMString GetSubStringDelimeter() override { return fSubStringDelimeter; }
    void SetSubStringDelimeter(PMString v) override { Store(fSubStringDelimeter, v); }
    bool16 GetUseSubStringMinLength() override { return fUseSubStringMinLength; }
    void SetUseSubStringMinLength(bool16 v) override { Store(fUseSubStringMinLength, v); }
    int32 GetSubStringMinLength() override { return fSubStringMinLength; }
    void SetSubStringMinLength(int32 v) override { Store(fSubStringMinLength, v); }
    bool16 GetUseSubStringStartIndex() override { return fUseSubStringStartIndex; }
    void SetUseSubStringStartIndex(bool16 v) override { Store(fUseSubStringStartIndex, v); }
    int32 GetSubStringStartIndex() override { return fSubStringStartIndex; }
    void SetSubStringStartIndex(int32 v) override { Store(fSubStringStartIndex, v); }
    bool16 GetUseSubStringNumbersOnly() override { return fUseSubStringNumbersOnly; }
    void SetUseSubStringNumbersOnly(bool16 v) override { Store(fUseSubStringNumbersOnly, v); }
    bool16 GetUseDefaultTagwiseFont() override { return fUseDefaultTagwiseFont; }
    void SetUseDefaultTagwiseFont(bool16 v) override { Store(fUseDefaultTagwiseFont, v); }
    PMString GetSubStringFontFamilyName() override { return fSubStringFontFamilyName; }
    void SetSubStringFontFamilyName(const PMString& v) override { Store(fSubStringFontFamilyName, v); }
    PMString GetSubStringFontStyleName() override { return fSubStringFontStyleName; }
    void SetSubStringFontStyleName(const PMString& v) override { Store(fSubStringFontStyleName, v); }
    PMReal GetSubStringFontSize() override { return fSubStringFontSize; }
    void SetSubStringFontSize(const PMReal& v) override { Store(fSubStringFontSize, v); }
    void GetStrokeColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override { GetColor(fStrokeColor, c, m, y, k); }
    void SetStrokeColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override { StoreColor(fStrokeColor, c, m, y, k); }
    bool16 GetUseNoStrokeColor() override { return fUseNoStrokeColor; }
    void SetUseNoStrokeColor(bool16 v) override { Store(fUseNoStrokeColor, v); }
    PMReal GetStrokeWeight() override { return fStrokeWeight; }
    void SetStrokeWeight(PMReal v) override { Store(fStrokeWeight, v); }
    bool16 GetUseBleed() override { return fUseBleed; }
    void SetUseBleed(bool16 v) override { Store(fUseBleed, v); }
    bool16 GetUseSlug() override { return fUseSlug; }
    void SetUseSlug(bool16 v) override { Store(fUseSlug, v); }
    bool16 GetUsePageMargin() override { return fUsePageMargin; }
    void SetUsePageMargin(bool16 v) override { Store(fUsePageMargin, v); }
    void GetFontColor(PMReal& c, PMReal& m, PMReal& y, PMReal& k) override { GetColor(fFontColor, c, m, y, k); }
    void SetFontColor(const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k) override { StoreColor(fFontColor, c, m, y, k); }
    bool16 GetUseSubStringPrefix() override { return fUseSubStringPrefix; }
    void SetUseSubStringPrefix(bool16 v) override { Store(fUseSubStringPrefix, v); }
    PMString GetSubStringPrefix() override { return fSubStringPrefix; }
    void SetSubStringPrefix(const PMString& v) override { Store(fSubStringPrefix, v); }
    bool16 GetUseSubStringSuffix() override { return fUseSubStringSuffix; }
    void SetUseSubStringSuffix(bool16 v) override { Store(fUseSubStringSuffix, v); }
    PMString GetSubStringSuffix() override { return fSubStringSuffix; }
    void SetSubStringSuffix(const PMString& v) override { Store(fSubStringSuffix, v); }
    bool16 GetCenterContent() override { return fCenterContent; }
    void SetCenterContent(bool16 v) override { Store(fCenterContent, v); }
    bool16 GetUseInnerMargin() override { return fUseInnerMargin; }
    void SetUseInnerMargin(bool16 v) override { Store(fUseInnerMargin, v); }
    PMReal GetInnerMargin() override { return fInnerMargin; }
    void SetInnerMargin(const PMReal& v) override { Store(fInnerMargin, v); }
    bool16 GetUseBarcodeEncoding() override { return fUseBarcodeEncoding; }
    void SetUseBarcodeEncoding(bool16 v) override { Store(fUseBarcodeEncoding, v); }
    bool16 GetPlaceOnTop() override { return fPlaceOnTop; }
    void SetPlaceOnTop(bool16 v) override { Store(fPlaceOnTop, v); }
    PMString getLayerName() override { return fLayerName; }
    void setLayerName(PMString v) override { Store(fLayerName, v); }
    bool16 getUseRapportPage() override { return fUseRapportPage; }
    void setUseRapportPage(bool16 v) override { Store(fUseRapportPage, v); }
    bool16 getUseRapportMasterPage() override { return fUseRapportMasterPage; }
    void setUseRapportMasterPage(bool16 v) override { Store(fUseRapportMasterPage, v); }
    bool16 getUseRapportFileName() override { return fUseRapportFileName; }
    void setUseRapportFileName(bool16 v) override { Store(fUseRapportFileName, v); }
    bool16 getUseRapportFilePath() override { return fUseRapportFilePath; }
    void setUseRapportFilePath(bool16 v) override { Store(fUseRapportFilePath, v); }
    bool16 getUseRapportSize() override { return fUseRapportSize; }
    void setUseRapportSize(bool16 v) override { Store(fUseRapportSize, v); }
    bool16 getUseRapportScale() override { return fUseRapportScale; }
    void setUseRapportScale(bool16 v) override { Store(fUseRapportScale, v); }
    bool16 getUseRapportActualPPI() override { return fUseRapportActualPPI; }
    void setUseRapportActualPPI(bool16 v) override { Store(fUseRapportActualPPI, v); }
    bool16 getUseRapportEffectivePPI() override { return fUseRapportEffectivePPI; }
    void setUseRapportEffectivePPI(bool16 v) override { Store(fUseRapportEffectivePPI, v); }
    bool16 getUseRapportSubString() override { return fUseRapportSubString; }
    void setUseRapportSubString(bool16 v) override { Store(fUseRapportSubString, v); }
    bool16 getUseRapportComment() override { return fUseRapportComment; }
    void setUseRapportComment(bool16 v) override { Store(fUseRapportComment, v); }
    bool16 getUseRapportLinkStatus() override { return fUseRapportLinkStatus; }
    void setUseRapportLinkStatus(bool16 v) override { Store(fUseRapportLinkStatus, v); }
    bool16 getUseRapportLastModified() override { return fUseRapportLastModified; }
    void setUseRapportLastModified(bool16 v) override { Store(fUseRapportLastModified, v); }
    K2Vector<PMString> getRapportStrings() override { return fRapportStrings; }
    void setRapportString(K2Vector<PMString> v) override { Store(fRapportStrings, v); }
    K2Vector<TWTGLabelStyle>& getLabelStyles() override { return fLabelStyles; }
    void setLabelStyles(K2Vector<TWTGLabelStyle> v) override;
    K2Vector<PMString> getLabelStrings() override { return fLabelStrings; }
    void setLabelStrings(K2Vector<PMString> v) override { Store(fLabelStrings, v); }
    bool16 getUseI25Barcode() override { return fUseI25Barcode; }
    void setUseI25Barcode(bool16 v) override { Store(fUseI25Barcode, v); }
    bool16 getUseI25BarcodeCheckDigit() override { return fUseI25BarcodeCheckDigit; }
    void setUseI25BarcodeCheckDigit(bool16 v) override { Store(fUseI25BarcodeCheckDigit, v); }
    PMReal getBarcodeHeight() override { return fBarcodeHeight; }
    void setBarcodeHeight(PMReal v) override { Store(fBarcodeHeight, v); }
    PMReal getBarcodeNarrowWidth() override { return fBarcodeNarrowWidth; }
    void setBarcodeNarrowWidth(PMReal v) override { Store(fBarcodeNarrowWidth, v); }
    PMReal getBarcodeRatio() override { return fBarcodeRatio; }
    void setBarcodeRatio(PMReal v) override { Store(fBarcodeRatio, v); }

    // The preferences record, version 30; older versions are read group by
    // group. The application copy transfers only once: later reads keep
    // its values but still run the steps after a read.
    virtual void ReadWrite(IPMStream* s, ImplementationID implID);

    // Document copy: takes every setting from the application preferences.
    void reset();
    // The external preferences file (application copy only): read it, or
    // the defaults file beside the plug-in while it is missing; or write it,
    // always when forced, else only when it does not exist yet.
    void ReadWriteExternal(int16 write, int16 force);

    // Puts back a data version that a command's undo or redo restores.
    void RestoreDataVersion(int16 version) override;

    bool16 IsDocumentCopy() const { return fIsDocumentCopy; }

private:
    template <typename T>
    static bool Same(const T& a, const T& b) {
        return a == b;
    }
    static bool Same(const PMReal& a, const PMReal& b) { return PMRealEqual(a, b); }
    template <typename T>
    void Store(T& field, const T& value) {
        if (Same(field, value)) return;
        field = value;
        Changed();
    }
    static void GetColor(const PMReal (&f)[4], PMReal& c, PMReal& m, PMReal& y, PMReal& k) {
        c = f[0];
        m = f[1];
        y = f[2];
        k = f[3];
    }
    void StoreColor(PMReal (&f)[4], const PMReal& c, const PMReal& m, const PMReal& y, const PMReal& k);
    // Marks dirty and rewrites the external file.
    void Changed();
    void MarkDirty();
    // The fields of every group up to the version (writing: all of them).
    void TransferGroups(IPMStream* s, int16 version);
    // What follows every read: styles and line keys for old data, and the
    // external file when it is missing.
    void AfterRead(int16 version);
    void CopyFrom(ITWTGPrefs* source);

    bool16 fShowFilename = kTrue;
    bool16 fShowPath = kTrue;
    bool16 fShowLinkStatus = kTrue;
    int16 fMaxChars = 250;
    PMReal fFontSize = 12;
    PMPoint fDisPlacement;
    bool16 fLabelOnText = kFalse;
    int16 fRelativeTo = 0;
    PMString fFontFamilyName{"Arial", PMString::kNoTranslate};
    PMString fFontStyleName{"Regular", PMString::kNoTranslate};
    PMReal fBGColor[4] = {37, 12, 0, 0};
    bool16 fNoBGColor = kFalse;
    bool16 fUpdateOnSave = kFalse;
    bool16 fUseMargin = kFalse;
    PMReal fMargin = 0;
    bool16 fOmitMasterPages = kTrue;
    bool16 fShowResolution = kTrue;
    bool16 fShowScale = kTrue;
    bool16 fShowLastMod = kTrue;
    bool16 fShowSize = kTrue;
    bool16 fUsePictureLayers = kFalse;
    bool16 fUseMaxLabelWidth = kFalse;
    PMReal fMaxLabelWidth = 100;
    bool16 fShowComment = kTrue;
    bool16 fUseSubString = kFalse;
    bool16 fUseSubStringMaxLength = kTrue;
    int32 fSubStringMaxLength = 10;
    bool16 fUseSubStringDelimeter = kFalse;
    PMString fSubStringDelimeter;
    bool16 fUseSubStringMinLength = kFalse;
    int32 fSubStringMinLength = 0;
    bool16 fUseSubStringStartIndex = kFalse;
    int32 fSubStringStartIndex = 0;
    bool16 fUseSubStringNumbersOnly = kFalse;
    bool16 fUseDefaultTagwiseFont = kTrue;
    PMString fSubStringFontFamilyName{"Arial", PMString::kNoTranslate};
    PMString fSubStringFontStyleName{"Regular", PMString::kNoTranslate};
    PMReal fSubStringFontSize = 12;
    PMReal fStrokeColor[4] = {0, 0, 0, 100};
    bool16 fUseNoStrokeColor = kTrue;
    PMReal fStrokeWeight = 1;
    bool16 fUseBleed = kFalse;
    bool16 fUseSlug = kFalse;
    bool16 fUsePageMargin = kTrue;
    PMReal fFontColor[4] = {0, 0, 0, 100};
    bool16 fUseSubStringPrefix = kFalse;
    PMString fSubStringPrefix;
    bool16 fUseSubStringSuffix = kFalse;
    PMString fSubStringSuffix;
    bool16 fCenterContent = kFalse;
    bool16 fUseInnerMargin = kFalse;
    PMReal fInnerMargin = 0;
    bool16 fUseBarcodeEncoding = kFalse;
    bool16 fPlaceOnTop = kFalse;
    PMString fLayerName;
    bool16 fUseRapportPage = kTrue;
    bool16 fUseRapportMasterPage = kTrue;
    bool16 fUseRapportFileName = kTrue;
    bool16 fUseRapportFilePath = kTrue;
    bool16 fUseRapportSize = kTrue;
    bool16 fUseRapportScale = kTrue;
    bool16 fUseRapportActualPPI = kTrue;
    bool16 fUseRapportEffectivePPI = kTrue;
    bool16 fUseRapportSubString = kTrue;
    bool16 fUseRapportComment = kTrue;
    bool16 fUseRapportLinkStatus = kTrue;
    bool16 fUseRapportLastModified = kTrue;
    K2Vector<PMString> fRapportStrings;
    K2Vector<TWTGLabelStyle> fLabelStyles;
    K2Vector<PMString> fLabelStrings;
    bool16 fUseI25Barcode = kFalse;
    bool16 fUseI25BarcodeCheckDigit = kFalse;
    PMReal fBarcodeHeight = 15;
    PMReal fBarcodeNarrowWidth = 1;
    PMReal fBarcodeRatio = 2.5;

    int16 fDataVersion = -2;
    bool16 fLoaded = kFalse;
    bool16 fIsDocumentCopy = kFalse;
    // Spare values of the record: stored as read, no accessor.
    bool16 fSpare1 = kFalse;
    bool16 fSpare2 = kFalse;
    bool16 fSpare3 = kTrue;
};
