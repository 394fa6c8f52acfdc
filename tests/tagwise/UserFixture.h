#pragma once
// The plug-in loaded in the host and a user at work in it: fixture documents
// opened in front and in the active context, the widgets as the user sees
// them, the preferences, the command journal and the undo steps. The base of
// the panel and dialog tests' fixtures.
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "ITWTGLabellingUtils.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "TWTGUtils.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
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
#include "ui/ITriStateControlData.h"
#include "ui/driver/UIDriver.h"

namespace twtest {
namespace user {
// Widgets of the panel or dialog the user works in.
inline IControlView* W(WidgetID id) { return host::ui::FindWidget(id); }
inline int16 State(WidgetID id) {
    InterfacePtr<ITriStateControlData> d(W(id), UseDefaultIID());
    return d ? d->GetState() : -1;
}
inline bool Enabled(WidgetID id) { return W(id) && W(id)->IsEnabled(); }
}  // namespace user

class UserFixture : public HostFixture {
public:
    void TearDown() override {
        host::SelectNothing();
        HostFixture::TearDown();
    }

    // Opens a fixture document (its path under tests/fixtures/) and puts it
    // in front and in the active context.
    static IDocument* OpenInFront(const std::string& path) {
        std::string error;
        IDocument* doc = host::LoadDocumentJson(std::string(TW_FIXTURES_DIR) + "/" + path, &error);
        EXPECT_NE(doc, nullptr) << error;
        host::ui::BringToFront(doc);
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

    // Undo history, journal and alerts start empty from here.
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
};
}  // namespace twtest
