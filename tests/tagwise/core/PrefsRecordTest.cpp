// The preferences record: version 30 byte for byte, every older version read
// group by group with the steps after a read, and damaged records.
#include <gtest/gtest.h>

#include <filesystem>

#include "PrefsTestSupport.h"

using namespace twtest;

namespace {
// Hand-built record bytes go through StreamIn into the preferences of a new document, and ReadBack
// takes the values out again through the getters. Comparable then encodes both sides as version-30
// bytes, with the spare values set to fixed ones because no getter reports them. Where a record
// holds just part of the groups, the expected values come from a second object, the probe, which
// reads a complete version-30 record merged from two sets of values. Those tests therefore lean on
// the plain version-30 read being right, so look at that test first when several fail together.
class PrefsRecordTest : public HostFixture {
protected:
    // Fresh document preferences: a copy of the application preferences.
    InterfacePtr<ITWTGPrefs> NewDocPrefs() { return InterfacePtr<ITWTGPrefs>(TWTGUtils::QueryPrefs(NewDocument())); }
};
}  // namespace

TEST_F(PrefsRecordTest, ApplicationDefaultsWriteTheVersion30Record) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    ASSERT_TRUE(app);
    Bytes expected = PrefsRecord(DefaultAppValues(), 30);
    // The raw stream is compared first, which also covers the spare values; the getters are
    // compared separately on the next line.
    EXPECT_EQ(StreamOut(app, kTWTGPrefsPrstImpl), expected);
    EXPECT_EQ(Comparable(ReadBack(app)), expected);
    EXPECT_EQ(app->GetDataVersion(), 30) << "read from the defaults file at start";
}

TEST_F(PrefsRecordTest, Version30ReadsEveryFieldInItsPlaceAndWritesItBack) {
    InterfacePtr<ITWTGPrefs> doc(NewDocPrefs());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->GetDataVersion(), -2) << "never read";
    PrefsValues d = DistinctValues();
    Bytes record = PrefsRecord(d, 30);
    StreamIn(doc, kTWTGPrefsPrstImpl, record);
    EXPECT_EQ(doc->GetDataVersion(), 30);
    // The getters are checked before the raw bytes, so a wrong field shows here even if reading
    // and writing swap two fields in the same way.
    EXPECT_EQ(Comparable(ReadBack(doc)), Comparable(d));
    // The spare values come back as they were read.
    EXPECT_EQ(StreamOut(doc, kTWTGPrefsPrstImpl), record);
    // Neighbours of one type whose stored order differs from the interface's.
    EXPECT_FALSE(doc->GetShowLastMod());
    EXPECT_TRUE(doc->GetShowResolution());
    EXPECT_TRUE(doc->getUseRapportLinkStatus());
    EXPECT_FALSE(doc->getUseRapportLastModified());
    // DistinctValues turns the maximum-length flag off but sets the length to 33, so the number
    // has to be read whatever its flag says.
    EXPECT_EQ(doc->GetSubStringMaxLength(), 33);
    EXPECT_EQ(doc->GetSubStringDelimeter().GetUTF8String(), "_.");
}

