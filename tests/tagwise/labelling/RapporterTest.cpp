// The report text of a document: the header of the chosen columns, one row per
// linked graphic (master graphics once per page based on the master, grouped
// and inline graphics, hidden layers too), and fields that keep the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "RapportFixture.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/IGeometry.h"
#include "layout/ITransform.h"
#include "links/IDataLinkReference.h"
#include "object/ObjectModel.h"
#include "units/IUnitPrefs.h"
#include "units/PreferenceUtils.h"
#include "labelling/TWTGRapportColumns.h"
#include "labelling/TWTGRapporter.h"
#include "labelling/TWTGTagwise.h"
#include "base/GlobalTime.h"
#include "base/HostClock.h"
#include "text/ITextAccess.h"
#include "text/ITextModel.h"
#include "text/WideString.h"

using namespace twtest;

namespace {
// A placed graphic that carries a link but no image attributes.
constexpr ClassID kBareGraphicBoss = 0x7E201;
// Only the link reference is added here. Geometry, transform and hierarchy, which
// AGraphicWithoutImageAttributesHasNoResolution queries on such an object, have to come from
// kPageItemBoss.
host::ClassDeclarer gBareGraphic([] {
    host::ObjectModel::Get().DeclareClass(kBareGraphicBoss, kPageItemBoss,
                                          {{IID_IDATALINKREFERENCE, kDataLinkReferenceImpl}});
});

// A tab follows each column name, the last one too, so a split line ends in an empty cell. That is
// why the expected rows carry one more "" than there are names: 16 names here, 17 cells in a row.
// Size, scale and both resolutions take two cells each, x before y.
const char* const kAllColumnsHeader =
    "Page\tmaster\tFile name\tFile path\tLink status\tLast modified\tSize x\tSize y\tScale x\tScale y\t"
    "Actual ppi x\tActual ppi y\tEffective ppi x\tEffective ppi y\tSubstring\tComment\t\n";

class Rapporter : public RapportFixture {
protected:
    // Makes a new rapporter for each call, so a test can change columns, facts or the document
    // between two reports without state kept from the earlier one.
    std::string Report() {
        TWTGRapporter r(fDoc);
        return r.collectDataForReport().GetUTF8String();
    }
    // The row of the fixture's image with the base name, for all columns.
    Table AllColumnsRows() {
        const std::string img = ImageFolder();
        const std::string placed = "2004-02-03 06:49:05";
        // Rows run page by page, and the master's graphic comes before the page's own. Substring
        // holds the first ten characters of the name, counted as characters and not as bytes:
        // "Überblick " is nine letters and the blank. It is cut before quoting: the ten characters
        // 5" print p become "5"" print p" in the report. With the header at index 0 and the logo
        // at 1, IMG_0001.png is rows[2] in the tests below.
        return {
            {"1", "A-Master", "logo.png", img, "OK", placed, "100 pt", "50 pt", "100%", "100%", "144", "144", "144",
             "144", "logo.png", "", ""},
            {"1", "", "IMG_0001.png", img, "OK", placed, "144 pt", "96 pt", "100%", "100%", "300", "300", "300", "300",
             "IMG_0001.p", "", ""},
            {"1", "", "group-a.png", img, "OK", placed, "100 pt", "100 pt", "100%", "100%", "72", "72", "72", "72",
             "group-a.pn", "", ""},
            {"1", "", "Überblick 東京 «été».png", img, "OK", placed, "72 pt", "96 pt", "100%", "100%", "150", "75",
             "150", "75", "Überblick ", "", ""},
            {"2", "A-Master", "logo.png", img, "OK", placed, "100 pt", "50 pt", "100%", "100%", "144", "144", "144",
             "144", "logo.png", "", ""},
            // A missing file: its full name, its file's time (none), and the tab in its name a blank.
            {"2", "", "\"5\"\" print proof.png\"", "\"" + img + "/5\"\" print proof.png\"", "MISSING: ",
             "1970-01-01 00:00:00", "100 pt", "100 pt", "100%", "100%", "72", "72", "72", "72", "\"5\"\" print p\"", "",
             ""},
            // Anchored inline in the caption, in a folder with a very long path.
            {"2", "", "inline.png", fLongFolder, "OK", placed, "40 pt", "20 pt", "100%", "100%", "144", "144", "144",
             "144", "inline.png", "", ""},
            // On the hidden layer.
            {"2", "", "hidden.png", img, "OK", placed, "100 pt", "100 pt", "100%", "100%", "72", "72", "72", "72",
             "hidden.png", "", ""},
            {"3", "A-Master", "logo.png", img, "OK", placed, "100 pt", "50 pt", "100%", "100%", "144", "144", "144",
             "144", "logo.png", "", ""},
            {"3", "", "modified.png", img, "MODIFIED: ", "2009-12-31 23:59:59", "100 pt", "100 pt", "100%", "100%",
             "72", "72", "72", "72", "modified.p", "", ""},
            // Without resolution tags.
            {"3", "", "scan-no-ppi.png", img, "OK", placed, "100 pt", "50 pt", "100%", "100%", "", "", "", "",
             "scan-no-pp", "", ""},
            // Page 4: no master, an empty frame and a hidden label: no rows.
        };
    }
};

// Checks the raw text as well as the split table, because the comparison of the rows does not show
// the empty lines between them.
TEST_F(Rapporter, AllColumnsReportEveryLinkedGraphicOfEveryPage) {
    std::string text = Report();
    ASSERT_EQ(text.substr(0, text.find('\n') + 1), kAllColumnsHeader);
    Table rows = SplitReport(text);
    ASSERT_FALSE(rows.empty());
    rows.erase(rows.begin());
    EXPECT_EQ(rows, AllColumnsRows());
    // Every row is followed by an empty line.
    size_t rowLines = 0, pos = text.find('\n') + 1;
    // Walks the text one row at a time. Each row must end in two line ends, and pos steps over
    // both. The assertion on end also guards the step: npos + 2 would wrap round to 1 and start
    // the walk again near the beginning.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(text.compare(end, 2, "\n\n"), 0) << "row " << rowLines << " without its empty line";
        pos = end + 2;
        ++rowLines;
    }
    // Ties the two views together: as many row lines in the raw text as rows in the split table,
    // so none was lost or added by splitting.
    EXPECT_EQ(rowLines, rows.size());
}

