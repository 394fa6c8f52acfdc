// Saving and reopening documents through the persistent implementations'
// streams, with plug-in-like data on page items and the document; damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "DocumentTestSupport.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "document/DocumentCompare.h"
#include "files/InputFile.h"
#include "json/DocumentJson.h"
#include "object/DataBase.h"
#include "ids/HostClassIDs.h"
#include "layout/ICollectionUtils.h"
#include "application/UtilsBoss.h"
#include "links/IDataLink.h"
#include "links/ILinksManager.h"
#include "object/CPMUnknown.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace {
// Interface and implementation IDs are separate kinds, so the same number can serve for both.
constexpr PMIID IID_ITESTFACTS = 0x7E401;
constexpr ImplementationID kTestFactsImpl = 0x7E401;

// Stands in for the plug-in's label data on every page item and the document.
class ITestFacts : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITESTFACTS };
    virtual void Set(int32 n, const PMString& s) = 0;
    virtual int32 Number() const = 0;
    virtual PMString Text() const = 0;

protected:
    ~ITestFacts() = default;
};
// Each change is followed by a Dirty call naming this implementation, after the fields hold their
// new values.
class TestFacts : public CPMUnknown<ITestFacts> {
public:
    explicit TestFacts(IPMUnknown* boss) : CPMUnknown<ITestFacts>(boss) {}
    void Set(int32 n, const PMString& s) override {
        fNumber = n;
        fText = s;
        ::Dirty(this, kTestFactsImpl);
    }
    int32 Number() const override { return fNumber; }
    PMString Text() const override { return fText; }
    // Number first, then text, in both directions. Reading relies on the same order as writing.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferInt32(fNumber);
        fText.ReadWrite(s);
    }

private:
    int32 fNumber = 0;
    PMString fText;
};
CREATE_PERSIST_PMINTERFACE(TestFacts, kTestFactsImpl);

// Adds the interface to classes the host already declares instead of making new ones. Frames,
// images and text columns are expected to get it through kPageItemBoss, which the first test
// asserts item by item.
host::ClassDeclarer gFactsAddIn([] {
    host::ObjectModel::Get().AddIn(kPageItemBoss, {{IID_ITESTFACTS, kTestFactsImpl}});
    host::ObjectModel::Get().AddIn(kDocBoss, {{IID_ITESTFACTS, kTestFactsImpl}});
});

class DocumentFileTest : public twtest::HostFixture {
protected:
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. It may thus return
    // null after reporting the failure, and callers must check before using the document.
    IDocument* Catalogue() {
        std::string error;
        IDocument* doc = host::LoadDocumentJson(twtest::SmallCatalogue(), &error);
        EXPECT_NE(doc, nullptr) << error;
        return doc;
    }
    // The tests match items of two documents by their index in this list, so they rely on the
    // collection giving the same order after reopening.
    static UIDList AllItems(IDocument* doc) {
        InterfacePtr<ICollectionUtils> utils(QueryUtils<ICollectionUtils>());
        InterfacePtr<IPMUnknown> items(doc, IID_IDOCUMENTPAGEITEMS);
        return utils->GetCollection(items, kPageItemObjectClass, kTrue);
    }
};

TEST_F(DocumentFileTest, ASavedDocumentReopensEqualWithItsPlugInData) {
    IDocument* doc = Catalogue();
    ASSERT_NE(doc, nullptr);
    IDataBase* db = doc->GetDocumentDataBase();
    UIDList items = AllItems(doc);
    // Without a lower bound, an empty collection would let both loops below pass without testing
    // anything.
    ASSERT_GT(items.Length(), 10);
    for (int32 i = 0; i < items.Length(); ++i) {
        InterfacePtr<ITestFacts> f(db, items[i], UseDefaultIID());
        ASSERT_TRUE(f);
        // Each item gets its own number, so data that ends up on the wrong item shows: the item at
        // index 3 must read back 1003.
        f->Set(1000 + i, PMString("item " + std::to_string(i)));
    }
    InterfacePtr<ITestFacts> docFacts(doc, UseDefaultIID());
    docFacts->Set(7, PMString("labelling on"));

    std::string path = fTemp + "/catalogue.twd", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(doc, path, &error)) << error;
    IDocument* again = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(again, nullptr) << error;
    std::string difference;
    // Compared while both documents are still unchanged; the edit further down is meant to break
    // the equality.
    EXPECT_TRUE(host::DocumentsEqual(doc, again, &difference)) << difference;

    IDataBase* db2 = again->GetDocumentDataBase();
    UIDList items2 = AllItems(again);
    ASSERT_EQ(items2.Length(), items.Length());
    for (int32 i = 0; i < items2.Length(); ++i) {
        InterfacePtr<ITestFacts> f(db2, items2[i], UseDefaultIID());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->Number(), 1000 + i);
    }
    InterfacePtr<ITestFacts> docFacts2(again, UseDefaultIID());
    EXPECT_EQ(docFacts2->Text().GetUTF8String(), "labelling on");
    // Changing the copy makes them differ.
    docFacts2->Set(8, PMString("labelling off"));
    // Just the document's added data was changed, so a difference here shows that the comparison
    // covers data from added interfaces too.
    EXPECT_FALSE(host::DocumentsEqual(doc, again));
    // Opening must have recorded the file, because the Save that follows is given no path.
    EXPECT_EQ(host::DocumentManager::Get().FileOf(again), path);
    EXPECT_TRUE(host::DocumentManager::Get().Save(again, &error)) << error;
}