TEST_F(PrefsRecordTest, OlderVersionsReadTheirGroupsAndRebuildStylesAndKeys) {
    const PrefsValues d = DistinctValues();
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    const PrefsValues appValues = ReadBack(app);
    // The versions sit on both sides of the steps checked below: 23 and 24 around the rebuilt
    // styles, 24 and 25 around the rebuilt key list, 15 and 19 around the place-on-top setting.
    for (int version : {0, 4, 11, 15, 19, 23, 24, 25, 27, 29}) {
        for (bool placeOnTop : {false, true}) {
            SCOPED_TRACE("version " + std::to_string(version) + (placeOnTop ? ", place on top" : ""));
            PrefsValues stored = d;
            stored.placeOnTop = placeOnTop;
            InterfacePtr<ITWTGPrefs> doc(NewDocPrefs());
            StreamIn(doc, kTWTGPrefsPrstImpl, PrefsRecord(stored, version));
            EXPECT_EQ(doc->GetDataVersion(), version);

            // Groups up to the version come from the record, the rest keeps
            // the values the document copy took from the application.
            // (The merge is decoded through a version-30 read, checked above.)
            InterfacePtr<ITWTGPrefs> probe(NewDocPrefs());
            // With `version` as the split, groups up to it hold the stored values and later ones
            // the application's. The record itself says version 30, so the probe goes through none
            // of the rebuilding for old data.
            StreamIn(probe, kTWTGPrefsPrstImpl, PrefsRecord(stored, 30, &appValues, version));
            PrefsValues expected = ReadBack(probe);
            // Styles are stored from version 24. For older records they are made from the fonts
            // after the merge, so font settings that the record lacks enter the styles with the
            // application's values.
            if (version < 24) expected.styles = StylesFromFonts(expected);
            if (version < 25) {
                // Before version 19 the stored flag plays no part: version 15 with place on top
                // still expects the usual order. When it counts, key 7 moves up to second place;
                // otherwise it follows key 2. Key 8 stays last in both orders.
                const bool top = version >= 19 && placeOnTop;
                std::vector<std::string> k = AllLineKeys();
                expected.labelStrings = top ? std::vector<std::string>{k[0], k[7], k[1], k[2], k[3], k[4], k[5], k[6], k[8]}
                                            : std::vector<std::string>{k[0], k[1], k[2], k[7], k[3], k[4], k[5], k[6], k[8]};
            }
            EXPECT_EQ(Comparable(ReadBack(doc)), Comparable(expected));
        }
    }
}

TEST_F(PrefsRecordTest, Version0FillsOnlyItsTenFields) {
    InterfacePtr<ITWTGPrefs> doc(NewDocPrefs());
    PrefsValues d = DistinctValues();
    Bytes v0 = PrefsRecord(d, 0);
    // The sum is 94 bytes: two for the version, then one term for each field. A string takes four
    // bytes of count and two per UTF-16 unit, so "Times" is 4 + 10 and "Bold" 4 + 8; the 32 is the
    // four colour reals.
    EXPECT_EQ(v0.size(), 2u + 2 + 2 + 8 + 16 + 2 + 2 + (4 + 10) + (4 + 8) + 32 + 2);
    StreamIn(doc, kTWTGPrefsPrstImpl, v0);
    EXPECT_EQ(doc->GetMaxChars(), 40);
    EXPECT_EQ(doc->GetFontFamilyName().GetUTF8String(), "Times");
    EXPECT_TRUE(doc->GetUpdateOnSave());
    EXPECT_TRUE(doc->GetShowFilename()) << "the first setting, stored only from version 28";
    // The values written have this flag on, so false shows that the setting was left as the
    // document had it.
    EXPECT_FALSE(doc->GetUseMargin());
}

TEST_F(PrefsRecordTest, KeyListMissingTheCommentKeyIsCompleted) {
    InterfacePtr<ITWTGPrefs> doc(NewDocPrefs());
    PrefsValues d = DistinctValues();
    // DistinctValues swaps keys 1 and 8. The default order is put back so that pop_back drops the
    // comment key and not the one swapped into its place.
    d.labelStrings = AllLineKeys();
    d.labelStrings.pop_back();
    StreamIn(doc, kTWTGPrefsPrstImpl, PrefsRecord(d, 30));
    K2Vector<PMString> keys = doc->getLabelStrings();
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys.back().GetUTF8String(), "0x5E2A0kTWTGShowCommentKey");
}

TEST_F(PrefsRecordTest, AVersionAbove30ReadsTheGroupsUpTo30) {
    InterfacePtr<ITWTGPrefs> doc(NewDocPrefs());
    PrefsValues d = DistinctValues();
    // PrefsRecord stops at group 30 whatever the version, so this differs from a version-30 record
    // just in its version number, which the object must still report as read.
    Bytes record = PrefsRecord(d, 31);
    StreamIn(doc, kTWTGPrefsPrstImpl, record);
    EXPECT_EQ(doc->GetDataVersion(), 31);
    EXPECT_EQ(Comparable(ReadBack(doc)), Comparable(d));
}