// A list of keys sets which columns appear and in what order. One key can give two cells, as Size
// gives "Size x" and "Size y".
TEST_F(Rapporter, ColumnChoiceAndOrder) {
    struct Case {
        std::vector<std::string> keys;
        bool useFlags;
        // Written without the line end, since the comparison below stops before the first '\n',
        // but with the tab after the last name.
        std::string header;
        std::vector<std::string> imgRow;  // the row of IMG_0001.png
    };
    const std::string img = ImageFolder();
    const Case cases[] = {
        {{"0x5E2A0kTWTGRapportCommentStringKey", "0x5E2A0kTWTGRapportPageStringKey"}, true, "Comment\tPage\t",
         {"", "1", ""}},
        // Unknown keys add nothing; a key listed twice gives its column twice.
        {{"0x5E2A0kTWTGRapportSizeStringKey", "0x5E2A0kTWTGNoSuchColumn", "0x5E2A0kTWTGRapportFileNameStringKey",
          "0x5E2A0kTWTGRapportFileNameStringKey"},
         true,
         "Size x\tSize y\tFile name\tFile name\t",
         {"144 pt", "96 pt", "IMG_0001.png", "IMG_0001.png", ""}},
        {{"0x5E2A0kTWTGRapportEffectivePPIStringKey", "0x5E2A0kTWTGRapportLinkStatusStringKey",
          "0x5E2A0kTWTGRapportFilePathStringKey", "0x5E2A0kTWTGRapportMasterStringKey",
          "0x5E2A0kTWTGRapportSubStringStringKey", "0x5E2A0kTWTGRapportLastModStringKey",
          "0x5E2A0kTWTGRapportScaleStringKey", "0x5E2A0kTWTGRapportActualPPIStringKey"},
         false,
         "Effective ppi x\tEffective ppi y\tLink status\tFile path\tmaster\tSubstring\tLast modified\tScale x\tScale "
         "y\tActual ppi x\tActual ppi y\t",
         {"300", "300", "OK", img, "", "IMG_0001.p", "2004-02-03 06:49:05", "100%", "100%", "300", "300", ""}},
        // The key list decides even when every use flag is off.
        {{"0x5E2A0kTWTGRapportPageStringKey"}, false, "Page\t", {"1", ""}},
    };
    for (const Case& c : cases) {
        SetColumns(c.keys, c.useFlags);
        std::string text = Report();
        SCOPED_TRACE(c.header);
        ASSERT_EQ(text.substr(0, text.find('\n')), c.header);
        Table rows = SplitReport(text);
        // The choice of columns must not change which graphics are reported: the same rows as for
        // all columns, plus the header.
        ASSERT_EQ(rows.size(), AllColumnsRows().size() + 1);
        for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << "every row as wide as the header";
        // Index 2 is IMG_0001.png, after the header and the logo of page 1. Its values differ
        // between most columns, so a swapped column shows.
        EXPECT_EQ(rows[2], c.imgRow);
    }
}

