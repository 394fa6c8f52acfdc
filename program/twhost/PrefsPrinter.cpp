// Prints the application preferences of the running host, one setting a line.
#include "PrefsPrinter.h"

#include <string>

#include "ITWTGPrefs.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "files/FileUtils.h"
#include "object/InterfacePtr.h"

namespace {
void Line(std::FILE* out, const char* name, const std::string& value) {
    std::fprintf(out, "%s: %s\n", name, value.c_str());
}
std::string Real(PMReal r) {
    PMString s;
    s.AppendNumber(r, -1);
    return s.GetUTF8String();
}
std::string Point(const PMPoint& p) { return "(" + Real(p.X()) + ", " + Real(p.Y()) + ")"; }
std::string Color(PMReal c, PMReal m, PMReal y, PMReal k) {
    return Real(c) + ", " + Real(m) + ", " + Real(y) + ", " + Real(k);
}
std::string Text(const PMString& s) { return "\"" + s.GetUTF8String() + "\""; }
std::string Keys(const K2Vector<PMString>& keys) {
    std::string r = "[";
    for (size_t i = 0; i < keys.size(); ++i) r += (i ? ", " : "") + Text(keys[i]);
    return r + "]";
}
std::string Styles(const K2Vector<TWTGLabelStyle>& styles) {
    std::string r = std::to_string(styles.size()) + " style(s)";
    for (const auto& s : styles) {
        PMReal c = 0, m = 0, y = 0, k = 0;
        s.getFontColor(c, m, y, k);
        r += "\n  " + Text(s.getLabelKey()) + " kind " + std::to_string(s.fKind) + ", " + Text(s.getFontFamily()) + " " +
             Text(s.getFontStyle()) + " " + Real(s.fSize) + " pt, colour " + Color(c, m, y, k) + ", character style " +
             Text(s.getCharStyle()) + ", paragraph style " + Text(s.getParaStyle());
    }
    return r;
}
}  // namespace

