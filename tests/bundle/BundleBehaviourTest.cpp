// The plug-in as the host program meets it: loaded from its bundle, reached
// only through its interfaces and the host's command processing.
#include <gtest/gtest.h>

#include <filesystem>

#include "DocumentFixtures.h"
#include "HostFixture.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGLabellingUtils.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "application/ISession.h"
#include "application/IWorkspace.h"
#include "application/UtilsBoss.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "object/InterfacePtr.h"

namespace {
// Drives the preferences and the labelling switch through interfaces queried from workspaces and
// from the utilities boss. The helpers reach two separate sets of preferences, one on the
// session's workspace and one on a document's. A change goes through a command, so the tests can
// undo it, redo it and then look for it in a saved file. The preferences are queried again for
// each check, which makes every check read the current state.
class BundleBehaviourTest : public twtest::HostFixture {
protected:
    static InterfacePtr<ITWTGPrefs> AppPrefs() {
        InterfacePtr<IWorkspace> ws(gSession->QueryWorkspace());
        return InterfacePtr<ITWTGPrefs>(ws, IID_ITWTGPREFS);
    }
    static InterfacePtr<ITWTGPrefs> DocPrefs(IDocument* doc) {
        return InterfacePtr<ITWTGPrefs>(doc->GetDocWorkSpace(), IID_ITWTGPREFS);
    }
    // Processes a set-preferences command on the preferences of the workspace.
    static ErrorCode SetShowScale(const UIDRef& workspace, bool16 value) {
        // The new value goes into the command's own ITWTGPrefs, and the item list names the
        // workspace it is meant for. The workspace is not written here; its value changes when the
        // command is processed. A command or record that cannot be had gives kFailure before
        // anything is processed.
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPrefsCmdBoss));
        if (!cmd) return kFailure;
        cmd->SetItemList(UIDList(workspace));
        InterfacePtr<ITWTGPrefs> record(cmd, IID_ITWTGPREFS);
        if (!record) return kFailure;
        record->SetShowScale(value);
        return CmdUtils::ProcessCommand(cmd);
    }
};

TEST_F(BundleBehaviourTest, TheApplicationPreferencesStartFromTheDefaultsFileAndAreMirrored) {
    InterfacePtr<ITWTGPrefs> app(AppPrefs());
    ASSERT_TRUE(app);
    EXPECT_EQ(app->GetDataVersion(), kTWTGPrefsDataVersion);
    EXPECT_EQ(app->GetFontFamilyName().GetUTF8String(), "Arial");
    // The expected values are the defaults of the settings table: Arial for FontFamilyName and 250
    // for MaxChars.
    EXPECT_EQ(app->GetMaxChars(), 250);
    EXPECT_TRUE(std::filesystem::exists(fOptions.fRecoveryFolder + "/tarnwick/Tagwise"));
}

TEST_F(BundleBehaviourTest, ADocumentsPreferencesChangeByCommandUndoAndSurviveSaving) {
    IDocument* doc = twtest::NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(SetShowScale(doc->GetDocWorkSpace(), kFalse), kSuccess);
    EXPECT_FALSE(DocPrefs(doc)->GetShowScale());
    EXPECT_TRUE(AppPrefs()->GetShowScale()) << "only the document's preferences change";
    ASSERT_EQ(host::CommandProcessor::Get().Undo(), kSuccess);
    EXPECT_TRUE(DocPrefs(doc)->GetShowScale());
    // Redo must come before the save: it puts kFalse back, while the default of ShowScale is
    // kTrue. The kFalse read after reopening can then only come from the saved file.
    ASSERT_EQ(host::CommandProcessor::Get().Redo(), kSuccess);

    std::string path = fTemp + "/prefs.twdoc", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(doc, path, &error)) << error;
    host::DocumentManager::Get().Close(doc);
    IDocument* reopened = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(reopened, nullptr) << error;
    EXPECT_FALSE(DocPrefs(reopened)->GetShowScale());
}

TEST_F(BundleBehaviourTest, TheLabellingSwitchFromItsBundleAnswersAtTheIDItsInterfaceNames) {
    // The other maker's resource file adds the switch where its header says,
    // which is the ID the labelling plug-in asks for.
    InterfacePtr<ITWTGLabellingUtils> labelling(QueryUtils<ITWTGLabellingUtils>());
    ASSERT_TRUE(labelling);
    IDocument* doc = twtest::NewDocument();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(labelling->SwitchLabelling(doc, kTrue), kSuccess);
    // The state is read from the document's workspace, not from the utility that switched it, so a
    // kSuccess that stored nothing still fails the test.
    InterfacePtr<ITWTGDocPrefs> state(doc->GetDocWorkSpace(), IID_ITWTGDOCPREFS);
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->GetEnabled());
}
}  // namespace