TEST_F(DocumentFileTest, LinkStateFollowsTheFileSystemAfterReopening) {
    std::string folder = twtest::MakeTempFolder("links");
    // A copy is used because the test changes the file's time and then deletes it, which must not
    // happen to the shared fixture.
    std::filesystem::copy_file(twtest::FixturePath("catalogue/images/logo.png"), folder + "/logo.png");
    // The image is named without a folder. It has to be found beside doc.json for the first state
    // below to be normal.
    std::string path = twtest::WriteFile(folder, "doc.json", R"({"spreads": [{"pages": [{}], "items": [
        {"type": "frame", "bounds": [0, 0, 50, 50], "image": {"file": "logo.png"}}]}]})");
    std::string error;
    IDocument* doc = host::LoadDocumentJson(path, &error);
    ASSERT_NE(doc, nullptr) << error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(doc, folder + "/doc.twd", &error));
    // Closed so that the states below come from documents opened from the file, not from this one.
    host::DocumentManager::Get().Close(doc);

    // Opens the same saved file each time and never saves it again. A change of state between
    // calls can therefore come from nothing but the image file.
    auto stateAfterOpen = [&]() {
        IDocument* d = host::DocumentManager::Get().Open(folder + "/doc.twd", &error);
        EXPECT_NE(d, nullptr) << error;
        InterfacePtr<ILinksManager> links(d, UseDefaultIID());
        InterfacePtr<IDataLink> link(d->GetDocumentDataBase(), links->GetNthLinkUID(0), UseDefaultIID());
        IDataLink::StateType s = link->GetStoredState(nullptr, nullptr);
        host::DocumentManager::Get().Close(d);
        return s;
    };
    EXPECT_EQ(stateAfterOpen(), IDataLink::kLinkNormal);
    auto t = std::filesystem::last_write_time(folder + "/logo.png");
    // The content stays the same, so the time alone must make the link out of date. A whole hour
    // is far beyond the coarseness of file system times.
    std::filesystem::last_write_time(folder + "/logo.png", t + std::chrono::hours(1));
    EXPECT_EQ(stateAfterOpen(), IDataLink::kLinkOutOfDate);
    // Comes last because the step before needs the file to exist.
    std::filesystem::remove(folder + "/logo.png");
    EXPECT_EQ(stateAfterOpen(), IDataLink::kLinkMissing);
}

TEST_F(DocumentFileTest, ADocumentLargerThanTheReadersBufferReopensEqualAndCommittedAsRead) {
    // Stories of 200,000 characters: records far larger than the buffer the
    // file is read through, and frames whose records straddle its ends.
    nlohmann::json items = nlohmann::json::array();
    // The stories consist of "a", "b" and "c", so text exchanged between them would show in the
    // comparison.
    for (int i = 0; i < 3; ++i)
        items.push_back({{"type", "text"}, {"bounds", {0, 0, 100, 100}}, {"text", std::string(200000, char('a' + i))}});
    // Each frame is shifted by one point, from [0, 0, 10, 10] to [1999, 0, 2009, 10], so no two
    // are alike.
    for (int i = 0; i < 2000; ++i) items.push_back({{"type", "frame"}, {"bounds", {i, 0, i + 10, 10}}});
    // In the JSON library a braced list of pairs that start with a string becomes an object, and
    // other lists become arrays. The extra braces make "spreads" an array of one object; dropping
    // a level would change the shape.
    nlohmann::json d = {{"spreads", {{{"pages", {nlohmann::json::object()}}, {"items", items}}}}};
    std::string error;
    IDocument* doc = host::LoadDocumentJsonText(d.dump(), "big.json", fTemp, &error);
    ASSERT_NE(doc, nullptr) << error;
    std::string path = fTemp + "/big.twd";
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(doc, path, &error)) << error;
    IDocument* again = host::DocumentManager::Get().Open(path, &error);
    ASSERT_NE(again, nullptr) << error;
    std::string difference;
    EXPECT_TRUE(host::DocumentsEqual(doc, again, &difference)) << difference;
    // What undo starts from is each object's state as read.
    auto* db = static_cast<host::DataBase*>(again->GetDocumentDataBase());
    for (UID uid : db->AllUIDs()) {
        host::Boss* b = db->FindBoss(uid);
        // Covers each persistent implementation of each object, so a single record misread at a
        // buffer's end is reported with its UID.
        for (ImplementationID impl : db->PersistentImplementations(b)) {
            const std::vector<uchar>* committed = db->CommittedBytes(uid, impl);
            ASSERT_NE(committed, nullptr) << uid;
            // The right side streams the live object anew. Equality means that the committed state
            // matches what the object holds after reading.
            EXPECT_EQ(*committed, db->StreamImplementation(b, impl)) << uid;
        }
    }
}

