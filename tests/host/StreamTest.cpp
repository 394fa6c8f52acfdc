// The stream's byte layout and its behaviour on damaged input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/PMRect.h"
#include "base/PMString.h"
#include "object/InterfacePtr.h"
#include "streams/BufferStream.h"
#include "streams/StreamUtil.h"
#include "HostFixture.h"

namespace {
// Writes typed values through a stream, takes the bytes out and reads them back, to pin down the
// format and what a reader does when bytes are missing or false. The memory tests fill a writer,
// copy its bytes and open a reader over them, making the same transfers in the same order, because
// nothing in the bytes names a type. The file tests close the writer before asking for its state,
// then read the target to see which write it holds. The casts to host::BufferStream reach the raw
// bytes and the simulated write failure, which IPMStream is not used for here.
std::vector<uchar> Written(void (*fill)(IPMStream*)) {
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    fill(w);
    return static_cast<host::BufferStream*>(w.get())->Bytes();
}
}  // namespace

TEST(Stream, WritesBigEndianTypedTransfers) {
    auto bytes = Written([](IPMStream* s) {
        // Each value sits in a variable because the same Xfer calls also read, storing into their
        // argument.
        bool16 b = kTrue;
        int16 i16 = -2;
        int32 i32 = 0x01020304;
        PMReal r = 1.5;
        UID uid = 7;
        s->XferBool(b);
        s->XferInt16(i16);
        s->XferInt32(i32);
        s->XferReal(r);
        s->XferReference(uid);
        PMString t("Ab");
        t.ReadWrite(s);
    });
    // In order: the bool as two bytes, -2 as FF FE, the int32 high byte first, 1.5 as an
    // eight-byte IEEE double (3F F8 and six zeros), UID 7 in four bytes, then the string as a
    // four-byte count of 2 and two bytes per character. That makes 28 bytes with no padding.
    std::vector<uchar> expected = {0x00, 0x01, 0xFF, 0xFE, 0x01, 0x02, 0x03, 0x04, 0x3F, 0xF8, 0, 0, 0, 0,
                                   0,    0,    0,    0,    0,    7,    0,    0,    0,    2,    0,    'A', 0, 'b'};
    EXPECT_EQ(bytes, expected);
}

TEST(Stream, RoundTripsValueTypes) {
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    PMRect rect(1.25, -2, 300.5, 400);
    PMPoint pt(-3.5, 9);
    PMString text("Größe ✓");
    UID uids[3] = {1, 99, 123456};
    // Needs more than 32 bits, so losing the upper half would change it.
    int64 big = -1234567890123LL;
    rect.ReadWrite(w);
    pt.ReadWrite(w);
    text.ReadWrite(w);
    w->XferReferenceArray(uids, 3);
    w->XferInt64(big);
    auto bytes = static_cast<host::BufferStream*>(w.get())->Bytes();

    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes.data(), bytes.size()));
    PMRect rect2;
    PMPoint pt2;
    PMString text2;
    UID uids2[3] = {};
    int64 big2 = 0;
    rect2.ReadWrite(r);
    pt2.ReadWrite(r);
    text2.ReadWrite(r);
    r->XferReferenceArray(uids2, 3);
    r->XferInt64(big2);
    EXPECT_EQ(rect2, rect);
    EXPECT_EQ(pt2, pt);
    EXPECT_EQ(text2, text);
    EXPECT_EQ(uids2[2], 123456u);
    EXPECT_EQ(big2, big);
    EXPECT_EQ(r->GetStreamState(), kStreamStateGood);
    // Nothing left over means the reads took exactly as many bytes as the writes made. Reaching
    // the end exactly still counts as a good state.
    EXPECT_EQ(r->BytesLeft(), 0u);
}

TEST(Stream, EveryCutOfARecordReadsSafelyAndReportsTheEnd) {
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    int16 version = 3;
    PMString name("Größe");
    UID uids[2] = {5, 6};
    PMReal real = 2.5;
    w->XferInt16(version);
    name.ReadWrite(w);
    w->XferReferenceArray(uids, 2);
    w->XferReal(real);
    const std::vector<uchar> bytes = static_cast<host::BufferStream*>(w.get())->Bytes();
    // The version takes 2 bytes, the character count 4 and five characters 2 each, so the name
    // ends at 16. The two UIDs end at 24 and the real at 32, the full length.
    const size_t nameEnd = 2 + 4 + 2 * 5;
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        // A copy of exactly `cut` bytes, so a read beyond them would be seen.
        std::vector<uchar> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(part.data(), part.size()));
        // The starting values differ from both the written ones and zero, so a failed read that
        // left its target alone would be noticed.
        int16 v = -1;
        PMString n("old");
        UID u[2] = {99, 99};
        PMReal x = -1;
        r->XferInt16(v);
        n.ReadWrite(r);
        r->XferReferenceArray(u, 2);
        r->XferReal(x);
        EXPECT_EQ(r->GetStreamState() == kStreamStateGood, cut == bytes.size()) << cut;
        EXPECT_EQ(v, cut >= 2 ? 3 : 0) << cut;
        EXPECT_EQ(n == name, cut >= nameEnd) << cut;
        // A name cut short comes back empty, with neither the letters that did arrive nor the old
        // text.
        if (cut < nameEnd) {
            EXPECT_TRUE(n.IsEmpty()) << cut;
        }
        // At a cut of 20 the first UID would fit but the second would not. The second needs 24
        // bytes, otherwise it is zero.
        EXPECT_EQ(u[1], cut >= nameEnd + 8 ? 6u : 0u) << cut;
        EXPECT_EQ(x, cut == bytes.size() ? 2.5 : 0.0) << cut;
        // Holds for failed reads too: at a cut of 17 one stray byte follows the name, and it is
        // given up instead of being offered to a later read.
        EXPECT_EQ(r->BytesLeft(), 0u) << cut;
    }
}

