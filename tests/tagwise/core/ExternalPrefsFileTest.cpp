// The external preferences file "tarnwick/Tagwise" in the recovery folder and
// the defaults file "Tagwise.prf" beside the plug-in.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrefsTestSupport.h"
#include "TestFactories.h"
#include "application/IPlugInList.h"
#include "application/PlugInListSetup.h"
#include "outside/TWAdminRecorder.h"
#include "streams/BufferStream.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"

namespace fs = std::filesystem;
using namespace twtest;

namespace {
// Puts chosen preference files on disk, starts a host session and checks which file supplies the
// application preferences, when the external file is written and what a failed write leaves
// behind. Each test prepares its files first, restarts the host through ReloadWithDefaults if it
// needs other defaults, and then calls StartSession; files prepared after that call would miss the
// first read. App() is asked for afterwards, since it needs the session workspace. Written files
// are judged by comparing their bytes with what StreamOut gives for the live preferences.
void WriteFile(const fs::path& p, const Bytes& b) {
    // An ofstream makes no folders, so without this the write would silently come to nothing when
    // the parent is missing.
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The session workspace (and with it the application preferences) is made
// by each test, after it has prepared the files.
class ExternalPrefsFileTest : public HostFixture {
protected:
    bool MakeSessionWorkspace() const override { return false; }
    fs::path External() const { return fs::path(fOptions.fRecoveryFolder) / "tarnwick" / "Tagwise"; }
    // A failed ASSERT_ leaves only this helper, so the calling test goes on with the failure
    // recorded.
    void StartSession() { ASSERT_EQ(host::Host::Get().CreateSessionWorkspace(), kSuccess); }
    InterfacePtr<ITWTGPrefs> App() { return InterfacePtr<ITWTGPrefs>(QueryAppPrefs()); }
    // Restarts the host with the plug-in loaded from a copy of its bundle
    // whose defaults file the test chose (none when empty); answers that file.
    fs::path ReloadWithDefaults(const Bytes* defaults) {
        std::string folder = MakeTempFolder("bundle");
        fs::path bundle = fs::path(folder) / "Tagwise.framework";
        // The test works on its own copy, because the defaults file is about to be overwritten or
        // removed and the built bundle must stay as it is for other tests.
        fs::copy(fs::path(PlugInFolder()) / "Tagwise.framework", bundle, fs::copy_options::recursive);
        fs::path prf = bundle / "Versions/A/Tagwise.prf";
        // Only a null pointer removes the file; a pointer to empty Bytes would write a file of
        // length zero.
        if (defaults)
            WriteFile(prf, *defaults);
        else
            fs::remove(prf);
        host::Host::Get().Shutdown();
        // ASSERT_ macros need a function that returns void. This one returns a path, so it uses
        // EXPECT_ and carries on after a failure.
        EXPECT_EQ(host::Host::Get().Start(fOptions), kSuccess);
        InstallTestFactories();
        std::string msg;
        EXPECT_TRUE(host::Host::Get().LoadPlugIn(bundle.string(), &msg)) << msg;
        return prf;
    }
};

class NoPlugInListTest : public ExternalPrefsFileTest {
protected:
    void Configure(host::HostOptions&) override { host::SetPlugInListInstalled(false); }
};
}  // namespace

TEST_F(ExternalPrefsFileTest, FirstStartReadsTheDefaultsFileAndCreatesTheExternalFile) {
    PrefsValues shipped = DistinctValues();
    Bytes defaults = PrefsRecord(shipped, 30);
    ReloadWithDefaults(&defaults);
    // Checked before the session starts, so that the file found further down must have been
    // created by the start, along with its folder.
    ASSERT_FALSE(fs::exists(External().parent_path())) << "the folder is made when missing";
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    EXPECT_EQ(Comparable(ReadBack(app)), Comparable(shipped));
    ASSERT_TRUE(fs::exists(External()));
    EXPECT_EQ(ReadBytes(External()), StreamOut(app, kTWTGPrefsPrstImpl));
}

TEST_F(ExternalPrefsFileTest, ADamagedDefaultsFileGivesWhatItHoldsAndStaysAsItIs) {
    PrefsValues shipped = DistinctValues();
    Bytes defaults = PrefsRecord(shipped, 30);
    // The report column count claims more than the file holds.
    size_t at = GroupOffset(shipped, 22);
    // The four bytes become 7F FF FF FF, which read high byte first is 2147483647, the largest
    // positive 32-bit count.
    for (int i = 0; i < 4; ++i) defaults[at + static_cast<size_t>(i)] = i == 0 ? 0x7F : 0xFF;
    fs::path prf = ReloadWithDefaults(&defaults);
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    EXPECT_EQ(app->GetMaxChars(), 40) << "before the damage";
    EXPECT_TRUE(app->GetShowComment()) << "after it: the default";
    // The impossible count leaves an empty list, not a partly filled one.
    EXPECT_TRUE(app->getRapportStrings().empty());
    EXPECT_EQ(app->getLabelStrings().size(), 9u);
    ASSERT_TRUE(fs::exists(External()));
    EXPECT_EQ(ReadBytes(External()), StreamOut(app, kTWTGPrefsPrstImpl));
    // The expected bytes still contain the damaged count, so a defaults file repaired in place
    // would fail here.
    EXPECT_EQ(ReadBytes(prf), defaults);
}

TEST_F(ExternalPrefsFileTest, AnExistingFileIsReadAndTheDefaultsFileIgnored) {
    PrefsValues mine = DistinctValues();
    Bytes record = PrefsRecord(mine, 30);
    WriteFile(External(), record);
    StartSession();
    EXPECT_EQ(Comparable(ReadBack(App())), Comparable(mine));
    // Comparing with the original record, not with StreamOut, also catches a rewrite that keeps
    // the values but changes the bytes.
    EXPECT_EQ(ReadBytes(External()), record) << "an existing file is not rewritten by reading it";
}

TEST_F(ExternalPrefsFileTest, ADamagedFileIsReadAsFarAsItGoesAndKeptOnDisk) {
    PrefsValues mine = DistinctValues();
    Bytes full = PrefsRecord(mine, 30);
    // The file ends five bytes after group 10 begins: the earlier groups are whole and the later
    // ones have no bytes at all.
    Bytes damaged(full.begin(), full.begin() + static_cast<long>(GroupOffset(mine, 10) + 5));
    WriteFile(External(), damaged);
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    EXPECT_EQ(app->GetMaxChars(), 40) << "before the damage";
    EXPECT_TRUE(app->GetUseMaxLabelWidth());
    EXPECT_EQ(app->GetSubStringMaxLength(), 10) << "after it: the default";
    EXPECT_EQ(app->GetFontFamilyName().GetUTF8String(), "Times");
    EXPECT_EQ(app->getLabelStrings().size(), 9u);
    // A damaged external file is not replaced by a repaired one on reading. In the damaged
    // defaults case a new external file is created, because none was there.
    EXPECT_EQ(ReadBytes(External()), damaged);
}

TEST_F(ExternalPrefsFileTest, NeitherFileKeepsTheDefaultsUntilASettingChanges) {
    ReloadWithDefaults(nullptr);
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    // The expected values are the plain defaults, except that the label strings hold the full set
    // of line keys.
    EXPECT_EQ(Comparable(ReadBack(app)), Comparable([] {
                  PrefsValues v;
                  v.labelStrings = AllLineKeys();
                  return v;
              }()));
    EXPECT_EQ(app->GetDataVersion(), -2);
    EXPECT_FALSE(fs::exists(External()));
    // The setter itself writes the file; no save call or shutdown is needed.
    app->SetMaxChars(12);
    EXPECT_TRUE(fs::exists(External()));
    EXPECT_EQ(ReadBytes(External()), StreamOut(app, kTWTGPrefsPrstImpl));
}

TEST_F(ExternalPrefsFileTest, NeitherFileTakesTheSessionDataStreamedLater) {
    // Saved session data from an earlier run.
    std::string saved = fTemp + "/session";
    ReloadWithDefaults(nullptr);
    StartSession();
    // This change also creates the external file, which has to be removed below or the second
    // start would read 99 from it.
    App()->SetMaxChars(99);
    ASSERT_EQ(host::Host::Get().WriteSessionData(saved), kSuccess);
    fs::remove(External());

    // The second restart drops the 99 held in memory. Only the session file in fTemp still carries
    // it.
    ReloadWithDefaults(nullptr);
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    // Shows that the default is back, so the 99 seen after ReadSessionData can only come from the
    // session data.
    ASSERT_EQ(app->GetMaxChars(), 250);
    std::string error;
    ASSERT_EQ(host::Host::Get().ReadSessionData(saved, &error), kSuccess) << error;
    EXPECT_EQ(app->GetMaxChars(), 99);
    EXPECT_TRUE(fs::exists(External())) << "the steps after the read create the external file";
}

TEST_F(ExternalPrefsFileTest, SessionDataStreamedLaterIsIgnoredOnceTheFileWasRead) {
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    ASSERT_EQ(app->GetMaxChars(), 250);
    // Session data whose preferences say otherwise.
    std::string saved = fTemp + "/session";
    app->SetMaxChars(99);
    ASSERT_EQ(host::Host::Get().WriteSessionData(saved), kSuccess);
    // The live value has to differ from the saved 99, otherwise the last check could not tell
    // ignored data from data that was taken.
    app->SetMaxChars(250);
    std::string error;
    ASSERT_EQ(host::Host::Get().ReadSessionData(saved, &error), kSuccess) << error;
    EXPECT_EQ(app->GetMaxChars(), 250);
}

TEST_F(ExternalPrefsFileTest, NoRecoveryFolderTouchesNoFile) {
    fs::remove_all(fOptions.fRecoveryFolder);
    // With a regular file at this path no folder can be made below it, so the external file has no
    // place to go.
    WriteFile(fOptions.fRecoveryFolder, Bytes{1, 2, 3});  // a file where the folder should be
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    EXPECT_EQ(app->GetDataVersion(), -2) << "nothing read, not even the defaults file";
    // Setting a value still works in memory when there is nowhere to write it.
    app->SetMaxChars(5);
    EXPECT_EQ(app->GetMaxChars(), 5);
    EXPECT_EQ(ReadBytes(fOptions.fRecoveryFolder), (Bytes{1, 2, 3}));
}

TEST_F(ExternalPrefsFileTest, AFailedWriteIsTracedAndToldInOneAlertNamingTheFileAndKeepsTheValue) {
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    fs::remove(External());
    // A write to this path must fail while a folder has the name.
    fs::create_directories(External());  // a folder in the file's place
    ::setenv("TWTG_TRACE_LEVEL", "30", 1);
    // Both recorders are emptied after the session start, so the counts below cover the failing
    // setter alone.
    host::TWAdminRecorder::Clear();
    host::AlertRecorder::Clear();
    app->SetMaxChars(7);
    ::unsetenv("TWTG_TRACE_LEVEL");
    EXPECT_EQ(app->GetMaxChars(), 7);
    ASSERT_EQ(host::TWAdminRecorder::Entries().size(), 1u);
    EXPECT_EQ(host::TWAdminRecorder::Entries()[0].fLevel, 30);
    ASSERT_EQ(host::AlertRecorder::Alerts().size(), 1u);
    EXPECT_EQ(host::AlertRecorder::Alerts()[0].fMessage,
              "The Tagwise preferences could not be saved to the file " + External().string());
    // Each change writes again: the user is not told twice of the same failure...
    app->SetMaxChars(8);
    EXPECT_EQ(host::AlertRecorder::Alerts().size(), 1u);
    // ...but again once a write has succeeded in between.
    fs::remove(External());
    // The empty folder is gone, so this write succeeds. That adds no alert, but it lets the next
    // failure be told again.
    app->SetMaxChars(9);
    EXPECT_EQ(host::AlertRecorder::Alerts().size(), 1u);
    EXPECT_EQ(ReadBytes(External()), StreamOut(app, kTWTGPrefsPrstImpl));
    fs::remove(External());
    fs::create_directories(External());
    app->SetMaxChars(10);
    EXPECT_EQ(host::AlertRecorder::Alerts().size(), 2u);
    EXPECT_FALSE(host::TakeLostWrites().empty()) << "the host program hears of it too";
}

// A write cut short by the file system (a full disk; here a file size
// limit, in a child process) keeps the old file whole and leaves no
// temporary file beside it.
TEST_F(ExternalPrefsFileTest, AWriteCutShortKeepsTheOldFileWhole) {
    StartSession();
    InterfacePtr<ITWTGPrefs> app(App());
    app->SetMaxChars(5);
    Bytes before = ReadBytes(External());
    ASSERT_FALSE(before.empty());
    // The child inherits the recorder's content, and its exit code depends on exactly one alert
    // being there.
    host::AlertRecorder::Clear();
    // A file size limit holds for the whole process, so it is set in a child and the test runner
    // keeps its own.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ ends the process. When it is ignored, the write fails with
        // an error that the code under test can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {};
        // Half the old size lets the write begin but not finish: a file of 200 bytes would be cut
        // at 100.
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(before.size() / 2);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child leaves through _exit, which skips the fixture's teardown and the exit
        // handlers; its status carries the result to the parent.
        app->SetMaxChars(6);
        ::_exit(host::AlertRecorder::Alerts().size() == 1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child showed the alert";
    EXPECT_EQ(ReadBytes(External()), before);
    // Any second name in the folder would be a temporary file left by the child.
    for (const auto& e : fs::directory_iterator(External().parent_path()))
        EXPECT_EQ(e.path().filename(), "Tagwise") << "left beside it: " << e.path();
}

TEST_F(ExternalPrefsFileTest, DocumentPreferencesNeverUseTheFile) {
    StartSession();
    // The session start may have made the file. Once removed, it would reappear if the document's
    // setter or its stream read wrote it.
    fs::remove(External());
    InterfacePtr<ITWTGPrefs> doc(TWTGUtils::QueryPrefs(NewDocument()));
    doc->SetMaxChars(3);
    StreamIn(doc, kTWTGPrefsPrstImpl, PrefsRecord(DistinctValues(), 30));
    EXPECT_FALSE(fs::exists(External()));
}

TEST_F(NoPlugInListTest, WithoutThePlugInListNothingIsRead) {
    StartSession();
    // The same -2 is seen in the other tests where no preferences record was read.
    EXPECT_EQ(App()->GetDataVersion(), -2);
    EXPECT_FALSE(fs::exists(External()));
}