// With an empty key list and the use flags off, the header shrinks to its line end and each row to
// its own line end plus the empty line after it. For the 11 rows of the fixture that makes 1 + 2 *
// 11 = 23 line ends.
TEST_F(Rapporter, NoColumnChosenGivesEmptyLines) {
    SetColumns({}, false);
    EXPECT_EQ(Report(), "\n" + std::string(2 * AllColumnsRows().size(), '\n'));
}

// When the key list is empty the use flags decide, and the columns come in the order of the full
// header. Eight of the twelve flags are switched off below, which leaves page, file name, link
// status and comment.
TEST_F(Rapporter, UseFlagsInTheirFixedOrder) {
    SetColumns({}, true);
    // The new values are written to the ITWTGPrefs on the command itself, and take effect when the
    // command is processed. They must therefore be set before ProcessCommand.
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(nullptr));
    InterfacePtr<ITWTGPrefs> rec(cmd, IID_ITWTGPREFS);
    rec->setUseRapportFilePath(kFalse);
    rec->setUseRapportLastModified(kFalse);
    rec->setUseRapportSize(kFalse);
    rec->setUseRapportScale(kFalse);
    rec->setUseRapportActualPPI(kFalse);
    rec->setUseRapportEffectivePPI(kFalse);
    rec->setUseRapportSubString(kFalse);
    rec->setUseRapportMasterPage(kFalse);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    Table rows = SplitReport(Report());
    ASSERT_GT(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Page", "File name", "Link status", "Comment", ""}));
    // The fourth cell is the empty comment, the fifth the one after the last tab.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1", "IMG_0001.png", "OK", "", ""}));
}

// A comment is free text and could break the table. Each tab or line break becomes one blank, with
// no merging: "\r\n" gives two blanks, and so do two tabs in a row. A quote is doubled and the
// whole field is then enclosed in quotes.
TEST_F(Rapporter, CommentsAndNamesKeepTheTable) {
    struct Case {
        std::u16string comment;
        std::string field;
    };
    const Case cases[] = {
        {u"a\rb\nc", "a b c"},
        {u"a\r\nb", "a  b"},
        {u"one\ttwo\t\tthree", "one two  three"},
        {u"Größe «36» 東京\u2028next", "Größe «36» 東京 next"},
        {u"5\" wide", "\"5\"\" wide\""},
        {u"\"quoted\"", "\"\"\"quoted\"\"\""},
    };
    // The comment stands between two other columns, so a tab or line break left in it would push
    // the page number out of its cell.
    SetColumns({"0x5E2A0kTWTGRapportFileNameStringKey", "0x5E2A0kTWTGRapportCommentStringKey",
                "0x5E2A0kTWTGRapportPageStringKey"});
    for (const Case& c : cases) {
        SetFacts("IMG_0001.png", kFalse, PMString(c.comment));
        Table rows = SplitReport(Report());
        SCOPED_TRACE(c.field);
        ASSERT_GT(rows.size(), 2u);
        EXPECT_EQ(rows[2], (std::vector<std::string>{"IMG_0001.png", c.field, "1", ""}));
        // Three columns and the cell after the last tab make four. A tab that got through would
        // make five, and a line break would split the row into shorter ones.
        for (const auto& row : rows) EXPECT_EQ(row.size(), 4u);
    }
}

// The same graphic is looked for before and after its facts change, so the missing row comes from
// the hidden label and not from the link or the page.
TEST_F(Rapporter, AHiddenLabelGivesNoRowUntilShownAgain) {
    SetColumns({"0x5E2A0kTWTGRapportFileNameStringKey"});
    // File name is the sole column, so row[0] is the name. The header's "File name" is in the list
    // too, which does no harm to the count or to the check of the last entry.
    auto names = [this] {
        std::vector<std::string> n;
        for (const auto& row : SplitReport(Report())) n.push_back(row[0]);
        return n;
    };
    auto hidden = names();
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), "IMG_0002.png"), 0);
    SetFacts("IMG_0002.png", kFalse, PMString("shown"));
    auto shown = names();
    EXPECT_EQ(shown.back(), "IMG_0002.png") << "the last graphic of page 4";
}