TEST(Stream, ReadPastEndYieldsZeroAndStaysAtEnd) {
    uchar bytes[3] = {0x00, 0x05, 0x07};
    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes, sizeof bytes));
    int16 a = 0;
    int32 b = 99;
    int16 c = 99;
    r->XferInt16(a);
    EXPECT_EQ(a, 5);
    r->XferInt32(b);  // only one byte left
    EXPECT_EQ(b, 0);
    EXPECT_EQ(r->GetStreamState(), kStreamStateEOF);
    r->XferInt16(c);  // sticky: even a fitting read now yields zero
    EXPECT_EQ(c, 0);
    EXPECT_EQ(r->GetStreamState(), kStreamStateEOF);
}

TEST(Stream, StringCountLargerThanTheBytesLeftReadsNothing) {
    // Claims two billion characters, holds two bytes.
    uchar bytes[] = {0x7F, 0xFF, 0xFF, 0xFF, 0x00, 0x41};
    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes, sizeof bytes));
    PMString s("old");
    s.ReadWrite(r);
    EXPECT_TRUE(s.IsEmpty());
    // A count that cannot be true is reported as a failure, unlike the plain end of data in the
    // test above. The old text is cleared all the same.
    EXPECT_EQ(r->GetStreamState(), kStreamStateFailure);

    // Read as a signed count this is -2. The check accepts any state but good.
    uchar negative[] = {0xFF, 0xFF, 0xFF, 0xFE};
    InterfacePtr<IPMStream> r2(StreamUtil::CreateMemoryStreamRead(negative, sizeof negative));
    PMString s2;
    s2.ReadWrite(r2);
    EXPECT_TRUE(s2.IsEmpty());
    EXPECT_NE(r2->GetStreamState(), kStreamStateGood);
}

TEST(Stream, FileWriterReplacesTargetOnlyWhenComplete) {
    std::string dir = twtest::MakeTempFolder("stream");
    IDFile file(dir + "/data.bin");
    {
        InterfacePtr<IPMStream> w(StreamUtil::CreateFileStreamWrite(file));
        ASSERT_TRUE(w);
        int32 v = 42;
        w->XferInt32(v);
        w->Close();
        EXPECT_EQ(w->GetStreamState(), kStreamStateGood);
    }
    {
        InterfacePtr<IPMStream> w(StreamUtil::CreateFileStreamWrite(file));
        int32 v = 7;
        w->XferInt32(v);
        // The failure is set after the 7 was transferred, so Close has data in hand and must still
        // leave the target alone.
        static_cast<host::BufferStream*>(w.get())->SimulateWriteFailure();
        w->Close();
        EXPECT_EQ(w->GetStreamState(), kStreamStateFailure);
    }
    InterfacePtr<IPMStream> r(StreamUtil::CreateFileStreamRead(file));
    ASSERT_TRUE(r);
    int32 v = 0;
    r->XferInt32(v);
    EXPECT_EQ(v, 42) << "a failed write must leave the old file";

    // A file that cannot be opened gives a null pointer, not a stream in a bad state. The writer
    // does not create missing folders either.
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamRead(IDFile(dir + "/missing"))));
    EXPECT_FALSE(InterfacePtr<IPMStream>(StreamUtil::CreateFileStreamWrite(IDFile(dir + "/no/such/folder/x"))));
}

// A file much larger than the writer's buffer: its bytes go to the file as
// they come, not held whole, and the target is still replaced only by a
// complete write, with nothing left beside it either way.
TEST(Stream, LargeFileWriterPassesBytesOnAndReplacesOnlyWhenComplete) {
    std::string dir = twtest::MakeTempFolder("stream");
    const std::string path = dir + "/big.bin";
    constexpr int32 kWords = 1 << 18;  // a megabyte
    auto write = [&](bool fail) {
        InterfacePtr<IPMStream> w(StreamUtil::CreateFileStreamWrite(IDFile(path)));
        auto* buffer = static_cast<host::BufferStream*>(w.get());
        for (int32 i = 0; i < kWords; ++i) {
            // The failing run writes negated numbers, so from the second word on its data differs
            // from the good file's and would show up in the final read.
            int32 v = fail ? -i : i;
            w->XferInt32(v);
        }
        // The file has 1048576 bytes and the bound is 262144, so the writer may hold less than a
        // quarter of it.
        EXPECT_LT(buffer->Bytes().size(), static_cast<size_t>(kWords)) << "the writer held the whole file";
        if (fail) buffer->SimulateWriteFailure();
        w->Close();
        return w->GetStreamState();
    };
    auto folder = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    };
    // The good write comes first so that the failing one has an old file to spare.
    ASSERT_EQ(write(false), kStreamStateGood);
    EXPECT_EQ(std::filesystem::file_size(path), 4u * kWords);
    EXPECT_EQ(write(true), kStreamStateFailure);
    // A single name in the folder shows that neither run left a temporary file behind.
    EXPECT_EQ(folder(), std::vector<std::string>{"big.bin"});
    InterfacePtr<IPMStream> r(StreamUtil::CreateFileStreamRead(IDFile(path)));
    ASSERT_TRUE(r);
    bool same = true;
    for (int32 i = 0; i < kWords && same; ++i) {
        int32 v = -1;
        r->XferInt32(v);
        same = v == i;
    }
    EXPECT_TRUE(same) << "a failed write must leave the old file whole";
}
