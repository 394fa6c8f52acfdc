// Prints the application preferences of the running host, and a document's, one setting a line.
#include "PrefsPrinter.h"

#include <string>

#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "document/IDocument.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "files/FileUtils.h"
#include "object/InterfacePtr.h"

namespace {
// Writes straight to the stream, so the order of the calls is the order of the output.
void Line(std::FILE* out, const char* name, const std::string& value) {
    std::fprintf(out, "%s: %s\n", name, value.c_str());
}
std::string Real(PMReal r) {
    PMString s;
    s.AppendNumber(r, -1);
    return s.GetUTF8String();
}
std::string Color(PMReal c, PMReal m, PMReal y, PMReal k) {
    return Real(c) + ", " + Real(m) + ", " + Real(y) + ", " + Real(k);
}
std::string Text(const PMString& s) { return "\"" + s.GetUTF8String() + "\""; }

// One setting's value as printed, by type.
std::string Show(int32 v) { return std::to_string(v); }
std::string Show(PMReal r) { return Real(r); }
std::string Show(const PMPoint& p) { return "(" + Real(p.X()) + ", " + Real(p.Y()) + ")"; }
std::string Show(const PMString& s) { return Text(s); }
// The separator is left out before the first key, so two keys print as ["a", "b"] and an empty
// list as [].
std::string Show(const K2Vector<PMString>& keys) {
    std::string r = "[";
    for (size_t i = 0; i < keys.size(); ++i) r += (i ? ", " : "") + Text(keys[i]);
    return r + "]";
}
// The count comes first and each style follows on an indented line of its own, so this value spans
// several lines; an empty list prints just "0 style(s)".
std::string Show(const K2Vector<TWTGLabelStyle>& styles) {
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

void PrintPrefs(ITWTGPrefs* p, std::FILE* out) {
    Line(out, "DataVersion", std::to_string(p->GetDataVersion()));
// #Name makes the label from the field's own name, and the type the getter returns picks the Show
// overload, so a field of a new type needs an overload above before this compiles. A bool would
// promote to the int32 overload and print as 1 or 0.
#define TWTG_PREFS_PRINT_VALUE(Name, Type, Get, Set, Flag, Param) Line(out, #Name, Show(p->Get()));
#define TWTG_PREFS_PRINT_STYLES TWTG_PREFS_PRINT_VALUE
// A colour getter fills four arguments and returns no value to hand to Show, so it has its own
// form. The braces keep c, m, y and k local, which lets several colour fields expand in one
// function.
#define TWTG_PREFS_PRINT_COLOR(Name, Type, Get, Set, Flag, Param) \
    {                                                             \
        PMReal c = 0, m = 0, y = 0, k = 0;                        \
        p->Get(c, m, y, k);                                       \
        Line(out, #Name, Color(c, m, y, k));                      \
    }
#define TWTG_PREFS_PRINT(...) TWTG_PREFS_KIND(TWTG_PREFS_PRINT, __VA_ARGS__)
    TWTG_PREFS_FIELDS(TWTG_PREFS_PRINT)
#undef TWTG_PREFS_PRINT
#undef TWTG_PREFS_PRINT_VALUE
#undef TWTG_PREFS_PRINT_STYLES
#undef TWTG_PREFS_PRINT_COLOR
}
}  // namespace

// The failure returns come before the first line is printed, so false means that nothing was
// written.
bool PrintApplicationPrefs(std::FILE* out) {
    if (!gSession) return false;
    InterfacePtr<IWorkspace> ws(gSession->QueryWorkspace());
    InterfacePtr<ITWTGPrefs> p(ws, IID_ITWTGPREFS);
    if (!p) return false;
    IDFile file;
    if (FileUtils::GetRecoveryFolder(file, PMString("tarnwick", PMString::kNoTranslate))) {
        FileUtils::AppendPath(file, PMString("Tagwise", PMString::kNoTranslate));
        // The path is printed whether or not the file exists, with " (missing)" after it when it
        // does not. Without a recovery folder the line is left out and the preferences still
        // follow.
        Line(out, "ExternalFile", file.GetPath() + (FileUtils::DoesFileExist(file) ? "" : " (missing)"));
    }
    PrintPrefs(p, out);
    return true;
}

bool PrintDocumentPrefs(IDocument* doc, std::FILE* out) {
    if (!doc) return false;
    InterfacePtr<ITWTGPrefs> p(doc->GetDocWorkSpace(), IID_ITWTGPREFS);
    if (!p) return false;
    PMString name;
    doc->GetName(name);
    InterfacePtr<ITWTGDocPrefs> state(doc->GetDocWorkSpace(), IID_ITWTGDOCPREFS);
    // A document without the labelling state is reported as "off", the same as one whose labelling
    // is disabled.
    std::fprintf(out, "Preferences of the front document \"%s\" (labelling %s):\n", name.GetUTF8String().c_str(),
                 state && state->GetEnabled() ? "on" : "off");
    PrintPrefs(p, out);
    return true;
}
