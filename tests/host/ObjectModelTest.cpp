// Bosses, interface queries, reference counts and the database.
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "TestFactories.h"
#include "application/HostSetup.h"
#include "object/Boss.h"
#include "object/CPMUnknown.h"
#include "object/DataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"
#include "object/ObjectUtils.h"
#include "streams/BufferStream.h"
#include "streams/IPMStream.h"
#include "streams/StreamUtil.h"

namespace {
constexpr PMIID IID_ICOUNTER = 0x7E001;
constexpr PMIID IID_INAME = 0x7E002;
constexpr ClassID kCounterBoss = 0x7E001;
constexpr ClassID kDerivedBoss = 0x7E002;
constexpr ClassID kHalfMadeBoss = 0x7E003;  // its name has no implementation
constexpr ImplementationID kCounterImpl = 0x7E001;
constexpr ImplementationID kNameImpl = 0x7E002;
constexpr ImplementationID kOtherCounterImpl = 0x7E003;

class ICounter : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOUNTER };
    virtual int32 Get() const = 0;
    virtual void Set(int32 v) = 0;

protected:
    // Protected and not virtual, so nobody can delete a counter through the interface; its
    // lifetime is governed by reference counts instead.
    ~ICounter() = default;
};

// A counter whose value is kept with its object: Set marks the object as changed, and ReadWrite
// carries the value through a database's Write and Read.
class Counter : public CPMUnknown<ICounter> {
public:
    explicit Counter(IPMUnknown* boss) : CPMUnknown<ICounter>(boss) {}
    int32 Get() const override { return fValue; }
    void Set(int32 v) override {
        fValue = v;
        ::Dirty(this, kCounterImpl);
    }
    // One function serves both saving and loading, with the stream deciding the direction, so the
    // order of fields cannot differ between the two.
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferInt32(fValue); }

private:
    int32 fValue = 0;
};
CREATE_PERSIST_PMINTERFACE(Counter, kCounterImpl);

class OtherCounter : public Counter {
public:
    // Starts at 100, where a plain Counter starts at 0, so a test can tell from the value alone
    // which implementation a boss was given.
    explicit OtherCounter(IPMUnknown* boss) : Counter(boss) { Counter::Set(100); }
};
CREATE_PMINTERFACE(OtherCounter, kOtherCounterImpl);

class IName : public IPMUnknown {
public:
    enum { kDefaultIID = IID_INAME };
    virtual int32 CounterSeenAtConstruction() const = 0;

protected:
    ~IName() = default;
};
class Name : public CPMUnknown<IName> {
public:
    // Finds the implementation constructed before it.
    explicit Name(IPMUnknown* boss) : CPMUnknown<IName>(boss) {
        // Queries the boss while it is still being built. This finds the counter because
        // kCounterBoss lists IID_ICOUNTER before IID_INAME; with the entries swapped, fSeen would
        // be 0. The pointer is local, so its reference is gone when the constructor ends and the
        // boss does not keep itself alive.
        InterfacePtr<ICounter> c(this, UseDefaultIID());
        fSeen = c ? 1 : 0;
    }
    int32 CounterSeenAtConstruction() const override { return fSeen; }

private:
    // Stays -1 only until the constructor body runs, which then stores 1 for a counter found or 0
    // for none.
    int32 fSeen = -1;
};
CREATE_PMINTERFACE(Name, kNameImpl);

host::ClassDeclarer gTestClasses([] {
    auto& m = host::ObjectModel::Get();
    m.DeclareClass(kCounterBoss, kInvalidClass, {{IID_ICOUNTER, kCounterImpl}, {IID_INAME, kNameImpl}});
    // Inherits the name, replaces the counter.
    m.DeclareClass(kDerivedBoss, kCounterBoss, {{IID_ICOUNTER, kOtherCounterImpl}});
    // The counter comes first and can be made, so creation fails partway, with one implementation
    // already built that has to be cleaned up.
    m.DeclareClass(kHalfMadeBoss, kInvalidClass, {{IID_ICOUNTER, kCounterImpl}, {IID_INAME, 0x7E0FE}});
});

class ObjectModelTest : public twtest::HostFixture {};
}  // namespace