TEST_F(DocumentFileTest, AFileOfMoreRecordsThanADocumentMayHoldIsRefusedBeforeOneIsRead) {
    // Builds the start of a saved file: four letters, then four 32-bit numbers with the high byte
    // first, 20 bytes in all. The record count is the last number; a count of 258 is written as 00
    // 00 01 02.
    auto header = [](uint32_t count) {
        std::string b = "TWDB";
        for (uint32_t v : {1u, 1u, 2u, count})
            for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xFF);
        return b;
    };
    std::string error;
    // One above the limit, followed by just 64 zero bytes. The message must be about the count,
    // not about the records that are not there.
    std::string p = twtest::WriteFile(fTemp, "many.twd", header(host::kMaxSavedRecords + 1) + std::string(64, '\0'));
    EXPECT_EQ(host::DocumentManager::Get().Open(p, &error), nullptr);
    EXPECT_EQ(error, p + ": holds " + std::to_string(host::kMaxSavedRecords + 1) + " records, more than the " +
                         std::to_string(host::kMaxSavedRecords) + " records a saved document may have");
    // Exactly the limit is allowed. The file is still refused, since the records are not there,
    // but the message must not be the one about the count.
    p = twtest::WriteFile(fTemp, "fewer.twd", header(host::kMaxSavedRecords) + std::string(64, '\0'));
    EXPECT_EQ(host::DocumentManager::Get().Open(p, &error), nullptr);
    EXPECT_EQ(error.find("more than"), std::string::npos) << error;
}

TEST_F(DocumentFileTest, ADamagedFileOpensAsFarAsItGoesOrIsRefused) {
    IDocument* doc = Catalogue();
    ASSERT_NE(doc, nullptr);
    std::string path = fTemp + "/whole.twd", error;
    ASSERT_TRUE(host::DocumentManager::Get().SaveAs(doc, path, &error));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Makes sure there is enough of a file for the cuts to fall at many different places.
    ASSERT_GT(bytes.size(), 200u);

    // Truncated at many places, and with bytes overwritten: each either opens
    // (and can be walked and saved again) or is refused with a message.
    for (size_t cut = 0; cut < bytes.size(); cut += bytes.size() / 37 + 1) {
        for (int damage = 0; damage < 2; ++damage) {
            // Damage 0 keeps the bytes before the cut, which is an empty file in the first round.
            // Damage 1 keeps the full length and overwrites up to 16 bytes from the cut on, fewer
            // if the file ends first.
            std::string b = damage ? bytes : bytes.substr(0, cut);
            if (damage)
                for (size_t i = cut; i < std::min(b.size(), cut + 16); ++i) b[i] = static_cast<char>(0xFF);
            std::string p = twtest::WriteFile(fTemp, "damaged.twd", b);
            std::string err, warning;
            IDocument* d = host::DocumentManager::Get().Open(p, &err, &warning);
            if (!d) {
                EXPECT_NE(err.find(p), std::string::npos) << err;
                continue;
            }
            // The result is not used; what matters is that walking the hierarchy of a partly read
            // document comes to an end.
            AllItems(d);
            EXPECT_TRUE(host::DocumentManager::Get().SaveAs(d, fTemp + "/resaved.twd", &err)) << err;
            // Closed in each round, or the opened documents would pile up over the loop.
            host::DocumentManager::Get().Close(d);
        }
    }
    // Refusal must also name the file when its content has nothing of the format.
    std::string p = twtest::WriteFile(fTemp, "text.twd", "this is not a document");
    EXPECT_EQ(host::DocumentManager::Get().Open(p, &error), nullptr);
    EXPECT_NE(error.find(p + ": "), std::string::npos) << error;
}
}  // namespace
