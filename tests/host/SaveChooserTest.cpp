// The headless save dialog: the proposed name, the filters, and the answer
// the driver registered beforehand (a file, or cancelled).
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "base/StringTables.h"
#include "ui/SDKFileSaveChooser.h"
#include "ui/SaveChooserDriver.h"

namespace {
// Runs the save dialog without a screen. Answers are queued with SaveChooserDriver, ShowDialog
// takes the next one, and the outcome is read from the chooser and from the driver's list of shown
// dialogs. An answer must therefore be queued before the dialog it is meant for, and the tests
// count on that list being empty when they start.
class SaveChooser : public twtest::HostFixture {};

using host::SaveChooserDriver;

TEST_F(SaveChooser, AnswersInOrderOfRegistrationAndCancelsWhenNobodyAnswers) {
    SaveChooserDriver::ChooseNext(IDFile("/tmp/out/First.txt"));
    SaveChooserDriver::CancelNext();
    SaveChooserDriver::ChooseNext(IDFile("/tmp/out/Third.txt"));
    // An empty path means no file was chosen. The second dialog meets the queued cancellation; the
    // fourth finds the queue used up and counts as cancelled too.
    const char* expected[] = {"/tmp/out/First.txt", "", "/tmp/out/Third.txt", ""};
    for (const char* path : expected) {
        SDKFileSaveChooser chooser;
        chooser.SetFilename(PMString("Catalogue.txt", PMString::kNoTranslate));
        chooser.ShowDialog();
        EXPECT_EQ(chooser.IsChosen() != kFalse, *path != 0) << path;
        EXPECT_EQ(chooser.GetIDFile().GetPath(), path);
        EXPECT_EQ(chooser.GetPath().GetUTF8String(), path);
    }
    // The dialog that nobody answered is recorded as well, which makes four.
    ASSERT_EQ(SaveChooserDriver::Shown().size(), 4u);
    EXPECT_TRUE(SaveChooserDriver::Shown()[0].fChosen);
    EXPECT_FALSE(SaveChooserDriver::Shown()[1].fChosen);
    EXPECT_EQ(SaveChooserDriver::Shown()[2].fPath, "/tmp/out/Third.txt");
}

TEST_F(SaveChooser, RecordsTheProposedNameAndFilters) {
    SDKFileSaveChooser chooser;
    chooser.SetTitle(PMString("Save report", PMString::kNoTranslate));
    // The name has two dots and must be proposed whole, not cut at the first one.
    chooser.SetFilename(PMString("Spring.issue.txt", PMString::kNoTranslate));
    chooser.AddFilter(0x54455854, 0x54455854, PMString("txt", PMString::kNoTranslate),
                      PMString("Text file(txt)", PMString::kNoTranslate));
    chooser.ShowDialog();
    ASSERT_EQ(SaveChooserDriver::Shown().size(), 1u);
    const host::SaveChooserRecord& r = SaveChooserDriver::Shown()[0];
    EXPECT_EQ(r.fTitle, "Save report");
    EXPECT_EQ(r.fProposedName, "Spring.issue.txt");
    ASSERT_EQ(r.fFilters.size(), 1u);
    EXPECT_EQ(r.fFilters[0].fType, 0x54455854u);
    EXPECT_EQ(r.fFilters[0].fCreator, 0x54455854u);
    EXPECT_EQ(r.fFilters[0].fExtension.GetUTF8String(), "txt");
    EXPECT_EQ(r.fFilters[0].fDescription.GetUTF8String(), "Text file(txt)");
}

TEST_F(SaveChooser, AnEmptyNameProposesTheTranslatedUntitled) {
    // Without this entry, a proposed "Untitled" could be just the untranslated key.
    ASSERT_NE(host::StringTables::Get().Find(u"Untitled"), nullptr) << "the host's own string";
    {
        // No name is set here, while the second chooser is given an empty one; both must lead to
        // the same proposal.
        SDKFileSaveChooser chooser;
        chooser.ShowDialog();
    }
    // Adding a key that exists replaces its text, and the next dialog must pick up the new one.
    host::StringTables::Get().Add(u"Untitled", u"Sans titre");
    {
        SDKFileSaveChooser chooser;
        chooser.SetFilename(PMString());
        chooser.ShowDialog();
    }
    ASSERT_EQ(SaveChooserDriver::Shown().size(), 2u);
    EXPECT_EQ(SaveChooserDriver::Shown()[0].fProposedName, "Untitled");
    EXPECT_EQ(SaveChooserDriver::Shown()[1].fProposedName, "Sans titre");
}
}  // namespace
