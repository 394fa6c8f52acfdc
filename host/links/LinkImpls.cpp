// Links and the placed-image data: link by path, state from the file system,
// the links list on the document, image attributes and embedded bytes.
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "links/IDataLink.h"
#include "links/IDataLinkReference.h"
#include "links/IImageAttributes.h"
#include "links/IImageDataAccess.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinkState.h"
#include "links/ForcedLinkState.h"
#include "links/ILinksManager.h"
#include "links/ImageFileInfo.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "layout/PersistUtils.h"
#include "object/CPMUnknown.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// The state is not stored: only the path and the modification time given to SetFile are kept, and
// each query compares that time with the file on disk.
class DataLinkImpl : public CPMUnknown<IDataLink> {
public:
    explicit DataLinkImpl(IPMUnknown* boss) : CPMUnknown<IDataLink>(boss) {}
    ErrorCode GetBaseName(PMString* name) const override {
        if (!name) return kFailure;
        std::string p = fPath.GetUTF8String();
        // "/a/b.png" gives "b.png"; a path without a slash is its own base name. An empty path
        // still sets the name, to empty, before failure is returned.
        size_t slash = p.find_last_of('/');
        *name = PMString(slash == std::string::npos ? p : p.substr(slash + 1));
        return p.empty() ? kFailure : kSuccess;
    }
    ErrorCode GetFullName(PMString* name) const override {
        if (!name) return kFailure;
        *name = fPath;
        return fPath.IsEmpty() ? kFailure : kSuccess;
    }
    const PMString* GetFullName() const override { return &fPath; }
    StateType GetStoredState(uint64* size, uint64* modTime) const override {
        // One look at the file answers the state, the size and the time.
        uint64_t t = 0, bytes = 0;
        // The size is asked for only when the caller wants it; the time is always needed, as the
        // state rests on it.
        host::FileModTimeAndSize(fPath.GetUTF8String(), &t, size ? &bytes : nullptr);
        if (size) *size = bytes;
        if (modTime) *modTime = t;
        // A time of 0 stands for a file that can't be found, and modTime has then been set to 0 as
        // well.
        if (t == 0) return kLinkMissing;
        // Any difference counts, not just a newer file: with 200 recorded, a file at 150 is out of
        // date too.
        return t == fModTime ? kLinkNormal : kLinkOutOfDate;
    }
    uint64 GetRecordedModTime() const override { return fModTime; }
    void SetFile(const PMString& path, uint64 modTime) override {
        host::Change(this, kDataLinkImpl, [&] {
            fPath = path;
            fModTime = modTime;
        });
    }
    // One method serves both directions, so the order of path, then time, is the stored form. The
    // time goes through a signed copy because the stream call takes an int64; the casts bring back
    // the same value.
    void ReadWrite(IPMStream* s, ImplementationID) {
        fPath.ReadWrite(s);
        int64 t = static_cast<int64>(fModTime);
        s->XferInt64(t);
        fModTime = static_cast<uint64>(t);
    }

private:
    PMString fPath;
    uint64 fModTime = 0;
};
CREATE_PERSIST_PMINTERFACE(DataLinkImpl, kDataLinkImpl);

// While this holds a value, it overrides the answers of every link; when empty, the file decides.
std::optional<host::ForcedLinkState> gForcedLinkState;

class LinkStateImpl : public CPMUnknown<ILinkState> {
public:
    explicit LinkStateImpl(IPMUnknown* boss) : CPMUnknown<ILinkState>(boss) {}
    int32 GetLinkNeedsUpdate() const override {
        if (gForcedLinkState) return gForcedLinkState->fNeedsUpdate;
        // A missing file needs an update too. Missing gives 1 here and 1 for blocked, out of date
        // gives 1 and 0, normal gives 0 and 0.
        return State() != IDataLink::kLinkNormal ? 1 : 0;
    }
    int32 IsUpdateBlocked(int16) const override {
        if (gForcedLinkState) return gForcedLinkState->fUpdateBlocked;
        return State() == IDataLink::kLinkMissing ? 1 : 0;
    }

private:
    IDataLink::StateType State() const {
        // Asks the data link on the same object, so this class needs no data of its own. Without
        // one the link counts as missing.
        InterfacePtr<IDataLink> l(this, UseDefaultIID());
        return l ? l->GetStoredState(nullptr, nullptr) : IDataLink::kLinkMissing;
    }
};
CREATE_PMINTERFACE(LinkStateImpl, kLinkStateImpl);
}  // namespace

void host::ForceLinkStateForTests(std::optional<ForcedLinkState> state) { gForcedLinkState = state; }

