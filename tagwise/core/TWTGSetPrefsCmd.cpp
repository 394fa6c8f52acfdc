// The set-preferences command: copies the flagged settings of its change
// record to the preferences named by its item list.
#include <memory>

#include "ITWTGPrefs.h"
#include "TWTGPrefs.h"
#include "TWTGPrefsCopy.h"
#include "TWTGTrace.h"
#include "commands/Command.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"

namespace {
const char* const kFile = "TWTGSetPrefsCmd";

// Every setting and the data version of one preferences object.
struct PrefsState {
    PrefsState() : fValues(new TWTGPrefs(nullptr)) {}
    std::unique_ptr<TWTGPrefs> fValues;
    int16 fDataVersion = -2;
};
}  // namespace

class TWTGSetPrefsCmd : public Command {
public:
    explicit TWTGSetPrefsCmd(IPMUnknown* boss) : Command(boss) { SetUndoability(kRegularUndo); }
    ~TWTGSetPrefsCmd() override = default;

protected:
    bool16 LowMemIsOK() const override { return kFalse; }
    void Do() override;
    // The application preferences take a stream only once, so the host's
    // restore from stream bytes cannot undo them (nor does it rewrite the
    // external file): the command keeps the values before and after Do.
    bool16 HasOwnUndo() const override { return kTrue; }
    void Undo() override { Restore(fBefore); }
    void Redo() override { Restore(fAfter); }
    void DoNotify() override {}
    PMString* CreateName() override { return new PMString("Set Tagwise Preferences", PMString::kNoTranslate); }

private:
    ITWTGPrefs* QueryTarget(bool trace);
    static void Take(ITWTGPrefs* target, PrefsState& state);
    void Restore(const PrefsState& state);
    static void Apply(ITWTGPrefs* record, ITWTGPrefs* target);

    PrefsState fBefore;
    PrefsState fAfter;
    bool fDone = false;
};

ITWTGPrefs* TWTGSetPrefsCmd::QueryTarget(bool trace) {
    const UIDList* items = GetItemList();
    if (!items || items->IsEmpty()) {
        if (trace) TW_WARN(kFile, "The itemList is nil or empty");
        return nullptr;
    }
    UIDRef ref = items->GetRef(0);
    if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID || !ref.GetDataBase()->IsValidUID(ref.GetUID())) {
        if (trace) TW_WARN(kFile, "Invalid UIDRef");
        return nullptr;
    }
    InterfacePtr<ITWTGPrefs> target(ref, IID_ITWTGPREFS);
    if (!target) TW_FAIL(kFile);
    return target.forget();
}

void TWTGSetPrefsCmd::Take(ITWTGPrefs* target, PrefsState& state) {
    TWTGCopyPrefs(target, state.fValues.get());
    state.fDataVersion = target->GetDataVersion();
}

void TWTGSetPrefsCmd::Restore(const PrefsState& state) {
    if (!fDone) return;
    InterfacePtr<ITWTGPrefs> target(QueryTarget(false));
    if (!target) return;
    TWTGCopyPrefs(state.fValues.get(), target);
    target->RestoreDataVersion(state.fDataVersion);
}

void TWTGSetPrefsCmd::Do() {
    InterfacePtr<ITWTGPrefs> record(this, IID_ITWTGPREFS);
    if (!record) {
        TW_FAIL(kFile);
        return;
    }
    InterfacePtr<ITWTGPrefs> target(QueryTarget(true));
    if (!target) return;
    Take(target, fBefore);
    Apply(record, target);
    if (record->resetDataVersionChanged()) target->resetDataVersion();
    // Last, so that a reset overrides the settings copied above.
    if (record->isResetPrefsChanged()) target->resetPrefs();
    Take(target, fAfter);
    fDone = true;
}

