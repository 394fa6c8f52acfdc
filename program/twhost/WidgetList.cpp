/*
 * Lists the interface in three passes: palette panels, menu actions, then dialogs. PrintWidgets
 * serves both panels and dialogs by asking the driver what is within the user's reach at that
 * moment, so RunWidgetList has to bring each one up before calling it. A given document is opened
 * and made the working one first, because the states printed afterwards are read live. The session
 * must already exist, since the dialog manager is obtained through it.
 */
#include "WidgetList.h"

#include <algorithm>
#include <vector>

#include "ActionRunner.h"
#include "DocumentFiles.h"
#include "application/ISession.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"
#include "ui/IApplication.h"
#include "ui/IDialog.h"
#include "ui/IDialogMgr.h"
#include "ui/Layout.h"
#include "ui/ResourceName.h"
#include "ui/driver/UIDriver.h"
#include "ui/driver/WidgetLookup.h"

namespace ui = host::ui;

namespace {
// Fills with spaces on the right; text already at or over the width comes back whole, never cut.
std::string Pad(const std::string& s, size_t width) { return s.size() >= width ? s : s + std::string(width - s.size(), ' '); }

// The widgets where the user works, one a line, in columns.
void PrintWidgets(std::FILE* out) {
    std::vector<ui::WidgetEntry> widgets = ui::WidgetsWhereUserWorks();
    // Column widths need every row measured first, so this pass builds the texts and the next one
    // prints them; texts[i] belongs to widgets[i].
    size_t idWidth = 0, kindWidth = 0, textWidth = 0;
    std::vector<std::string> texts;
    for (const ui::WidgetEntry& w : widgets) {
        std::string text = w.fText.empty() ? std::string() : "\"" + w.fText + "\"";
        if (!w.fTip.empty()) text += (text.empty() ? "" : " ") + std::string("(tip \"") + w.fTip + "\")";
        // A state that merely repeats the quoted text is dropped. Text Mode, tip Pick and state on
        // give "Mode" (tip "Pick") [on].
        if (!w.fState.empty() && w.fState != "\"" + w.fText + "\"") text += (text.empty() ? "" : " ") + std::string("[") + w.fState + "]";
        texts.push_back(text);
        // Nesting indents the ID by two spaces a level, so a 10-character ID at depth 2 needs 14
        // columns.
        idWidth = std::max(idWidth, w.fIDText.size() + 2 * w.fDepth);
        kindWidth = std::max(kindWidth, w.fKind.size());
        textWidth = std::max(textWidth, text.size());
    }
    for (size_t i = 0; i < widgets.size(); ++i) {
        const ui::WidgetEntry& w = widgets[i];
        // Hidden takes precedence over enabled or disabled. The three words are padded to eight
        // characters to keep the names aligned, which leaves trailing spaces to strip when there
        // is no name.
        std::string line = "  " + Pad(std::string(2 * w.fDepth, ' ') + w.fIDText, idWidth) + "  " +
                           Pad(w.fKind, kindWidth) + "  " + Pad(texts[i], textWidth) + "  " +
                           (w.fHidden ? "hidden  " : w.fEnabled ? "enabled " : "disabled") + (w.fName.empty() ? "" : "  " + w.fName);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::fprintf(out, "%s\n", line.c_str());
    }
}
}  // namespace

int RunWidgetList(const std::string& document, std::FILE* out) {
    IDocument* doc = nullptr;
    if (!document.empty()) {
        std::string error, warning;
        doc = OpenDocumentFile(document, &error, &warning);
        if (!warning.empty()) std::fprintf(stderr, "twhost: %s\n", warning.c_str());
        // Failure returns before anything is written to out; a warning alone does not stop the
        // listing.
        if (!doc) {
            std::fprintf(stderr, "twhost: %s\n", error.c_str());
            return 1;
        }
        ActionRunner::WorkIn(doc);
    }
    std::string state = "with no document open";
    if (doc) {
        PMString name;
        doc->GetName(name);
        state = "for the front document \"" + name.GetUTF8String() + "\", labelling " +
                (ActionRunner::IsLabellingOn(doc) ? "on" : "off");
    }
    std::fprintf(out, "Widgets %s. Name a widget by its text, its name (last column) or its ID.\n", state.c_str());

    for (const ui::PanelLayout* panel : ui::AllPanelLayouts()) {
        if (!ui::ShowPanel(panel->fWidget)) continue;
        std::fprintf(out, "\n%s (0x%X):\n", ui::WhereUserWorks().c_str(), panel->fWidget);
        // Only this panel: the user works in every shown one.
        for (const ui::PanelLayout* other : ui::AllPanelLayouts())
            if (other != panel) (void)ui::HidePanel(other->fWidget);  // false only for one not shown
        PrintWidgets(out);
    }

    std::fprintf(out, "\nMenu actions:\n");
    for (const ui::MenuItem& m : ui::Menus()) {
        const ui::ActionLayout* layout = ui::FindActionLayout(m.fID);
        // An action with no layout, or with no ID text in it, is shown by its decimal number.
        std::string id = layout && !layout->fIDText.empty() ? layout->fIDText : std::to_string(m.fID);
        std::fprintf(out, "  %s  %s  \"%s\"  %s\n", id.c_str(), m.fMenu.c_str(), m.fName.c_str(),
                     ui::ActionStateText(m.fID).c_str());
    }

    InterfacePtr<IApplication> application(gSession, UseDefaultIID());
    InterfacePtr<IDialogMgr> dialogs(application ? application->QueryDialogMgr() : nullptr);
    for (const ui::DialogLayout* layout : ui::AllDialogLayouts()) {
        IDialog* dialog = dialogs ? dialogs->CreateNewDialog(RsrcSpec(MLocaleSetting::GetLocale(), layout->fOwner,
                                                                      kViewRsrcType, layout->fResource))
                                  : nullptr;
        // Skipped before an answer is queued, as an answer left waiting would go to a later
        // dialog. Without a dialog manager every dialog is skipped and the result is still 0.
        if (!dialog) continue;
        // Looked at and closed by its close box: nothing it holds is applied.
        ui::AnswerNextDialog([out, layout](IDialog*) {
            std::fprintf(out, "\n%s (resource %d):\n", ui::WhereUserWorks().c_str(), layout->fResource);
            PrintWidgets(out);
            (void)ui::CloseDialog();  // one left open is closed after the answer
        });
        // The answer queued above does the printing, so it has to be in place before the dialog
        // opens.
        dialog->Open();
    }
    return 0;
}