namespace {

// kImpl lets each holder report its changes under its own implementation ID, though the code is
// shared.
template <typename I, ImplementationID kImpl>
class UIDHolder : public CPMUnknown<I> {
public:
    explicit UIDHolder(IPMUnknown* boss) : CPMUnknown<I>(boss) {}
    UID GetUID() const override { return fUID; }
    void SetUID(UID u) override {
        host::Change(this, kImpl, [&] { fUID = u; });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { s->XferReference(fUID); }

private:
    UID fUID = kInvalidUID;
};
using DataLinkReferenceImpl = UIDHolder<IDataLinkReference, kDataLinkReferenceImpl>;
using LinkObjectReferenceImpl = UIDHolder<ILinkObjectReference, kLinkObjectReferenceImpl>;
// The aliases are needed here: the comma between the template arguments would split the macro's
// arguments.
CREATE_PERSIST_PMINTERFACE(DataLinkReferenceImpl, kDataLinkReferenceImpl);
CREATE_PERSIST_PMINTERFACE(LinkObjectReferenceImpl, kLinkObjectReferenceImpl);

// Keeps link UIDs in the order they were added. AddLink doesn't look for duplicates, so a link
// added twice is counted twice.
class LinksManagerImpl : public CPMUnknown<ILinksManager> {
public:
    explicit LinksManagerImpl(IPMUnknown* boss) : CPMUnknown<ILinksManager>(boss) {}
    int32 GetLinkCount() const override { return static_cast<int32>(fLinks.size()); }
    // With three links, 0 to 2 give a UID; any other index, negative ones included, gives
    // kInvalidUID.
    UID GetNthLinkUID(int32 i) const override {
        return i >= 0 && i < GetLinkCount() ? fLinks[static_cast<size_t>(i)] : kInvalidUID;
    }
    void AddLink(UID l) override {
        host::Change(this, kLinksManagerImpl, [&] { fLinks.push_back(l); });
    }
    void RemoveLink(UID l) override {
        auto it = std::find(fLinks.begin(), fLinks.end(), l);
        // An unknown link returns before host::Change, so no change is reported for it.
        if (it == fLinks.end()) return;
        // Searches again inside the change rather than carrying the iterator in. Only the first
        // match goes, so a link added twice remains once.
        host::Change(this, kLinksManagerImpl, [&] { fLinks.erase(std::find(fLinks.begin(), fLinks.end(), l)); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) { host::XferUIDs(s, fLinks); }

private:
    std::vector<UID> fLinks;
};
CREATE_PERSIST_PMINTERFACE(LinksManagerImpl, kLinksManagerImpl);

class ImageAttributesImpl : public CPMUnknown<IImageAttributes> {
public:
    explicit ImageAttributesImpl(IPMUnknown* boss) : CPMUnknown<IImageAttributes>(boss) {}
    // An absent tag leaves the caller's value untouched. A null value pointer just asks whether
    // the tag is there.
    bool16 GetTag(uint32 tag, int32* value) const override {
        auto it = fTags.find(tag);
        if (it == fTags.end()) return kFalse;
        if (value) *value = it->second;
        return kTrue;
    }
    void SetTag(uint32 tag, int32 value) override {
        host::Change(this, kImageAttributesImpl, [&] { fTags[tag] = value; });
    }
    void RemoveTag(uint32 tag) override {
        if (!fTags.count(tag)) return;
        host::Change(this, kImageAttributesImpl, [&] { fTags.erase(tag); });
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        int32 n = static_cast<int32>(fTags.size());
        s->XferInt32(n);
        if (s->IsReading()) {
            fTags.clear();
            // Each entry takes 8 bytes, a tag and a value of 4 each, so a count of 10 needs 80
            // bytes left. The negative test comes first because the cast would turn such a count
            // into a huge one. A refused count leaves the tags empty.
            if (n < 0 || static_cast<uint64>(n) * 8 > s->BytesLeft()) {
                s->SetFailed();
                return;
            }
            for (int32 i = 0; i < n; ++i) {
                int32 tag = 0, v = 0;
                s->XferInt32(tag);
                s->XferInt32(v);
                fTags[static_cast<uint32>(tag)] = v;
            }
        } else {
            for (auto& [tag, v] : fTags) {
                // The stream calls take variables they can write to, and map keys are const, so
                // copies are passed.
                int32 t = static_cast<int32>(tag), value = v;
                s->XferInt32(t);
                s->XferInt32(value);
            }
        }
    }

private:
    std::map<uint32, int32> fTags;
};
CREATE_PERSIST_PMINTERFACE(ImageAttributesImpl, kImageAttributesImpl);

class ImageDataAccessImpl : public CPMUnknown<IImageDataAccess> {
public:
    explicit ImageDataAccessImpl(IPMUnknown* boss) : CPMUnknown<IImageDataAccess>(boss) {}
    bool16 IsEmbedded() const override { return fEmbedded; }
    // Returns the member itself, so a later Embed or read changes what the caller's reference
    // shows.
    const std::vector<uchar>& GetEmbeddedBytes() const override { return fBytes; }
    void Embed(const std::vector<uchar>& bytes) override {
        host::Change(this, kImageDataAccessImpl, [&] {
            fBytes = bytes;
            fEmbedded = kTrue;
        });
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferBool(fEmbedded);
        int32 n = static_cast<int32>(fBytes.size());
        s->XferInt32(n);
        if (s->IsReading()) {
            fBytes.clear();
            // Tested before the resize, so a damaged count can't ask for more memory than the
            // stream has bytes.
            if (n < 0 || static_cast<uint64>(n) > s->BytesLeft()) {
                s->SetFailed();
                return;
            }
            fBytes.resize(static_cast<size_t>(n));
        }
        // Shared by both directions: when reading, the resize above has made room for exactly n
        // bytes.
        if (n > 0) s->XferByte(fBytes.data(), n);
    }

private:
    bool16 fEmbedded = kFalse;
    std::vector<uchar> fBytes;
};
CREATE_PERSIST_PMINTERFACE(ImageDataAccessImpl, kImageDataAccessImpl);

// The three interfaces sit on one object, which is what lets LinkStateImpl reach the data link
// through itself.
host::ClassDeclarer gLinkClasses([] {
    host::ObjectModel::Get().DeclareClass(kDataLinkBoss, kInvalidClass,
                                          {{IID_IDATALINK, kDataLinkImpl},
                                           {IID_ILINKSTATE, kLinkStateImpl},
                                           {IID_ILINKOBJECTREFERENCE, kLinkObjectReferenceImpl}});
});
}  // namespace
