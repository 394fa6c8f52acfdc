#pragma once
// The panel tests' fixture (UserFixture, with the plug-in's palette panel and
// fixture documents under tests/fixtures/panel/) and what they look at: the
// panel's widgets as the user sees them, the labelling state, the labelling
// runs and the labels rebuilt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../UserFixture.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabellingUtils.h"
#include "ITWTGPrefs.h"
#include "TWTGStringKeys.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "ids/HostClassIDs.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "commands/IObserver.h"
#include "commands/ISubject.h"
#include "document/ActiveContext.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "json/DocumentJson.h"
#include "object/InterfacePtr.h"
#include "outside/TWAdminRecorder.h"
#include "panel/TWTGPanelIDs.h"
#include "selection/Selection.h"
#include "ui/CAlert.h"
#include "ui/IControlView.h"
#include "ui/IDropDownListController.h"
#include "ui/ILayoutUIUtils.h"
#include "ui/IStringListControlData.h"
#include "ui/ITextControlData.h"
#include "ui/ITriStateControlData.h"
#include "ui/driver/UIDriver.h"

namespace paneltest {
namespace ui = host::ui;

// Widgets of the panel (or of the dialog the user works in).
using twtest::user::Enabled;
using twtest::user::State;
using twtest::user::W;
inline bool Visible(WidgetID id) { return W(id) && W(id)->IsVisible(); }
inline std::string Shown(WidgetID id) { return ui::ShownText(id); }
inline std::vector<std::string> Entries(WidgetID id) {
    std::vector<std::string> out;
    InterfacePtr<IStringListControlData> l(W(id), UseDefaultIID());
    for (int32 i = 0; l && i < l->Length(); ++i) {
        PMString s = l->GetString(i);
        if (s.IsTranslatable()) s.Translate();
        out.push_back(s.GetUTF8String());
    }
    return out;
}
inline int32 Chosen(WidgetID id) {
    InterfacePtr<IDropDownListController> c(W(id), UseDefaultIID());
    return c ? c->GetSelected() : -2;
}
inline std::string Translated(const char* key) {
    PMString s(key);
    s.Translate();
    return s.GetUTF8String();
}

class PanelFixture : public twtest::UserFixture {
public:
    void TearDown() override {
        host::CommandProcessor::Get().ClearFaults();
        UserFixture::TearDown();
    }

    // Opens a fixture document of tests/fixtures/panel/ and puts it in front
    // and in the active context.
    IDocument* Open(const std::string& name = "two-images.json") { return OpenInFront("panel/" + name); }
    static void ShowPanel() { ASSERT_TRUE(ui::ShowPanel(kTWTGPanelWidgetID)); }
    // The refresh the labelling engine asks of the panel.
    static void RefreshPanel() {
        InterfacePtr<ISubject> panel(ui::PanelView(kTWTGPanelWidgetID), UseDefaultIID());
        ASSERT_TRUE(panel);
        panel->Change(kTWTGPanelRefreshMessage, IID_ITWTGPANELREFRESH, nullptr);
    }

    static void SwitchLabellingOn(IDocument* doc) {
        UserFixture::SwitchLabellingOn(doc);
        if (::testing::Test::HasFatalFailure()) return;
        if (ui::IsPanelShown(kTWTGPanelWidgetID)) RefreshPanel();
    }
    static bool LabellingOn(IDocument* doc) {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
        return state && state->GetEnabled();
    }
    static LabelMap MapOf(IDocument* doc) {
        InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
        return state ? state->GetLabelMap() : LabelMap();
    }

    // Undo history, journal, alerts and the trace sink's calls start empty from here.
    static void StartRecording() {
        UserFixture::StartRecording();
        host::TWAdminRecorder::Clear();
    }
    static int32 OpenSequences() { return host::CommandProcessor::Get().OpenSequenceCount(); }
    // Labelling runs since StartRecording.
    static int32 Runs() {
        int32 n = 0;
        for (const auto& e : host::CommandProcessor::Get().Journal())
            if (e.fKind == host::JournalEntry::kSequenceEnd && e.fName == Translated(kTWTGAddAdornmentsCmdNameKey)) ++n;
        return n;
    }
    // Labels rebuilt since StartRecording: a forced run rebuilds every one,
    // a run without force none that is current.
    static int32 LabelsWritten(IDocument* doc) { return Processed(kTWTGSetLabelInfoCmdBoss, doc); }
};

}  // namespace paneltest