// The host's clock decides the local time of a date: the report's column
// and the label's line read the same, whatever the C library's zone is.
TEST_F(Rapporter, TheDateFollowsTheHostsClockAsTheLabelDoes) {
    // An offset of 5 h 30 min in seconds. The placed time, 06:49:05 in the other tests, becomes
    // 12:19:05 on the same day.
    host::SetClockTimeZoneOffset(5 * 3600 + 1800);
    const std::string expected = "2004-02-03 12:19:05";
    SetColumns({"0x5E2A0kTWTGRapportFileNameStringKey", "0x5E2A0kTWTGRapportLastModStringKey"});
    // Stays empty if the image has no row, and the comparison then fails instead of passing
    // unnoticed.
    std::string reported;
    for (const auto& row : SplitReport(Report()))
        if (row[0] == "IMG_0001.png") reported = row[1];
    EXPECT_EQ(reported, expected);

    // Switches off each label line but the date, so the label's story holds nothing else and can
    // be compared as a whole. This command is made for fDoc, as the label is made from the
    // document's settings.
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetPrefsCmd(fDoc));
    InterfacePtr<ITWTGPrefs> rec(cmd, IID_ITWTGPREFS);
    ASSERT_TRUE(rec);
    rec->SetShowFilename(kFalse);
    rec->SetShowLinkStatus(kFalse);
    rec->SetShowPath(kFalse);
    rec->SetShowLastMod(kTrue);
    rec->SetShowResolution(kFalse);
    rec->SetShowScale(kFalse);
    rec->SetShowSize(kFalse);
    rec->SetShowComment(kFalse);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
    {
        TWTGTagwise labeller(fDoc);
        ASSERT_EQ(labeller.AddLabels(1), 0);
    }
    // The way to the label's text goes from the image's frame to its facts, from there to the UID
    // of the label story, and then to the story's text. The facts are read after AddLabels, which
    // has to have made the label first.
    InterfacePtr<ITWTGLabelInfo> facts(fDB, FrameOf("IMG_0001.png"), UseDefaultIID());
    ASSERT_TRUE(facts);
    InterfacePtr<ITextAccess> story(fDB, facts->GetLabelStoryUID(), UseDefaultIID());
    InterfacePtr<ITextModel> model(story, UseDefaultIID());
    ASSERT_TRUE(story && model);
    WideString text;
    // The length less one leaves out the last character of the story, its closing paragraph end,
    // so the text equals the bare date.
    story->CopyText(0, model->TotalLength() - 1, &text);
    EXPECT_EQ(text.GetSystemString().GetUTF8String(), expected);
}

// Resolution needs image attributes, scale needs just the transform. This graphic therefore reads
// "N/A" four times but still has its 50%. An image that has attributes but no resolution tags, as
// scan-no-ppi.png, gives empty cells instead.
TEST_F(Rapporter, AGraphicWithoutImageAttributesHasNoResolution) {
    // Placed into the empty frame of page 4, beside the frame of IMG_0002.png.
    UID frame = FrameOf("IMG_0002.png");
    InterfacePtr<IHierarchy> neighbour(fDB, frame, UseDefaultIID());
    InterfacePtr<IHierarchy> spreadLayer(fDB, neighbour->GetParentUID(), UseDefaultIID());
    UID empty = kInvalidUID;
    // The empty frame is the sibling without children. The frame of IMG_0002.png holds its image
    // and is passed over, which the second assertion below confirms.
    for (int32 i = 0; i < spreadLayer->GetChildCount(); ++i) {
        InterfacePtr<IHierarchy> child(fDB, spreadLayer->GetChildUID(i), UseDefaultIID());
        if (child->GetChildCount() == 0) empty = spreadLayer->GetChildUID(i);
    }
    ASSERT_NE(empty, kInvalidUID);
    ASSERT_NE(empty, frame);
    UID graphic = fDB->NewUID(kBareGraphicBoss);
    InterfacePtr<IGeometry> geometry(fDB, graphic, UseDefaultIID());
    geometry->SetPathBoundingBox(PMRect(0, 0, 100, 100));
    InterfacePtr<ITransform> transform(fDB, graphic, UseDefaultIID());
    // Half size in both directions, which the report must show as "50%" twice.
    transform->SetInnerToParentMatrix(PMMatrix(0.5, 0, 0, 0.5, 0, 0));
    InterfacePtr<IHierarchy> h(fDB, graphic, UseDefaultIID());
    // The hierarchy is linked by hand in both directions: the graphic names its parent here, and
    // the frame takes the graphic as its child below. Both are needed for walks up and walks down
    // to agree.
    h->SetParentUID(empty);
    InterfacePtr<IHierarchy> holder(fDB, empty, UseDefaultIID());
    holder->AddChild(graphic);
    UID link = fDB->NewUID(kDataLinkBoss);
    InterfacePtr<IDataLink> dl(fDB, link, UseDefaultIID());
    // The link names a file that the fixture already places, with the usual time, so nothing about
    // the link itself is unusual.
    dl->SetFile(PMString((ImageFolder() + "/hidden.png").c_str()), kPlacedTime);
    InterfacePtr<IDataLinkReference> ref(fDB, graphic, UseDefaultIID());
    ref->SetUID(link);

    SetColumns({"0x5E2A0kTWTGRapportPageStringKey", "0x5E2A0kTWTGRapportActualPPIStringKey",
                "0x5E2A0kTWTGRapportEffectivePPIStringKey", "0x5E2A0kTWTGRapportScaleStringKey"});
    Table rows = SplitReport(Report());
    // It is the last row because page 4 comes last and IMG_0002.png, with its label hidden, gives
    // none.
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"4", "N/A", "N/A", "N/A", "N/A", "50%", "50%", ""}));
}