// A damaged record is read as far as it is valid; what it lacks keeps the
// values the object had.
TEST_F(PrefsRecordTest, DamagedRecordsKeepWhatTheyLack) {
    const PrefsValues d = DistinctValues();
    const Bytes full = PrefsRecord(d, 30);
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    const PrefsValues before = ReadBack(app);

    // Overwrites the four bytes at the start of a group, high byte first: 1000000 becomes 00 0F 42
    // 40. This suits only groups that begin with an int32 count, as 22 and 24 do.
    auto withCount = [&](int group, int32 count) {
        Bytes b = full;
        size_t at = GroupOffset(d, group);
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32>(count) >> (24 - 8 * i));
        return b;
    };
    auto cut = [&](size_t n) { return Bytes(full.begin(), full.begin() + static_cast<long>(n)); };
    // What survives: the groups below `intact` from the record, the rest as before.
    struct Case {
        const char* name;
        Bytes bytes;
        // The first group that does not come from the record; 0 means that not even the version
        // could be read, and the data version then stays at -2.
        int intact;
        int16 version;
    };
    // A group that breaks off is dropped as a whole: one byte missing at the very end still costs
    // group 30, and a cut within a style leaves the earlier styles standing.
    const Case cases[] = {
        {"inside the version", cut(1), 0, -2},
        {"inside group 9", cut(GroupOffset(d, 9) + 1), 9, 30},
        {"inside the report column count", cut(GroupOffset(d, 22) + 2), 22, 30},
        {"report column count beyond the data", withCount(22, 0x7FFFFFF0), 22, 30},
        {"negative report column count", withCount(22, -1), 22, 30},
        {"style count beyond the data", withCount(24, 1000000), 24, 30},
        {"inside a style record", cut(GroupOffset(d, 24) + 4 + 100), 24, 30},
        {"inside a line key", cut(GroupOffset(d, 25) + 4 + 60), 25, 30},
        {"inside the last group", cut(full.size() - 1), 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InterfacePtr<ITWTGPrefs> doc(NewDocPrefs());
        StreamIn(doc, kTWTGPrefsPrstImpl, c.bytes);
        EXPECT_EQ(doc->GetDataVersion(), c.version);
        PrefsValues expected = d;
        if (c.intact == 0) {
            expected = before;
        } else {
            InterfacePtr<ITWTGPrefs> probe(NewDocPrefs());
            // The split is one below the first damaged group: a cut in group 9 gives split 8, so
            // groups 9 to 30 come from `before`. Since the version read is 30, lost styles or keys
            // keep their earlier values and are not rebuilt as for an old record.
            StreamIn(probe, kTWTGPrefsPrstImpl, PrefsRecord(d, 30, &before, c.intact - 1));
            expected = ReadBack(probe);
        }
        EXPECT_EQ(Comparable(ReadBack(doc)), Comparable(expected));
    }
}

TEST_F(PrefsRecordTest, ApplicationCopyReadsOnceButStillRunsTheStepsAfter) {
    InterfacePtr<ITWTGPrefs> app(QueryAppPrefs());
    const Bytes before = StreamOut(app, kTWTGPrefsPrstImpl);
    std::filesystem::path external = std::filesystem::path(fOptions.fRecoveryFolder) / "tarnwick" / "Tagwise";
    ASSERT_TRUE(std::filesystem::exists(external));
    // The file is removed before the read, so finding it afterwards proves that the read wrote it
    // again.
    std::filesystem::remove(external);
    StreamIn(app, kTWTGPrefsPrstImpl, PrefsRecord(DistinctValues(), 30));
    EXPECT_EQ(StreamOut(app, kTWTGPrefsPrstImpl), before);
    EXPECT_TRUE(std::filesystem::exists(external)) << "the steps after the read write the missing file";
}
