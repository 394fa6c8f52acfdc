// Preference lookup, command factories, the information alert and tracing.
#include <gtest/gtest.h>

#include <cstdlib>

#include "CommandTestSupport.h"
#include "TestFactories.h"
#include "ITWTGDocPrefs.h"
#include "PrefsTestSupport.h"
#include "TWTGTrace.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "ids/HostClassIDs.h"
#include "outside/ITWAdmin.h"
#include "outside/TWAdminRecorder.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/ILayoutUIUtils.h"

using namespace twtest;

namespace {
// Checks how a caller's object leads to its preferences, which item the command factories aim at,
// and what is traced when either fails. Tracing is controlled by an environment variable holding a
// gate level, and the recorder collects the entries that pass it. TraceFrom sets the gate and
// empties the recorder, so a test calls it right before the calls it observes. Because the
// variable belongs to the process and not to the host, TearDown removes it again.
class TWTGUtilsTest : public HostFixture {
protected:
    void TearDown() override {
        ::unsetenv("TWTG_TRACE_LEVEL");
        HostFixture::TearDown();
    }
    void TraceFrom(int level) {
        ::setenv("TWTG_TRACE_LEVEL", std::to_string(level).c_str(), 1);
        host::TWAdminRecorder::Clear();
    }
    const std::vector<host::TraceEntry>& Traces() { return host::TWAdminRecorder::Entries(); }
    InterfacePtr<IWorkspace> SessionWorkspace() { return InterfacePtr<IWorkspace>(gSession->QueryWorkspace()); }
};
}  // namespace

TEST_F(TWTGUtilsTest, QueryPrefsFindsTheRightPreferences) {
    // Fetched straight from the session workspace, without QueryPrefs, as an independent reference
    // for the three lookups below.
    InterfacePtr<ITWTGPrefs> app(SessionWorkspace(), IID_ITWTGPREFS);
    ASSERT_TRUE(app);
    InterfacePtr<ITWTGPrefs> viaNil(TWTGUtils::QueryPrefs(nullptr));
    InterfacePtr<ITWTGPrefs> viaSession(TWTGUtils::QueryPrefs(gSession));
    InterfacePtr<ITWTGPrefs> itself(TWTGUtils::QueryPrefs(app));
    EXPECT_EQ(viaNil.get(), app.get());
    EXPECT_EQ(viaSession.get(), app.get());
    EXPECT_EQ(itself.get(), app.get());

    IDocument* doc = NewDocument();
    InterfacePtr<ITWTGPrefs> docPrefs(TWTGUtils::QueryPrefs(doc));
    ASSERT_TRUE(docPrefs);
    EXPECT_NE(docPrefs.get(), app.get());
    // The document's preferences sit on its workspace object, not on the document object, so their
    // UID reference equals GetDocWorkSpace.
    EXPECT_EQ(::GetUIDRef(docPrefs), doc->GetDocWorkSpace());

    // The application's labelling state, which the panel reads with no document open.
    InterfacePtr<ITWTGDocPrefs> sessionState(TWTGUtils::QueryDocPrefs(nullptr));
    EXPECT_TRUE(sessionState) << "the session workspace carries a labelling state";
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
    EXPECT_TRUE(state);
}

TEST_F(TWTGUtilsTest, QueryPrefsOnAnyOtherObjectTracesAndAnswersNil) {
    IDocument* doc = NewDocument();
    host::DataBase* db = host::DocumentManager::Get().DataBaseOf(doc);
    // A bare spline item belongs to a document but carries no preferences, which makes the lookup
    // end with a nil result and one trace.
    InterfacePtr<IPMUnknown> frame(db, db->NewUID(kSplineItemBoss), IID_IUNKNOWN);
    TraceFrom(30);
    InterfacePtr<ITWTGPrefs> none(TWTGUtils::QueryPrefs(frame));
    EXPECT_FALSE(none);
    ASSERT_EQ(Traces().size(), 1u);
    EXPECT_EQ(Traces()[0].fLevel, 30);
    EXPECT_EQ(Traces()[0].fFile, "TWTGUtilsLookup");
    EXPECT_EQ(Traces()[0].fVersion, "4.7.13");

    // An entry passes when its level is not above the gate: 30 passes a gate of 30 and is held
    // back at 29.
    TraceFrom(29);
    InterfacePtr<ITWTGPrefs> again(TWTGUtils::QueryPrefs(frame));
    EXPECT_TRUE(Traces().empty()) << "a level-30 entry needs a gate of 30";
    ::unsetenv("TWTG_TRACE_LEVEL");
    host::TWAdminRecorder::Clear();
    InterfacePtr<ITWTGPrefs> silent(TWTGUtils::QueryPrefs(frame));
    EXPECT_TRUE(Traces().empty()) << "the gate is 0 as loaded";
}