TEST_F(ObjectModelTest, BossAnswersItsInterfacesAndCountsReferences) {
    // Later counts are compared with this one rather than with zero, so bosses that are already
    // alive do not matter.
    int32 before = host::ObjectModel::Get().LiveBosses();
    {
        InterfacePtr<ICounter> c(CreateObject2<ICounter>(kCounterBoss));
        ASSERT_TRUE(c);
        InterfacePtr<IName> n(c, UseDefaultIID());
        ASSERT_TRUE(n);
        EXPECT_EQ(n->CounterSeenAtConstruction(), 1);
        EXPECT_TRUE(SameBoss(c, n));
        EXPECT_EQ(GetClass(n), kCounterBoss);
        EXPECT_FALSE(InterfacePtr<IPMUnknown>(c, 0x7E0FF)) << "a missing interface answers nil";
        // Two interface pointers are held here, but they share one boss, so the count rises by one
        // and not two.
        EXPECT_EQ(host::ObjectModel::Get().LiveBosses(), before + 1);
    }
    EXPECT_EQ(host::ObjectModel::Get().LiveBosses(), before) << "the last release destroys the boss";
    EXPECT_FALSE(CreateObject(0x7E0FF, IID_ICOUNTER)) << "unknown class";
    std::string why;
    EXPECT_FALSE(host::ObjectModel::Get().CreateBoss(kHalfMadeBoss, nullptr, kInvalidUID, &why));
    // The message names, in order, the class, the implementation that could not be found and the
    // interface it was meant for, as declared for kHalfMadeBoss.
    EXPECT_EQ(why, "class 0x7E003: no implementation 0x7E0FE for interface 0x7E002");
    EXPECT_EQ(host::ObjectModel::Get().LiveBosses(), before) << "a boss that cannot be made whole is not kept";
}

namespace {
// Not a boss: answers every query with itself, referenced, as queries do.
class Loose final : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID) const override {
        AddRef();
        return const_cast<Loose*>(this);
    }
    void AddRef() const override { ++fRefs; }
    void Release() const override { --fRefs; }
    // Begins at 1 for the test's own hold. Release only counts down and deletes nothing, since the
    // test keeps the object on the stack.
    mutable int32 fRefs = 1;
};
}  // namespace

TEST_F(ObjectModelTest, FindingTheBossLeavesReferencesAlone) {
    InterfacePtr<ICounter> c(CreateObject2<ICounter>(kCounterBoss));
    ASSERT_TRUE(c);
    InterfacePtr<IName> n(c, UseDefaultIID());
    host::Boss* boss = host::Boss::Of(c);
    ASSERT_TRUE(boss);
    // Taken while c and n both hold the boss, so a reference left behind by either lookup below
    // would show as a higher count.
    const int32 refs = boss->RefCount();
    EXPECT_EQ(host::Boss::Of(n), boss) << "any interface leads to its boss";
    EXPECT_EQ(host::Boss::Of(boss), boss);
    EXPECT_EQ(boss->RefCount(), refs);
    EXPECT_FALSE(host::Boss::Of(nullptr));

    Loose loose;
    // The query inside raises fRefs from 1 to 2, and rejecting the answer must bring it back to 1.
    EXPECT_FALSE(host::Boss::Of(&loose));
    EXPECT_EQ(loose.fRefs, 1) << "the answer of something not a boss is released";
}

TEST_F(ObjectModelTest, DerivedClassInheritsAndOverrides) {
    InterfacePtr<ICounter> c(CreateObject2<ICounter>(kDerivedBoss));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Get(), 100);
    EXPECT_TRUE(InterfacePtr<IName>(c, UseDefaultIID()));
    EXPECT_TRUE(host::ObjectModel::Get().IsKindOf(kDerivedBoss, kCounterBoss));
}

TEST_F(ObjectModelTest, DatabaseNeverReusesUIDsAndCountsDirty) {
    host::DataBase db("test");
    UID a = db.NewUID(kCounterBoss);
    UID b = db.NewUID(kCounterBoss);
    EXPECT_NE(a, kInvalidUID);
    EXPECT_NE(a, b);
    EXPECT_EQ(db.GetClass(a), kCounterBoss);
    // Deletes the lower of the two UIDs, so handing it out again would give c a value below b and
    // fail the comparison.
    db.DeleteUID(a);
    EXPECT_FALSE(db.IsValidUID(a));
    EXPECT_EQ(db.GetClass(a), kInvalidClass);
    EXPECT_FALSE(InterfacePtr<ICounter>(&db, a, IID_ICOUNTER));
    UID c = db.NewUID(kCounterBoss);
    EXPECT_GT(c, b) << "a deleted UID is never handed out again";
    EXPECT_EQ(db.NewUID(0x7E0FF), kInvalidUID);

    // Clears the marks left by creating the objects, so that the count of 1 below comes from Set
    // alone.
    db.SetModified(kFalse);
    InterfacePtr<ICounter> counter(&db, b, IID_ICOUNTER);
    counter->Set(5);
    EXPECT_EQ(db.DirtyCount(), 1);
    EXPECT_TRUE(db.IsModified());
    EXPECT_EQ(GetUIDRef(counter), UIDRef(&db, b));
}

