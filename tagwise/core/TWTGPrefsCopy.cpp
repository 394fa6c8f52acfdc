#include "TWTGPrefsCopy.h"

#include "ITWTGPrefs.h"

void TWTGCopyPrefs(ITWTGPrefs* from, ITWTGPrefs* to) {
    if (!from || !to) return;
    to->SetShowFilename(from->GetShowFilename());
    to->SetShowPath(from->GetShowPath());
    to->SetShowLinkStatus(from->GetShowLinkStatus());
    to->SetMaxChars(from->GetMaxChars());
    to->SetFontSize(from->GetFontSize());
    to->SetDisPlacement(from->GetDisPlacement());
    to->SetLabelOnText(from->GetLabelOnText());
    to->SetRelativeTo(from->GetRelativeTo());
    to->SetFontFamilyName(from->GetFontFamilyName());
    to->SetFontStyleName(from->GetFontStyleName());
    {
        PMReal c = 0, m = 0, y = 0, k = 0;
        from->GetBGColor(c, m, y, k);
        to->SetBGColor(c, m, y, k);
    }
    to->SetNoBGColor(from->GetNoBGColor());
    to->SetUpdateOnSave(from->GetUpdateOnSave());
    to->SetUseMargin(from->GetUseMargin());
    to->SetMargin(from->GetMargin());
    to->SetOmitMasterPages(from->GetOmitMasterPages());
    to->SetShowResolution(from->GetShowResolution());
    to->SetShowScale(from->GetShowScale());
    to->SetShowLastMod(from->GetShowLastMod());
    to->SetShowSize(from->GetShowSize());
    to->SetUsePictureLayers(from->GetUsePictureLayeres());
    to->SetUseMaxLabelWidth(from->GetUseMaxLabelWidth());
    to->SetMaxLabelWidth(from->GetMaxLabelWidth());
    to->SetShowComment(from->GetShowComment());
    to->SetUseSubString(from->GetUseSubString());
    to->SetUseSubStringMaxLength(from->GetUseSubStringMaxLength());
    to->SetSubStringMaxLength(from->GetSubStringMaxLength());
    to->SetUseSubStringDelimeter(from->GetUseSubStringDelimeter());
    to->SetSubStringDelimeter(from->GetSubStringDelimeter());
    to->SetUseSubStringMinLength(from->GetUseSubStringMinLength());
    to->SetSubStringMinLength(from->GetSubStringMinLength());
    to->SetUseSubStringStartIndex(from->GetUseSubStringStartIndex());
    to->SetSubStringStartIndex(from->GetSubStringStartIndex());
    to->SetUseSubStringNumbersOnly(from->GetUseSubStringNumbersOnly());
    to->SetUseDefaultTagwiseFont(from->GetUseDefaultTagwiseFont());
    to->SetSubStringFontFamilyName(from->GetSubStringFontFamilyName());
    to->SetSubStringFontStyleName(from->GetSubStringFontStyleName());
    to->SetSubStringFontSize(from->GetSubStringFontSize());
    {
        PMReal c = 0, m = 0, y = 0, k = 0;
        from->GetStrokeColor(c, m, y, k);
        to->SetStrokeColor(c, m, y, k);
    }
    to->SetUseNoStrokeColor(from->GetUseNoStrokeColor());
    to->SetStrokeWeight(from->GetStrokeWeight());
    to->SetUseBleed(from->GetUseBleed());
    to->SetUseSlug(from->GetUseSlug());
    to->SetUsePageMargin(from->GetUsePageMargin());
    {
        PMReal c = 0, m = 0, y = 0, k = 0;
        from->GetFontColor(c, m, y, k);
        to->SetFontColor(c, m, y, k);
    }
    to->SetUseSubStringPrefix(from->GetUseSubStringPrefix());
    to->SetSubStringPrefix(from->GetSubStringPrefix());
    to->SetUseSubStringSuffix(from->GetUseSubStringSuffix());
    to->SetSubStringSuffix(from->GetSubStringSuffix());
    to->SetCenterContent(from->GetCenterContent());
    to->SetUseInnerMargin(from->GetUseInnerMargin());
    to->SetInnerMargin(from->GetInnerMargin());
    to->SetUseBarcodeEncoding(from->GetUseBarcodeEncoding());
    to->SetPlaceOnTop(from->GetPlaceOnTop());
    to->setLayerName(from->getLayerName());
    to->setUseRapportPage(from->getUseRapportPage());
    to->setUseRapportMasterPage(from->getUseRapportMasterPage());
    to->setUseRapportFileName(from->getUseRapportFileName());
    to->setUseRapportFilePath(from->getUseRapportFilePath());
    to->setUseRapportSize(from->getUseRapportSize());
    to->setUseRapportScale(from->getUseRapportScale());
    to->setUseRapportActualPPI(from->getUseRapportActualPPI());
    to->setUseRapportEffectivePPI(from->getUseRapportEffectivePPI());
    to->setUseRapportSubString(from->getUseRapportSubString());
    to->setUseRapportComment(from->getUseRapportComment());
    to->setUseRapportLinkStatus(from->getUseRapportLinkStatus());
    to->setUseRapportLastModified(from->getUseRapportLastModified());
    to->setRapportString(from->getRapportStrings());
    to->setLabelStyles(from->getLabelStyles());
    to->setLabelStrings(from->getLabelStrings());
    to->setUseI25Barcode(from->getUseI25Barcode());
    to->setUseI25BarcodeCheckDigit(from->getUseI25BarcodeCheckDigit());
    to->setBarcodeHeight(from->getBarcodeHeight());
    to->setBarcodeNarrowWidth(from->getBarcodeNarrowWidth());
    to->setBarcodeRatio(from->getBarcodeRatio());
}
