// Host implementations of the command data interfaces, plain and persistent.
#include "commands/IBoolData.h"
#include "commands/IIntData.h"
#include "commands/IRangeData.h"
#include "commands/IStringData.h"
#include "commands/IUIDData.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace {

// Holds its value in memory alone: Set marks nothing dirty and there is no ReadWrite. The
// persistent class below shares the field and getter and adds both, and the other data types here
// follow the same pairing.
class IntDataImpl : public CPMUnknown<IIntData> {
public:
    explicit IntDataImpl(IPMUnknown* boss) : CPMUnknown<IIntData>(boss) {}
    void Set(int32 v) override { fValue = v; }
    int32 GetInt32() const override { return fValue; }

protected:
    int32 fValue = 0;
};
class PersistIntDataImpl : public IntDataImpl {
public:
    using IntDataImpl::IntDataImpl;
    // An equal value returns before ::Dirty, so Set(5) on a stored 5 adds nothing to an undo step.
    // A new object starts at 0, so Set(0) on it marks nothing either.
    void Set(int32 v) override {
        if (v == fValue) return;
        fValue = v;
        ::Dirty(this, kPersistIntDataImpl);
    }
    // One routine both saves and loads, as the stream's direction decides which way the value
    // moves. Loading writes the field directly instead of through Set, so reading a state back
    // does not mark the object dirty again.
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferInt32(fValue); }
};

class BoolDataImpl : public CPMUnknown<IBoolData> {
public:
    explicit BoolDataImpl(IPMUnknown* boss) : CPMUnknown<IBoolData>(boss) {}
    // Any nonzero input is stored as kTrue, so the field holds one of just two values and can be
    // compared with ==.
    void Set(bool16 v) override { fValue = v ? kTrue : kFalse; }
    bool16 GetBool() const override { return fValue; }

protected:
    bool16 fValue = kFalse;
};
class PersistBoolDataImpl : public BoolDataImpl {
public:
    using BoolDataImpl::BoolDataImpl;
    void Set(bool16 v) override {
        // Normalised before the comparison: Set(2) on a stored kTrue gives n == kTrue and returns.
        // Comparing the raw 2 would take it for a change.
        bool16 n = v ? kTrue : kFalse;
        if (n == fValue) return;
        fValue = n;
        ::Dirty(this, kPersistBoolDataImpl);
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferBool(fValue); }
};

// The three Set forms all end in the virtual Store, so the persistent class overrides that one
// method to catch every change.
class UIDDataImpl : public CPMUnknown<IUIDData> {
public:
    explicit UIDDataImpl(IPMUnknown* boss) : CPMUnknown<IUIDData>(boss) {}
    void Set(const UIDRef& ref) override { Store(ref); }
    void Set(IDataBase* db, UID uid) override { Store(UIDRef(db, uid)); }
    // A null object clears the reference to UIDRef::gNull.
    void Set(const IPMUnknown* object) override { Store(object ? ::GetUIDRef(object) : UIDRef::gNull); }
    UIDRef GetRef() const override { return fRef; }
    UID Get() const override { return fRef.GetUID(); }
    IDataBase* GetItemDataBase() const override { return fRef.GetDataBase(); }
    // Gives nil when no database or no valid UID is set, so callers must test the result before
    // use.
    IPMUnknown* Instantiate(PMIID iid) const override {
        if (!fRef.GetDataBase() || fRef.GetUID() == kInvalidUID) return nullptr;
        return fRef.GetDataBase()->Instantiate(fRef.GetUID(), iid);
    }

protected:
    virtual void Store(const UIDRef& ref) { fRef = ref; }
    UIDRef fRef;
};
class PersistUIDDataImpl : public UIDDataImpl {
public:
    using UIDDataImpl::UIDDataImpl;
    void ReadWrite(IPMStream* s, ImplementationID) {
        // Only the UID is streamed. The local copy gives XferReference a variable to fill, and the
        // reference is rebuilt only when reading, with the database this object itself lives in.
        UID uid = fRef.GetUID();
        s->XferReference(uid);
        if (s->IsReading()) fRef = UIDRef(::GetDataBase(this), uid);
    }

protected:
    void Store(const UIDRef& ref) override {
        if (ref == fRef) return;
        fRef = ref;
        ::Dirty(this, kPersistUIDDataImpl);
    }
};

class RangeDataImpl : public CPMUnknown<IRangeData> {
public:
    explicit RangeDataImpl(IPMUnknown* boss) : CPMUnknown<IRangeData>(boss) {}
    // The values are stored as given, with no ordering or clamping: Set(9, 4, lean) makes Start()
    // 9 and End() 4.
    void Set(int32 start, int32 end, int32 lean) override {
        fStart = start;
        fEnd = end;
        fLean = lean;
    }
    int32 Start() const override { return fStart; }
    int32 End() const override { return fEnd; }
    int32 GetLean() const override { return fLean; }

protected:
    int32 fStart = 0, fEnd = 0, fLean = kLeanForward;
};
class PersistRangeDataImpl : public RangeDataImpl {
public:
    using RangeDataImpl::RangeDataImpl;
    void Set(int32 start, int32 end, int32 lean) override {
        // All three values must match to skip the mark: the same start and end with another lean
        // is still a change.
        if (start == fStart && end == fEnd && lean == fLean) return;
        RangeDataImpl::Set(start, end, lean);
        ::Dirty(this, kPersistRangeDataImpl);
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        // This order is the layout of the saved bytes for reading and writing alike. Swapping the
        // first two lines would make states saved earlier load with start and end exchanged.
        s->XferInt32(fStart);
        s->XferInt32(fEnd);
        s->XferInt32(fLean);
    }
};

class StringDataImpl : public CPMUnknown<IStringData> {
public:
    explicit StringDataImpl(IPMUnknown* boss) : CPMUnknown<IStringData>(boss) {}
    void Set(const PMString& v) override { fValue = v; }
    PMString GetString() const override { return fValue; }

protected:
    PMString fValue;
};
class PersistStringDataImpl : public StringDataImpl {
public:
    using StringDataImpl::StringDataImpl;
    void Set(const PMString& v) override {
        // The same text with another translatable flag counts as a change, because the flag is
        // part of what the string means to whoever displays it.
        if (v.GetUTF16() == fValue.GetUTF16() && v.IsTranslatable() == fValue.IsTranslatable()) return;
        fValue = v;
        ::Dirty(this, kPersistStringDataImpl);
    }
    void ReadWrite(IPMStream* s, ImplementationID) { fValue.ReadWrite(s); }
};

}  // namespace

CREATE_PMINTERFACE(IntDataImpl, kIntDataImpl);
CREATE_PMINTERFACE(BoolDataImpl, kBoolDataImpl);
CREATE_PMINTERFACE(UIDDataImpl, kUIDDataImpl);
CREATE_PMINTERFACE(RangeDataImpl, kRangeDataImpl);
CREATE_PMINTERFACE(StringDataImpl, kStringDataImpl);
// The id given here must be the one the class passes to ::Dirty, since that mark names the
// implementation whose state has changed.
CREATE_PERSIST_PMINTERFACE(PersistIntDataImpl, kPersistIntDataImpl);
CREATE_PERSIST_PMINTERFACE(PersistBoolDataImpl, kPersistBoolDataImpl);
CREATE_PERSIST_PMINTERFACE(PersistUIDDataImpl, kPersistUIDDataImpl);
CREATE_PERSIST_PMINTERFACE(PersistRangeDataImpl, kPersistRangeDataImpl);
CREATE_PERSIST_PMINTERFACE(PersistStringDataImpl, kPersistStringDataImpl);