bool PrintApplicationPrefs(std::FILE* out) {
    if (!gSession) return false;
    InterfacePtr<IWorkspace> ws(gSession->QueryWorkspace());
    InterfacePtr<ITWTGPrefs> p(ws, IID_ITWTGPREFS);
    if (!p) return false;
    IDFile file;
    if (FileUtils::GetRecoveryFolder(file, PMString("tarnwick", PMString::kNoTranslate))) {
        FileUtils::AppendPath(file, PMString("Tagwise", PMString::kNoTranslate));
        Line(out, "ExternalFile", file.GetPath() + (FileUtils::DoesFileExist(file) ? "" : " (missing)"));
    }
    Line(out, "DataVersion", std::to_string(p->GetDataVersion()));
    Line(out, "ShowFilename", std::to_string(p->GetShowFilename()));
    Line(out, "ShowPath", std::to_string(p->GetShowPath()));
    Line(out, "ShowLinkStatus", std::to_string(p->GetShowLinkStatus()));
    Line(out, "MaxChars", std::to_string(p->GetMaxChars()));
    Line(out, "FontSize", Real(p->GetFontSize()));
    Line(out, "DisPlacement", Point(p->GetDisPlacement()));
    Line(out, "LabelOnText", std::to_string(p->GetLabelOnText()));
    Line(out, "RelativeTo", std::to_string(p->GetRelativeTo()));
    Line(out, "FontFamilyName", Text(p->GetFontFamilyName()));
    Line(out, "FontStyleName", Text(p->GetFontStyleName()));
    {
        PMReal c = 0, m = 0, y = 0, k = 0;
        p->GetBGColor(c, m, y, k);
        Line(out, "BGColor", Color(c, m, y, k));
    }
    Line(out, "NoBGColor", std::to_string(p->GetNoBGColor()));
    Line(out, "UpdateOnSave", std::to_string(p->GetUpdateOnSave()));
    Line(out, "UseMargin", std::to_string(p->GetUseMargin()));
    Line(out, "Margin", Real(p->GetMargin()));
    Line(out, "OmitMasterPages", std::to_string(p->GetOmitMasterPages()));
    Line(out, "ShowResolution", std::to_string(p->GetShowResolution()));
    Line(out, "ShowScale", std::to_string(p->GetShowScale()));
    Line(out, "ShowLastMod", std::to_string(p->GetShowLastMod()));
    Line(out, "ShowSize", std::to_string(p->GetShowSize()));
    Line(out, "UsePictureLayers", std::to_string(p->GetUsePictureLayeres()));
    Line(out, "UseMaxLabelWidth", std::to_string(p->GetUseMaxLabelWidth()));
    Line(out, "MaxLabelWidth", Real(p->GetMaxLabelWidth()));
    Line(out, "ShowComment", std::to_string(p->GetShowComment()));
    Line(out, "UseSubString", std::to_string(p->GetUseSubString()));
    Line(out, "UseSubStringMaxLength", std::to_string(p->GetUseSubStringMaxLength()));
    Line(out, "SubStringMaxLength", std::to_string(p->GetSubStringMaxLength()));
    Line(out, "UseSubStringDelimeter", std::to_string(p->GetUseSubStringDelimeter()));
    Line(out, "SubStringDelimeter", Text(p->GetSubStringDelimeter()));
    Line(out, "UseSubStringMinLength", std::to_string(p->GetUseSubStringMinLength()));
    Line(out, "SubStringMinLength", std::to_string(p->GetSubStringMinLength()));
    Line(out, "UseSubStringStartIndex", std::to_string(p->GetUseSubStringStartIndex()));
    Line(out, "SubStringStartIndex", std::to_string(p->GetSubStringStartIndex()));
    Line(out, "UseSubStringNumbersOnly", std::to_string(p->GetUseSubStringNumbersOnly()));
    Line(out, "UseDefaultTagwiseFont", std::to_string(p->GetUseDefaultTagwiseFont()));
    Line(out, "SubStringFontFamilyName", Text(p->GetSubStringFontFamilyName()));
    Line(out, "SubStringFontStyleName", Text(p->GetSubStringFontStyleName()));
    Line(out, "SubStringFontSize", Real(p->GetSubStringFontSize()));
    {
        PMReal c = 0, m = 0, y = 0, k = 0;
        p->GetStrokeColor(c, m, y, k);
        Line(out, "StrokeColor", Color(c, m, y, k));
    }
    Line(out, "UseNoStrokeColor", std::to_string(p->GetUseNoStrokeColor()));
    Line(out, "StrokeWeight", Real(p->GetStrokeWeight()));
    Line(out, "UseBleed", std::to_string(p->GetUseBleed()));
    Line(out, "UseSlug", std::to_string(p->GetUseSlug()));
    Line(out, "UsePageMargin", std::to_string(p->GetUsePageMargin()));
    {
        PMReal c = 0, m = 0, y = 0, k = 0;
        p->GetFontColor(c, m, y, k);
        Line(out, "FontColor", Color(c, m, y, k));
    }
    Line(out, "UseSubStringPrefix", std::to_string(p->GetUseSubStringPrefix()));
    Line(out, "SubStringPrefix", Text(p->GetSubStringPrefix()));
    Line(out, "UseSubStringSuffix", std::to_string(p->GetUseSubStringSuffix()));
    Line(out, "SubStringSuffix", Text(p->GetSubStringSuffix()));
    Line(out, "CenterContent", std::to_string(p->GetCenterContent()));
    Line(out, "UseInnerMargin", std::to_string(p->GetUseInnerMargin()));
    Line(out, "InnerMargin", Real(p->GetInnerMargin()));
    Line(out, "UseBarcodeEncoding", std::to_string(p->GetUseBarcodeEncoding()));
    Line(out, "PlaceOnTop", std::to_string(p->GetPlaceOnTop()));
    Line(out, "LayerName", Text(p->getLayerName()));
    Line(out, "UseRapportPage", std::to_string(p->getUseRapportPage()));
    Line(out, "UseRapportMasterPage", std::to_string(p->getUseRapportMasterPage()));
    Line(out, "UseRapportFileName", std::to_string(p->getUseRapportFileName()));
    Line(out, "UseRapportFilePath", std::to_string(p->getUseRapportFilePath()));
    Line(out, "UseRapportSize", std::to_string(p->getUseRapportSize()));
    Line(out, "UseRapportScale", std::to_string(p->getUseRapportScale()));
    Line(out, "UseRapportActualPPI", std::to_string(p->getUseRapportActualPPI()));
    Line(out, "UseRapportEffectivePPI", std::to_string(p->getUseRapportEffectivePPI()));
    Line(out, "UseRapportSubString", std::to_string(p->getUseRapportSubString()));
    Line(out, "UseRapportComment", std::to_string(p->getUseRapportComment()));
    Line(out, "UseRapportLinkStatus", std::to_string(p->getUseRapportLinkStatus()));
    Line(out, "UseRapportLastModified", std::to_string(p->getUseRapportLastModified()));
    Line(out, "RapportStrings", Keys(p->getRapportStrings()));
    Line(out, "LabelStyles", Styles(p->getLabelStyles()));
    Line(out, "LabelStrings", Keys(p->getLabelStrings()));
    Line(out, "UseI25Barcode", std::to_string(p->getUseI25Barcode()));
    Line(out, "UseI25BarcodeCheckDigit", std::to_string(p->getUseI25BarcodeCheckDigit()));
    Line(out, "BarcodeHeight", Real(p->getBarcodeHeight()));
    Line(out, "BarcodeNarrowWidth", Real(p->getBarcodeNarrowWidth()));
    Line(out, "BarcodeRatio", Real(p->getBarcodeRatio()));
    return true;
}
