// The report command as the user meets it: the name the save dialog proposes,
// cancelling, the bytes of the file written, the table Python's csv module
// reads back from it, and a file that cannot be written.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RapportFixture.h"
#include "ui/CAlert.h"
#include "ui/AlertRecorder.h"
#include "ui/SDKFileSaveChooser.h"
#include "ui/SaveChooserDriver.h"
#include "ui/driver/UIDriver.h"
#include "ui/FrontDocument.h"

using namespace twtest;
namespace fs = std::filesystem;

namespace {
// The order is that of the report's table, and the tests pick keys by index: 2 is the file name, 6
// the size and 11 the comment.
const char* const kAllKeys[] = {
    "0x5E2A0kTWTGRapportPageStringKey",       "0x5E2A0kTWTGRapportMasterStringKey",
    "0x5E2A0kTWTGRapportFileNameStringKey",   "0x5E2A0kTWTGRapportFilePathStringKey",
    "0x5E2A0kTWTGRapportLinkStatusStringKey", "0x5E2A0kTWTGRapportLastModStringKey",
    "0x5E2A0kTWTGRapportSizeStringKey",       "0x5E2A0kTWTGRapportScaleStringKey",
    "0x5E2A0kTWTGRapportActualPPIStringKey",  "0x5E2A0kTWTGRapportEffectivePPIStringKey",
    "0x5E2A0kTWTGRapportSubStringStringKey",  "0x5E2A0kTWTGRapportCommentStringKey",
};

std::string FileBytes(const std::string& path) {
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
    // string, just as an empty file does, so a test that cares has to check that the file exists.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A field as a CSV reader gives it back: an enclosed field loses its outer
// quotes and its doubled quotes become one.
std::string Unquoted(const std::string& field) {
    // The length check keeps a field of one lone quote from counting as enclosed, since its first
    // and last character are the same.
    if (field.size() < 2 || field.front() != '"' || field.back() != '"') return field;
    std::string out;
    for (size_t i = 1; i + 1 < field.size(); ++i) {
        out += field[i];
        // Skips the second quote of a doubled pair. The field "a""b" gives a, then one quote, then
        // b.
        if (field[i] == '"') ++i;
    }
    return out;
}

class RapportFile : public RapportFixture {
protected:
    void SetUp() override {
        RapportFixture::SetUp();
        fOut = fTemp + "/out";
        fs::create_directories(fOut);
    }
    // The user confirms the report columns dialog as it stands.
    static void ConfirmColumns() { host::ui::AnswerNextDialog(host::ui::DialogEnd::kOK); }
    // Runs the report command with the save dialog answered by the file.
    void WriteReportTo(const std::string& path) {
        // Both answers are set up before the command starts, because the dialogs open and close
        // inside generateRapport().
        ConfirmColumns();
        host::SaveChooserDriver::ChooseNext(IDFile(path));
        TWTGUtils::generateRapport();
    }
    std::string Proposed() {
        ConfirmColumns();
        host::SaveChooserDriver::CancelNext();
        TWTGUtils::generateRapport();
        // The driver keeps the dialogs it has shown, so the last entry belongs to this call. The
        // save dialog was cancelled, so asking for the name writes no file.
        const auto& shown = host::SaveChooserDriver::Shown();
        return shown.empty() ? std::string("(no dialog)") : shown.back().fProposedName;
    }
    std::string fOut;
};

TEST_F(RapportFile, ProposesTheDocumentNameWithTxt) {
    // Only the last extension gives way to .txt, so Spring.issue.indd keeps its inner dot. A name
    // that is nothing but an extension is kept whole and becomes .indd.txt.
    const std::pair<const char*, const char*> cases[] = {
        {"Catalogue.indd", "Catalogue.txt"},
        {"Spring.issue.indd", "Spring.issue.txt"},
        {"Plain", "Plain.txt"},
        {".indd", ".indd.txt"},
        {"Überblick 東京.indd", "Überblick 東京.txt"},
    };
    for (const auto& c : cases) {
        fDoc->SetName(PMString(c.first, PMString::kNoTranslate));
        EXPECT_EQ(Proposed(), c.second);
    }
    host::SetFrontDocument(nullptr);
    // Without a front document the proposed name has no extension; the filter checked below
    // carries it.
    EXPECT_EQ(Proposed(), "Untitled");
    const auto& r = host::SaveChooserDriver::Shown().back();
    ASSERT_EQ(r.fFilters.size(), 1u);
    EXPECT_EQ(r.fFilters[0].fType, 0x54455854u) << "'TEXT'";
    EXPECT_EQ(r.fFilters[0].fCreator, 0x54455854u);
    EXPECT_EQ(r.fFilters[0].fExtension.GetUTF8String(), "txt");
    EXPECT_EQ(r.fFilters[0].fDescription.GetUTF8String(), "Text file(txt)");
}

TEST_F(RapportFile, WritesEveryByteOfTheEncodedText) {
    SetFacts("IMG_0001.png", kFalse, PMString(u"Größe «36» 東京 — ñ"));
    const std::string path = fOut + "/Spring.issue.txt";
    WriteReportTo(path);
    std::string expected = TWTGUtils::collectDataFromLabels().GetUTF8String();
    // Proves that the text has more bytes than characters. A writer that took the character count
    // for the length would cut the end off, and plain ASCII text would not show it.
    ASSERT_GT(expected.size(), static_cast<size_t>(TWTGUtils::collectDataFromLabels().CharCount()))
        << "the fixture's text holds characters of several bytes";
    EXPECT_EQ(FileBytes(path), expected) << "no byte-order mark, no terminating zero, nothing cut";
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
}

TEST_F(RapportFile, PythonCsvReadsEveryReportBackIntoTheSameTable) {
    SetFacts("IMG_0001.png", kFalse, PMString(u"line one\r\nline two\tand \"three\""));
    // A field that opens with a quote is the hard case: written without being enclosed, it would
    // make the csv reader take the separators and lines after it as part of the field.
    SetFacts("group-a.png", kFalse, PMString(u"\"starts with a quote"));
    std::vector<std::string> all(std::begin(kAllKeys), std::end(kAllKeys));
    std::vector<std::string> reversed(all.rbegin(), all.rend());
    struct Selection {
        std::vector<std::string> keys;
        bool useFlags;
    };
    // The last row asks for columns out of table order and names the comment twice, so neither
    // order nor repetition may upset the reading back.
    const Selection selections[] = {
        {{}, true},    // the use flags, all on
        {{}, false},   // nothing chosen
        {all, false},  // the full list in table order
        {reversed, false},
        {{kAllKeys[11], kAllKeys[2], kAllKeys[11], kAllKeys[6]}, false},
    };
    int n = 0;
    for (const Selection& s : selections) {
        SetColumns(s.keys, s.useFlags);
        const std::string path = fOut + "/report" + std::to_string(n++) + ".txt";
        WriteReportTo(path);
        std::string error;
        Table read = ReadWithPythonCsv(path, &error);
        ASSERT_TRUE(error.empty()) << error;
        Table expected = SplitReport(TWTGUtils::collectDataFromLabels().GetUTF8String());
        // SplitReport() leaves the enclosing quotes on and the csv module takes them off, so the
        // expected fields are unquoted before the two tables are compared.
        for (auto& row : expected)
            for (auto& field : row) field = Unquoted(field);
        SCOPED_TRACE(path);
        EXPECT_EQ(read, expected);
        for (const auto& row : read) EXPECT_EQ(row.size(), read.empty() ? 0 : read[0].size());
    }
    // What the user reads in the all-flags report.
    Table read;
    {
        std::string error;
        read = ReadWithPythonCsv(fOut + "/report0.txt", &error);
    }
    // Must hold before the rows below are indexed. In the comment, the carriage return, the line
    // feed and the tab have each become one space, which is why two spaces follow "line one".
    ASSERT_EQ(read.size(), 12u);
    EXPECT_EQ(read[2][2], "IMG_0001.png");
    EXPECT_EQ(read[2][15], "line one  line two and \"three\"");
    EXPECT_EQ(read[3][15], "\"starts with a quote");
    EXPECT_EQ(read[4][2], "Überblick 東京 «été».png");
    EXPECT_EQ(read[6][2], "5\" print proof.png");
    EXPECT_EQ(read[7][3], fLongFolder);
}

TEST_F(RapportFile, CancellingEitherDialogWritesNothing) {
    TWTGUtils::generateRapport(kFalse);
    EXPECT_TRUE(host::SaveChooserDriver::Shown().empty()) << "no save dialog after the columns were cancelled";
    ConfirmColumns();
    host::SaveChooserDriver::CancelNext();
    TWTGUtils::generateRapport();
    // One dialog for the two calls together: the first call ended at the columns and the second
    // got as far as the save dialog.
    EXPECT_EQ(host::SaveChooserDriver::Shown().size(), 1u);
    EXPECT_TRUE(fs::is_empty(fOut));
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
}

TEST_F(RapportFile, WithoutADocumentAnEmptyFile) {
    host::SetFrontDocument(nullptr);
    WriteReportTo(fOut + "/Untitled.txt");
    // Checked apart from the size, as the command still writes a file here, with no bytes in it.
    ASSERT_TRUE(fs::exists(fOut + "/Untitled.txt"));
    EXPECT_EQ(fs::file_size(fOut + "/Untitled.txt"), 0u);
}

TEST_F(RapportFile, AFileThatCannotBeWrittenIsNamedInAnAlertAndNothingIsLost) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the first report is tried.
    std::ofstream(fOut + "/a file") << "not a folder";
    fs::create_directories(fOut + "/a folder");
    std::ofstream(fOut + "/a folder/kept.txt") << "kept";
    const std::string cases[] = {
        fOut + "/no such folder/report.txt",  // the folder does not exist
        fOut + "/a file/report.txt",          // the "folder" is a file
        fOut + "/a folder",                   // the file is a folder
        "/proc/report.txt",                   // a folder no file can be made in
    };
    for (const std::string& path : cases) {
        // Cleared on each pass, so the single alert expected below is the one for this path.
        host::AlertRecorder::Clear();
        WriteReportTo(path);
        ASSERT_EQ(host::AlertRecorder::Alerts().size(), 1u) << path;
        const host::AlertRecord& a = host::AlertRecorder::Alerts()[0];
        EXPECT_EQ(a.fMessage, "The report could not be written to the file " + path);
        EXPECT_EQ(a.fButton1, "OK");
        // The third path is a folder that exists and must stay one, so existence alone is no
        // failure; a regular file at the path is.
        EXPECT_FALSE(fs::exists(path) && fs::is_regular_file(path)) << path;
    }
    EXPECT_EQ(FileBytes(fOut + "/a file"), "not a folder");
    EXPECT_EQ(FileBytes(fOut + "/a folder/kept.txt"), "kept");
    std::vector<std::string> left;
    for (const auto& e : fs::recursive_directory_iterator(fOut)) left.push_back(e.path().string());
    // The three are "a file", "a folder" and "a folder/kept.txt", just what was set up above.
    EXPECT_EQ(left.size(), 3u) << "no temporary files left behind";

    // The next report goes through as before.
    host::AlertRecorder::Clear();
    WriteReportTo(fOut + "/report.txt");
    EXPECT_TRUE(host::AlertRecorder::Alerts().empty());
    EXPECT_EQ(FileBytes(fOut + "/report.txt"), TWTGUtils::collectDataFromLabels().GetUTF8String());
}
}  // namespace