TEST_F(TWTGUtilsTest, FactoriesAimTheirCommands) {
    InterfacePtr<ITWTGPrefs> app(TWTGUtils::QueryPrefs(nullptr));
    InterfacePtr<ICommand> appCmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
    ASSERT_TRUE(appCmd);
    EXPECT_EQ(::GetClass(appCmd), kTWTGSetPrefsCmdBoss);
    ASSERT_EQ(appCmd->GetItemList()->Length(), 1);
    EXPECT_EQ(appCmd->GetItemList()->GetRef(0), ::GetUIDRef(app));
    InterfacePtr<ICommand> objCmd(TWTGUtils::CreateSetPrefsCmd(static_cast<const IPMUnknown*>(app.get())));
    EXPECT_EQ(objCmd->GetItemList()->GetRef(0), ::GetUIDRef(app));

    IDocument* doc = NewDocument();
    InterfacePtr<ICommand> docCmd(TWTGUtils::CreateSetPrefsCmd(doc));
    EXPECT_EQ(docCmd->GetItemList()->GetRef(0), doc->GetDocWorkSpace());

    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
    InterfacePtr<ICommand> stateCmd(TWTGUtils::CreateSetDocPrefsCmd(state));
    ASSERT_TRUE(stateCmd);
    EXPECT_EQ(::GetClass(stateCmd), kTWTGSetDocPrefsCmdBoss);
    EXPECT_EQ(stateCmd->GetItemList()->GetRef(0), ::GetUIDRef(state));

    host::DataBase* db = host::DocumentManager::Get().DataBaseOf(doc);
    UIDRef frame(db, db->NewUID(kSplineItemBoss));
    InterfacePtr<ICommand> factsCmd(TWTGUtils::CreateSetPageitemLabelInfoCmd(frame));
    ASSERT_TRUE(factsCmd);
    EXPECT_EQ(::GetClass(factsCmd), kTWTGSetPageitemLabelInfoCmdBoss);
    EXPECT_EQ(factsCmd->GetItemList()->GetRef(0), frame);
}

TEST_F(TWTGUtilsTest, FactoriesGiveNilForUnusableTargets) {
    IDocument* doc = NewDocument();
    host::DataBase* db = host::DocumentManager::Get().DataBaseOf(doc);
    // Creating and deleting an item yields a UID that looks ordinary but no longer leads to an
    // object, unlike kInvalidUID, which is tested next.
    UID gone = db->NewUID(kSplineItemBoss);
    db->DeleteUID(gone);
    // A gate of 100 lets the level-20 and level-30 entries of this test through, so an empty
    // recorder means that nothing was traced at those levels, not that it was held back.
    TraceFrom(100);
    EXPECT_EQ(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(db, gone)), nullptr);
    EXPECT_EQ(TWTGUtils::CreateSetPageitemLabelInfoCmd(UIDRef(db, kInvalidUID)), nullptr);
    EXPECT_EQ(TWTGUtils::CreateSetDocPrefsCmd(nullptr), nullptr);
    EXPECT_TRUE(Traces().empty()) << "invalid page items and states are silent";

    // Preferences outside any database cannot be aimed at.
    {
        // Created without a database, this object has the preferences interface but no usable UID
        // reference. A command names its target by UID, so the factory has to return nil.
        InterfacePtr<ITWTGPrefs> loose(static_cast<ITWTGPrefs*>(::CreateObject(kDocWorkSpaceBoss, IID_ITWTGPREFS)));
        ASSERT_TRUE(loose);
        EXPECT_EQ(TWTGUtils::CreateSetPrefsCmd(static_cast<const IPMUnknown*>(loose.get())), nullptr);
        ASSERT_EQ(Traces().size(), 1u);
        EXPECT_EQ(Traces()[0].fLevel, 20);
        EXPECT_EQ(Traces()[0].fMessage, "Invalid prefs UIDRef");
    }
    host::TWAdminRecorder::Clear();
    // Makes creation of this command fail although the target is valid. The factory answers nil
    // and traces at level 30, where the bad target above gave level 20.
    host::CommandProcessor::Get().FailCreate(kTWTGSetPrefsCmdBoss, 1);
    EXPECT_EQ(TWTGUtils::CreateSetPrefsCmd(nullptr), nullptr);
    ASSERT_EQ(Traces().size(), 1u);
    EXPECT_EQ(Traces()[0].fLevel, 30);
}

TEST_F(TWTGUtilsTest, InformationDialogShowsOneOKButton) {
    host::AlertRecorder::Clear();
    TWTGUtils::InformationDialog(PMString("Error, aborting", PMString::kNoTranslate));
    ASSERT_EQ(host::AlertRecorder::Alerts().size(), 1u);
    const host::AlertRecord& a = host::AlertRecorder::Alerts()[0];
    EXPECT_EQ(a.fMessage, "Error, aborting");
    EXPECT_EQ(a.fButton1, "OK");
    EXPECT_EQ(a.fButton2, "");
    EXPECT_EQ(a.fButton3, "");
    EXPECT_EQ(a.fDefaultButton, 1);
    EXPECT_EQ(a.fIconID, 1);
}

TEST_F(TWTGUtilsTest, WithoutTheTraceSinkTracingIsSilent) {
    // The option is passed to Start, so the host is shut down and started again with the trace
    // sink left out. The test factories, the plug-ins and the session workspace are then set up
    // anew, in this order, before a document is made.
    host::Host::Get().Shutdown();
    fOptions.fWithTWAdmin = false;
    ASSERT_EQ(host::Host::Get().Start(fOptions), kSuccess);
    InstallTestFactories();
    host::Host::Get().LoadPlugInsFrom(PlugInFolder(), nullptr);
    ASSERT_EQ(host::Host::Get().CreateSessionWorkspace(), kSuccess);
    InterfacePtr<ITWAdmin> admin(ITWAdmin::QueryTWAdmin());
    EXPECT_FALSE(admin);
    // The gate is wide open, so the empty recorder below comes from the absent sink, and the
    // lookup still answers nil without it.
    TraceFrom(100);
    IDocument* doc = NewDocument();
    InterfacePtr<IPMUnknown> frame(host::DocumentManager::Get().DataBaseOf(doc),
                                   host::DocumentManager::Get().DataBaseOf(doc)->NewUID(kSplineItemBoss), IID_IUNKNOWN);
    InterfacePtr<ITWTGPrefs> none(TWTGUtils::QueryPrefs(frame));
    EXPECT_FALSE(none);
    EXPECT_TRUE(Traces().empty());
}
