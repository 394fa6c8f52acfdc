// The set-preferences command, processed, undone and redone through the host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "CommandTestSupport.h"
#include "PrefsTestSupport.h"
#include "outside/TWAdminRecorder.h"

namespace fs = std::filesystem;
using namespace twtest;

namespace {

// Fills the preferences record that a set-preferences command carries, processes the command, and
// compares the target's streamed bytes before and after. The target is either the application's
// preferences, which are mirrored in a file under the recovery folder, or a document's. Setters on
// the command's record change nothing in the target until ProcessCommand runs, so the tests take
// their snapshots first. Undo and Redo then have to bring back exactly those snapshots, and for
// the application's preferences the file has to match too.
class SetPrefsCmdTest : public HostFixture {
protected:
    fs::path External() const { return fs::path(fOptions.fRecoveryFolder) / "tarnwick" / "Tagwise"; }
    // The record is an interface on the command object itself, so values set through it travel
    // with the command and stay apart from the stored preferences.
    InterfacePtr<ITWTGPrefs> RecordOf(ICommand* cmd) { return InterfacePtr<ITWTGPrefs>(cmd, IID_ITWTGPREFS); }
};
}  // namespace

TEST_F(SetPrefsCmdTest, CopiesOnlyTheFlaggedSettings) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    const Bytes before = StreamOut(app, kTWTGPrefsPrstImpl);
    // Removed first so that its absence after both commands proves neither wrote it; a file left
    // from earlier would hide that.
    fs::remove(External());
    int32 dirty = DataBaseOf(app)->DirtyCount();
    {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
        ASSERT_TRUE(cmd);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
        RecordOf(cmd)->SetShowScale(kTrue);  // already stored
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    EXPECT_EQ(StreamOut(app, kTWTGPrefsPrstImpl), before);
    EXPECT_EQ(DataBaseOf(app)->DirtyCount(), dirty);
    EXPECT_FALSE(fs::exists(External())) << "nothing changed, nothing written";

    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
    InterfacePtr<ITWTGPrefs> rec(RecordOf(cmd));
    // Three setters mean three flagged settings: the four colour components count as one, and so
    // does the whole string list, which gives the plus 3 in the dirty count below.
    rec->SetMaxChars(12);
    rec->SetFontColor(1, 2, 3, 4);
    rec->setLabelStrings(K2Vector<PMString>{PMString("0x5E2A0kTWTGShowSizeKey")});
    EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    EXPECT_EQ(app->GetMaxChars(), 12);
    PMReal c, m, y, k;
    app->GetFontColor(c, m, y, k);
    EXPECT_EQ(k, 4);
    EXPECT_EQ(app->getLabelStrings().size(), 1u);
    EXPECT_EQ(DataBaseOf(app)->DirtyCount(), dirty + 3) << "one mark, and one file write, per changed setting";
    EXPECT_EQ(ReadBytes(External()), StreamOut(app, kTWTGPrefsPrstImpl));
}

TEST_F(SetPrefsCmdTest, UndoAndRedoRestoreTheApplicationPreferencesAndTheirFile) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    const Bytes before = StreamOut(app, kTWTGPrefsPrstImpl);
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
    RecordOf(cmd)->SetShowScale(kFalse);
    RecordOf(cmd)->setRapportString(K2Vector<PMString>{PMString("0x5E2A0kTWTGRapportPageStringKey")});
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    const Bytes after = StreamOut(app, kTWTGPrefsPrstImpl);
    ASSERT_NE(after, before);

    ASSERT_EQ(Undo(), kSuccess);
    EXPECT_EQ(StreamOut(app, kTWTGPrefsPrstImpl), before);
    EXPECT_EQ(ReadBytes(External()), before) << "the file follows the undo";
    ASSERT_EQ(Redo(), kSuccess);
    EXPECT_EQ(StreamOut(app, kTWTGPrefsPrstImpl), after);
    EXPECT_EQ(ReadBytes(External()), after);
}

TEST_F(SetPrefsCmdTest, ResetAndDataVersionRequestsOnADocument) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    IDocument* doc = NewDocument();
    InterfacePtr<ITWTGPrefs> p(TWTGUtils::QueryPrefs(doc));
    StreamIn(p, kTWTGPrefsPrstImpl, PrefsRecord(DistinctValues(), 27));
    const Bytes before = StreamOut(p, kTWTGPrefsPrstImpl);
    {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(doc));
        // One command holds both a single setting and a reset request. The reset is carried out
        // after the setting, so kFalse is overwritten by the application's value.
        RecordOf(cmd)->SetShowSize(kFalse);
        RecordOf(cmd)->resetPrefs();
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    EXPECT_EQ(p->GetShowSize(), app->GetShowSize()) << "the reset comes last";
    EXPECT_EQ(Comparable(ReadBack(p)), Comparable(ReadBack(app)));
    {
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(doc));
        RecordOf(cmd)->resetDataVersion();
        ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    EXPECT_EQ(p->GetDataVersion(), -1);

    ASSERT_EQ(Undo(), kSuccess);
    // Only the version request is undone here, so the reset is still in effect. Reading 27 shows
    // that the reset copies the settings but leaves the document's data version alone.
    EXPECT_EQ(p->GetDataVersion(), 27);
    ASSERT_EQ(Undo(), kSuccess);
    EXPECT_EQ(StreamOut(p, kTWTGPrefsPrstImpl), before);
    EXPECT_EQ(p->GetDataVersion(), 27);
    ASSERT_EQ(Redo(), kSuccess);
    ASSERT_EQ(Redo(), kSuccess);
    EXPECT_EQ(p->GetDataVersion(), -1);
    EXPECT_EQ(Comparable(ReadBack(p)), Comparable(ReadBack(app)));
}

TEST_F(SetPrefsCmdTest, BadItemListsChangeNothing) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    IDocument* doc = NewDocument();
    InterfacePtr<ITWTGPrefs> docPrefs(TWTGUtils::QueryPrefs(doc));
    ::setenv("TWTG_TRACE_LEVEL", "30", 1);
    host::TWAdminRecorder::Clear();
    {
        InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTWTGSetPrefsCmdBoss));
        cmd->SetItemList(UIDList());
        RecordOf(cmd)->SetMaxChars(1);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess) << "no error reaches the processor";
    }
    ASSERT_EQ(host::TWAdminRecorder::Entries().size(), 1u);
    EXPECT_EQ(host::TWAdminRecorder::Entries()[0].fLevel, 20);
    EXPECT_EQ(host::TWAdminRecorder::Entries()[0].fMessage, "The itemList is nil or empty");
    {
        // Two preferences objects: only the first changes.
        InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(doc));
        UIDList two(*cmd->GetItemList());
        two.Append(::GetUID(app));  // a UID of another database: not looked at
        cmd->SetItemList(two);
        RecordOf(cmd)->SetMaxChars(2);
        EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    }
    ::unsetenv("TWTG_TRACE_LEVEL");
    EXPECT_EQ(docPrefs->GetMaxChars(), 2);
    EXPECT_EQ(app->GetMaxChars(), 250);
}
