#pragma once
// The plug-in loaded in the host, a document with two linked images in
// front and in the active context, and what the dialog tests look at: the
// widgets of the open dialog as the user sees them, the preferences, the
// command journal and the undo steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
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
inline IControlView* W(WidgetID id) { return ui::FindWidget(id); }
inline int16 State(WidgetID id) {
    InterfacePtr<ITriStateControlData> d(W(id), UseDefaultIID());
    return d ? d->GetState() : -1;
}
inline bool Enabled(WidgetID id) { return W(id) && W(id)->IsEnabled(); }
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

class DialogFixture : public twtest::HostFixture {
public:
    void TearDown() override {
        host::SelectNothing();
        HostFixture::TearDown();
    }

    // Opens a fixture document and puts it in front and in the active context.
    IDocument* Open(const std::string& name = "suite-two-images.json") {
        std::string error;
        IDocument* doc = host::LoadDocumentJson(std::string(TW_SOURCE_DIR) + "/tests/fixtures/" + name, &error);
        EXPECT_NE(doc, nullptr) << error;
        host::SetFrontDocument(doc);
        host::SetActiveContextDocument(doc);
        return doc;
    }

    // Labelling switched on (the document is labelled).
    static void SwitchLabellingOn(IDocument* doc) {
        InterfacePtr<ITWTGLabellingUtils> utils(
            static_cast<ITWTGLabellingUtils*>(UtilsBoss::QueryUtils(IID_ITWTGLABELLINGUTILS)));
        ASSERT_TRUE(utils);
        ASSERT_EQ(utils->SwitchLabelling(doc, kTrue), kSuccess);
    }

    // The document's preferences, or the application's for nil.
    static InterfacePtr<ITWTGPrefs> Prefs(IDocument* doc) { return InterfacePtr<ITWTGPrefs>(TWTGUtils::QueryPrefs(doc)); }

    template <typename F>
    static void Change(IDocument* doc, F change) {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(doc));
        InterfacePtr<ITWTGPrefs> record(cmd, UseDefaultIID());
        ASSERT_TRUE(record);
        change(record.get());
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }

    // Undo history and journal start empty from here.
    static void StartRecording() {
        host::CommandProcessor::Get().ClearUndo();
        host::CommandProcessor::Get().ClearJournal();
        host::AlertRecorder::Clear();
    }
    static int32 UndoSteps() { return host::CommandProcessor::Get().UndoDepth(); }
    // Commands of the class processed on the document's database (nil: any).
    static int32 Processed(ClassID cls, IDocument* doc = nullptr) {
        int32 n = 0;
        for (const auto& e : host::CommandProcessor::Get().Journal())
            if (e.fKind == host::JournalEntry::kCommand && e.fClass == cls &&
                (!doc || e.fDataBase == doc->GetDocumentDataBase()))
                ++n;
        return n;
    }
    // Whether a labelling run rebuilt labels of the document.
    static bool Relabelled(IDocument* doc) { return Processed(kTWTGSetLabelInfoCmdBoss, doc) > 0; }

};

inline std::vector<std::string> Texts(const K2Vector<PMString>& list) {
    std::vector<std::string> out;
    for (const PMString& s : list) out.push_back(s.GetUTF8String());
    return out;
}

}  // namespace dialogtest