// The flagged settings, in the order the preferences expect them.
void TWTGSetPrefsCmd::Apply(ITWTGPrefs* record, ITWTGPrefs* target) {
    if (record->isShowFilenameChanged()) target->SetShowFilename(record->GetShowFilename());
    if (record->isShowPathChanged()) target->SetShowPath(record->GetShowPath());
    if (record->isShowLinkStatusChanged()) target->SetShowLinkStatus(record->GetShowLinkStatus());
    if (record->isMaxCharsChanged()) target->SetMaxChars(record->GetMaxChars());
    if (record->isFontSizeChanged()) target->SetFontSize(record->GetFontSize());
    if (record->isDisPlacementChanged()) target->SetDisPlacement(record->GetDisPlacement());
    if (record->isLabelOnTextChanged()) target->SetLabelOnText(record->GetLabelOnText());
    if (record->isSetRelativeToChanged()) target->SetRelativeTo(record->GetRelativeTo());
    if (record->isFontFamilyNameChanged()) target->SetFontFamilyName(record->GetFontFamilyName());
    if (record->isFontStyleChanged()) target->SetFontStyleName(record->GetFontStyleName());
    if (record->isUpdateOnSaveChanged()) target->SetUpdateOnSave(record->GetUpdateOnSave());
    if (record->isUseMarginChanged()) target->SetUseMargin(record->GetUseMargin());
    if (record->isMarginChanged()) target->SetMargin(record->GetMargin());
    if (record->isNoBGColorChanged()) target->SetNoBGColor(record->GetNoBGColor());
    if (record->isOmitMasterPagesChanged()) target->SetOmitMasterPages(record->GetOmitMasterPages());
    if (record->isShowResolutionChanged()) target->SetShowResolution(record->GetShowResolution());
    if (record->isShowScaleChanged()) target->SetShowScale(record->GetShowScale());
    if (record->isShowLastModChanged()) target->SetShowLastMod(record->GetShowLastMod());
    if (record->isShowSizeChanged()) target->SetShowSize(record->GetShowSize());
    if (record->isUsePictureLayersChanged()) target->SetUsePictureLayers(record->GetUsePictureLayeres());
    if (record->isUseMaxLabelWidthChanged()) target->SetUseMaxLabelWidth(record->GetUseMaxLabelWidth());
    if (record->isMaxLabelWidthChanged()) target->SetMaxLabelWidth(record->GetMaxLabelWidth());
    if (record->isShowCommentChanged()) target->SetShowComment(record->GetShowComment());
    if (record->isUseSubStringChanged()) target->SetUseSubString(record->GetUseSubString());
    if (record->isUseSubStringMaxLengthChanged()) target->SetUseSubStringMaxLength(record->GetUseSubStringMaxLength());
    if (record->isSubStringMaxLengthChanged()) target->SetSubStringMaxLength(record->GetSubStringMaxLength());
    if (record->isUseSubStringDelimeterChanged()) target->SetUseSubStringDelimeter(record->GetUseSubStringDelimeter());
    if (record->isSubStringDelimeterChanged()) target->SetSubStringDelimeter(record->GetSubStringDelimeter());
    if (record->isUseSubstringMinLengthChanged()) target->SetUseSubStringMinLength(record->GetUseSubStringMinLength());
    if (record->isSubStringMinLengthChanged()) target->SetSubStringMinLength(record->GetSubStringMinLength());
    if (record->isUseSubStringStartIndexChanged()) target->SetUseSubStringStartIndex(record->GetUseSubStringStartIndex());
    if (record->isSubStringStartIndexChanged()) target->SetSubStringStartIndex(record->GetSubStringStartIndex());
    if (record->isUseSubStringNumbersOnlyChanged()) target->SetUseSubStringNumbersOnly(record->GetUseSubStringNumbersOnly());
    if (record->isUseDefaultTagwiseFontChanged()) target->SetUseDefaultTagwiseFont(record->GetUseDefaultTagwiseFont());
    if (record->isSubStringFontFamilyNameChanged()) target->SetSubStringFontFamilyName(record->GetSubStringFontFamilyName());
    if (record->isSubStringFontStyleNameChanged()) target->SetSubStringFontStyleName(record->GetSubStringFontStyleName());
    if (record->isSubStringFontSizeChanged()) target->SetSubStringFontSize(record->GetSubStringFontSize());
    if (record->isUseNoStrokeColorChanged()) target->SetUseNoStrokeColor(record->GetUseNoStrokeColor());
    if (record->isStrokeWeightChanged()) target->SetStrokeWeight(record->GetStrokeWeight());
    if (record->isUseBleedChanged()) target->SetUseBleed(record->GetUseBleed());
    if (record->isUseSlugChanged()) target->SetUseSlug(record->GetUseSlug());
    if (record->isUseSubStringPrefixChanged()) target->SetUseSubStringPrefix(record->GetUseSubStringPrefix());
    if (record->isSubStringPrefixChanged()) target->SetSubStringPrefix(record->GetSubStringPrefix());
    if (record->isUseSubStringSuffixChanged()) target->SetUseSubStringSuffix(record->GetUseSubStringSuffix());
    if (record->isSubStringSuffixChanged()) target->SetSubStringSuffix(record->GetSubStringSuffix());
    if (record->isCenterContentChanged()) target->SetCenterContent(record->GetCenterContent());
    if (record->isUseInnerMarginChanged()) target->SetUseInnerMargin(record->GetUseInnerMargin());
    if (record->isInnerMarginChanged()) target->SetInnerMargin(record->GetInnerMargin());
    if (record->isUsePageMarginChanged()) target->SetUsePageMargin(record->GetUsePageMargin());
    if (record->isUseBarcodeEncodingChanged()) target->SetUseBarcodeEncoding(record->GetUseBarcodeEncoding());
    if (record->isPlaceOnTopChanged()) target->SetPlaceOnTop(record->GetPlaceOnTop());
    if (record->isLayerNameChanged()) target->setLayerName(record->getLayerName());
    if (record->isBGColorChanged()) {
        PMReal c = 0, m = 0, y = 0, k = 0;
        record->GetBGColor(c, m, y, k);
        target->SetBGColor(c, m, y, k);
    }
    if (record->isStrokeColorChanged()) {
        PMReal c = 0, m = 0, y = 0, k = 0;
        record->GetStrokeColor(c, m, y, k);
        target->SetStrokeColor(c, m, y, k);
    }
    if (record->isFontColorChanged()) {
        PMReal c = 0, m = 0, y = 0, k = 0;
        record->GetFontColor(c, m, y, k);
        target->SetFontColor(c, m, y, k);
    }
    if (record->isUseRapportPageChanged()) target->setUseRapportPage(record->getUseRapportPage());
    if (record->isUseRapportMasterPageChanged()) target->setUseRapportMasterPage(record->getUseRapportMasterPage());
    if (record->isUseRapportFileNameChanged()) target->setUseRapportFileName(record->getUseRapportFileName());
    if (record->isUseRapportFilePathChanged()) target->setUseRapportFilePath(record->getUseRapportFilePath());
    if (record->isUseRapportLinkStatusChanged()) target->setUseRapportLinkStatus(record->getUseRapportLinkStatus());
    if (record->isUseRapportLastModifiedChanged()) target->setUseRapportLastModified(record->getUseRapportLastModified());
    if (record->isUseRapportSizeChanged()) target->setUseRapportSize(record->getUseRapportSize());
    if (record->isUseRapportScaleChanged()) target->setUseRapportScale(record->getUseRapportScale());
    if (record->isUseRapportActualPPIChanged()) target->setUseRapportActualPPI(record->getUseRapportActualPPI());
    if (record->isUseRapportEffectivePPIChanged()) target->setUseRapportEffectivePPI(record->getUseRapportEffectivePPI());
    if (record->isUseRapportSubStringChanged()) target->setUseRapportSubString(record->getUseRapportSubString());
    if (record->isUseRapportCommentChanged()) target->setUseRapportComment(record->getUseRapportComment());
    if (record->isRapportStringsChanged()) target->setRapportString(record->getRapportStrings());
    if (record->isLabelStringsChanged()) target->setLabelStrings(record->getLabelStrings());
    if (record->isLabelStylesChanged()) target->setLabelStyles(record->getLabelStyles());
    if (record->isUseI25BarcodeChanged()) target->setUseI25Barcode(record->getUseI25Barcode());
    if (record->isUseI25BarcodeCheckDigitChanged()) target->setUseI25BarcodeCheckDigit(record->getUseI25BarcodeCheckDigit());
    if (record->isBarcodeHeightChanged()) target->setBarcodeHeight(record->getBarcodeHeight());
    if (record->isBarcodeNarrowWidthChanged()) target->setBarcodeNarrowWidth(record->getBarcodeNarrowWidth());
    if (record->isBarcodeRatioChanged()) target->setBarcodeRatio(record->getBarcodeRatio());
}

CREATE_PMINTERFACE(TWTGSetPrefsCmd, kTWTGSetPrefsCmdImpl);
