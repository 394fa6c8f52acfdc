#pragma once
// The dialog tests' fixture (UserFixture, opening a document with two
// linked images by default) and what they look at in the open dialog: its
// texts, choices, list rows and the alerts shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UserFixture.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabellingUtils.h"
#include "ITWTGPrefs.h"
#include "dialogs/TWTGDialogIDs.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/CommandFaults.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "document/ActiveContext.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "object/InterfacePtr.h"
#include "selection/Selection.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/IControlView.h"
#include "ui/IDialog.h"
#include "ui/IDropDownListController.h"
#include "ui/IListBoxController.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/IPanelControlData.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITriStateControlData.h"
#include "ui/driver/UIDriver.h"

namespace dialogtest {
namespace ui = host::ui;

// Widgets of the dialog the user works in.
using twtest::user::Enabled;
using twtest::user::State;
using twtest::user::W;
inline std::string Shown(const PMString& text) {
    PMString s(text);
    if (s.IsTranslatable()) s.Translate();
    return s.GetUTF8String();
}
inline std::string Text(WidgetID id) {
    InterfacePtr<ITextControlData> d(W(id), UseDefaultIID());
    return d ? Shown(d->GetString()) : std::string("<no field>");
}
inline std::string Chosen(WidgetID id) {
    InterfacePtr<IDropDownListController> c(W(id), UseDefaultIID());
    InterfacePtr<IStringListControlData> l(W(id), UseDefaultIID());
    return c && l && c->GetSelected() >= 0 ? Shown(l->GetString(c->GetSelected())) : std::string("<none>");
}
inline int32 SelectedRow(WidgetID list) {
    InterfacePtr<IListBoxController> c(W(list), UseDefaultIID());
    return c ? c->GetSelected() : -2;
}
// The text of one cell widget in every row of a list box, as shown.
inline std::vector<std::string> Rows(WidgetID list, WidgetID cell) {
    std::vector<std::string> out;
    for (int32 row = 0;; ++row) {
        IControlView* v = TWTGUtils::GetCellWidget(W(list), row, cell);
        if (!v) return out;
        InterfacePtr<ITextControlData> d(v, UseDefaultIID());
        out.push_back(d ? Shown(d->GetString()) : std::string());
    }
}
inline std::vector<std::string> Alerts() {
    std::vector<std::string> out;
    for (const auto& a : host::AlertRecorder::Alerts()) out.push_back(a.fMessage);
    return out;
}

class DialogFixture : public twtest::UserFixture {
public:
    // Opens a fixture document and puts it in front and in the active context.
    IDocument* Open(const std::string& name = "suite-two-images.json") { return OpenInFront(name); }

    // Whether a labelling run rebuilt labels of the document.
    static bool Relabelled(IDocument* doc) { return Processed(kTWTGSetLabelInfoCmdBoss, doc) > 0; }
};

inline std::vector<std::string> Texts(const K2Vector<PMString>& list) {
    std::vector<std::string> out;
    for (const PMString& s : list) out.push_back(s.GetUTF8String());
    return out;
}

}  // namespace dialogtest
