// Opening a damaged document costs time and memory in proportion to what a
// sound document of its size costs: a record that cannot be a sound one makes
// no object.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DocumentTestSupport.h"
#include "ids/HostClassIDs.h"
#include "object/ObjectModel.h"

namespace {

// Makes damaged files by appending records to a freshly saved sound document, then measures how
// many objects opening them creates.
class DamagedDocumentTest : public twtest::HostFixture {
protected:
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Writes the highest byte first: 20000 is 0x4E20 and becomes 00 00 4E 20. The string must
    // already reach four bytes past the position.
    static void PutInt32(std::string& s, size_t at, uint32 v) {
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    }
    static void AppendInt32(std::string& s, uint32 v) {
        // Grows the string first, since PutInt32 only overwrites.
        s.resize(s.size() + 4);
        PutInt32(s, s.size() - 4, v);
    }
    static uint32 GetInt32(const std::string& s, size_t at) {
        uint32 v = 0;
        // Without the cast, a byte of 0x80 or more could be sign-extended where char is signed and
        // spoil the higher bits.
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<uchar>(s[at + i]);
        return v;
    }
    // The saved catalogue, with extra records appended (header: signature,
    // format, root, next UID, record count): with no implementations, or
    // with every one the host requires of the class, each `implBytes` zeros.
    std::string WithExtraRecords(ClassID cls, int32 records, bool requiredImpls = false, int32 implBytes = 0) {
        std::string error;
        IDocument* doc = host::LoadDocumentJson(twtest::CatalogueExample(), &error);
        EXPECT_NE(doc, nullptr) << error;
        std::string sound = fTemp + "/sound.twd";
        EXPECT_TRUE(host::DocumentManager::Get().SaveAs(doc, sound, &error)) << error;
        host::DocumentManager::Get().Close(doc);
        std::string bytes = Read(sound);
        // Header fields take four bytes each, which puts the fourth, the next UID, at 12 and the
        // fifth, the record count, at 16.
        uint32 next = GetInt32(bytes, 12), count = GetInt32(bytes, 16);
        for (int32 i = 0; i < records; ++i) {
            // Numbering starts at the saved next UID, so the added records do not reuse a UID the
            // document has handed out.
            AppendInt32(bytes, next + static_cast<uint32>(i));
            AppendInt32(bytes, cls);
            std::vector<ImplementationID> impls;
            if (requiredImpls) impls = host::ObjectModel::Get().HostPersistentImplementations(cls);
            // A record is UID, class and implementation count, followed by ID, byte length and
            // bytes for each implementation.
            AppendInt32(bytes, static_cast<uint32>(impls.size()));
            for (ImplementationID impl : impls) {
                AppendInt32(bytes, impl);
                AppendInt32(bytes, static_cast<uint32>(implBytes));
                bytes.append(static_cast<size_t>(implBytes), '\0');
            }
        }
        // Keeps the header in step with the added records: next UID 500 and 3 records use 500 to
        // 502 and store 503. With 0 records the file stays as saved and serves as the baseline.
        PutInt32(bytes, 12, next + static_cast<uint32>(records));
        PutInt32(bytes, 16, count + static_cast<uint32>(records));
        std::string path = fTemp + "/damaged.twd";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anyone opens it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    int32 ObjectsAfterOpening(const std::string& path, std::string* warning = nullptr) {
        int32 before = host::ObjectModel::Get().LiveBosses();
        std::string error, warned;
        IDocument* doc = host::DocumentManager::Get().Open(path, &error, &warned);
        if (warning) *warning = warned;
        EXPECT_NE(doc, nullptr) << error;
        // Counted while the document is still open, since closing it would release the objects
        // being measured.
        int32 made = host::ObjectModel::Get().LiveBosses() - before;
        if (doc) host::DocumentManager::Get().Close(doc);
        return made;
    }
};

TEST_F(DamagedDocumentTest, EmptyRecordsAndSecondWorkspacesMakeNoObjects) {
    const int32 sound = ObjectsAfterOpening(WithExtraRecords(kSplineItemBoss, 0));
    // Guards the comparisons below, which would prove little if a sound file made hardly any
    // objects.
    ASSERT_GT(sound, 10);
    struct Case {
        const char* name;
        ClassID cls;
    };
    for (const Case& c : {Case{"frames without their data", kSplineItemBoss},
                          Case{"second document workspaces", kDocWorkSpaceBoss}, Case{"second documents", kDocBoss}}) {
        SCOPED_TRACE(c.name);
        std::string warning;
        // An equal count means that none of the 20000 added records became an object.
        EXPECT_EQ(ObjectsAfterOpening(WithExtraRecords(c.cls, 20000), &warning), sound);
        EXPECT_NE(warning.find("20000 record(s) that cannot belong to a sound document were skipped"),
                  std::string::npos)
            << warning;
    }
}

// Records that carry every implementation a frame needs, but fewer bytes
// than the implementations read, are not built into frames.
TEST_F(DamagedDocumentTest, RecordsShorterThanTheirDataMakeNoObjects) {
    std::string warning;
    const int32 sound = ObjectsAfterOpening(WithExtraRecords(kSplineItemBoss, 0), &warning);
    // The sound file must open without a warning, so the warnings below can come only from the
    // added records.
    EXPECT_EQ(warning, "");
    // Tries implementations with no data at all and with a single byte, where the length is not
    // zero but still too short.
    for (int32 bytes : {0, 1}) {
        SCOPED_TRACE(bytes);
        EXPECT_EQ(ObjectsAfterOpening(WithExtraRecords(kSplineItemBoss, 5000, true, bytes), &warning), sound);
        EXPECT_NE(warning.find("5000 record(s) that cannot belong"), std::string::npos) << warning;
    }
}

}  // namespace