// Width and height follow their own ruler units, and effective resolution is the actual one
// divided by the scale of its direction: 300 / 0.004 = 75000 across and 300 / 0.24 = 1250 down.
// The height is 96 pt * 0.24 = 23.04 pt, at 72 pt to the inch 0.32 in.
TEST_F(Rapporter, SizesInTheRulerUnitsAndResolutionsInFull) {
    InterfacePtr<IUnitPrefs> units(QueryPreferences<IUnitPrefs>(fDoc));
    ASSERT_TRUE(units);
    units->SetHorizontalUnitIndex(3);  // millimetres
    units->SetVerticalUnitIndex(2);    // inches
    // 300 ppi shown at 0.4 %: 75000 ppi, more than 16 bits hold.
    InterfacePtr<ITransform> transform(fDB, Image("IMG_0001.png"), UseDefaultIID());
    PMMatrix m = transform->GetInnerToParentMatrix();
    // Replaces the scale and keeps the translation, so the image is not also moved by the change.
    transform->SetInnerToParentMatrix(PMMatrix(0.004, 0, 0, 0.24, m.Tx(), m.Ty()));
    SetColumns({"0x5E2A0kTWTGRapportSizeStringKey", "0x5E2A0kTWTGRapportScaleStringKey",
                "0x5E2A0kTWTGRapportEffectivePPIStringKey", "0x5E2A0kTWTGRapportActualPPIStringKey"});
    Table rows = SplitReport(Report());
    ASSERT_GT(rows.size(), 2u);
    EXPECT_EQ(rows[2], (std::vector<std::string>{"0.204 mm", "0.32 in", "0.4%", "24%", "75000", "1250", "300", "300",
                                                 ""}));
}

// A null document is allowed: the header comes out in full, with no row and no empty line after
// it.
TEST_F(Rapporter, WithoutADocumentOnlyTheHeader) {
    TWTGRapporter r(nullptr);
    EXPECT_EQ(r.collectDataForReport().GetUTF8String(), kAllColumnsHeader);
}

// Calls the field function directly, so no document is needed. The eight different separators in
// the third case give eight blanks, and blanks alone do not cause quoting. In the last case the
// tab between two quotes becomes a blank, while the quotes are doubled and enclosed.
TEST(RapportField, TabsAndLineBreaksBecomeBlanksAndQuotesAreEnclosed) {
    struct Case {
        std::u16string value;
        std::u16string field;
    };
    const Case cases[] = {
        {u"", u""},
        {u"plain name.tif", u"plain name.tif"},
        {u"\t\n\r\v\f\u0085\u2028\u2029", u"        "},
        {u"Ünïcödé 東京", u"Ünïcödé 東京"},
        {u"a\"b", u"\"a\"\"b\""},
        {u"\"\t\"", u"\"\"\" \"\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(twtg::RapportField(PMString(c.value)).GetUTF16(), c.field);
}
}  // namespace