TEST_F(ObjectModelTest, DatabaseRoundTripSkipsDamage) {
    host::DataBase db("a");
    UID u1 = db.NewUID(kCounterBoss);
    UID u2 = db.NewUID(kCounterBoss);
    // The temporary pointer is released at the end of the statement; the value stays with the
    // object in the database, ready for Write.
    InterfacePtr<ICounter>(&db, u1, IID_ICOUNTER)->Set(11);
    InterfacePtr<ICounter>(&db, u2, IID_ICOUNTER)->Set(22);
    db.SetRootUID(u1);
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    ASSERT_EQ(db.Write(w), kSuccess);
    std::vector<uchar> bytes = static_cast<host::BufferStream*>(w.get())->Bytes();

    {
        host::DataBase back("b");
        InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes.data(), bytes.size()));
        std::string err;
        ASSERT_EQ(back.Read(r, &err), kSuccess) << err;
        EXPECT_EQ(back.GetRootUID(), u1);
        EXPECT_EQ(InterfacePtr<ICounter>(&back, u2, IID_ICOUNTER)->Get(), 22);
        // The restored database must carry on numbering after the UIDs it has read, or a new
        // object could collide with u2.
        EXPECT_GT(back.NewUID(kCounterBoss), u2);
    }
    // Cut inside the second record: the first survives, the error says where.
    for (size_t cut : {bytes.size() - 1, bytes.size() - 6, size_t(10), size_t(2)}) {
        host::DataBase back("c");
        InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes.data(), cut));
        std::string err;
        EXPECT_EQ(back.Read(r, &err), kFailure);
        EXPECT_FALSE(err.empty());
        // Only the two cuts near the end leave the first record whole. Those at 10 and 2 fall
        // inside the 20-byte header, so there just the failure and its message are checked.
        if (cut > bytes.size() / 2) {
            ASSERT_TRUE(back.IsValidUID(u1)) << cut;
            EXPECT_EQ(InterfacePtr<ICounter>(&back, u1, IID_ICOUNTER)->Get(), 11);
        }
    }
}

TEST_F(ObjectModelTest, ADamagedFileCannotMakeUIDsWrapRound) {
    // A record numbered with the last UID there is.
    host::DataBase db("a");
    // A single object, so its record directly follows the header and its UID occupies bytes 20 to
    // 23.
    UID kept = db.NewUID(kCounterBoss);
    InterfacePtr<ICounter>(&db, kept, IID_ICOUNTER)->Set(7);
    InterfacePtr<IPMStream> w(StreamUtil::CreateMemoryStreamWrite());
    ASSERT_EQ(db.Write(w), kSuccess);
    std::vector<uchar> bytes = static_cast<host::BufferStream*>(w.get())->Bytes();
    // Header: "TWDB", format, root, next, count; then the record's UID.
    for (size_t at = 20; at < 24; ++at) bytes[at] = 0xFF;
    host::DataBase back("b");
    InterfacePtr<IPMStream> r(StreamUtil::CreateMemoryStreamRead(bytes.data(), bytes.size()));
    std::string err;
    ASSERT_EQ(back.Read(r, &err), kSuccess) << err;
    ASSERT_TRUE(back.IsValidUID(0xFFFFFFFFu));
    EXPECT_EQ(InterfacePtr<ICounter>(&back, 0xFFFFFFFFu, IID_ICOUNTER)->Get(), 7);
    // One past 0xFFFFFFFF would wrap to 0 in 32 bits, so the request has to be refused.
    EXPECT_EQ(back.NewUID(kCounterBoss), kInvalidUID) << "no number is left";
    // Asked twice because a refused request must not move the numbering on and let the next one
    // succeed with a low UID.
    EXPECT_EQ(back.NewUID(kCounterBoss), kInvalidUID);
    EXPECT_EQ(back.AllUIDs().size(), 1u);
}
