// The font manager: a configurable table of families and faces. Families and
// faces are small counted objects made on each query.
#include "fonts/IFontFamily.h"
#include "fonts/IFontGroup.h"
#include "fonts/IFontMgr.h"
#include "fonts/InstalledFonts.h"
#include "fonts/IPMFont.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace host {
// Both the first contents of the table and what the shutdown hook puts back. Each -1 means no face
// is refused, and fUnavailable, left out here, takes its default of false.
std::vector<FontFamilyDescription> DefaultFonts() {
    return {{"Arial", {"Regular", "Bold", "Italic", "Bold Italic"}, -1},
            {"Helvetica", {"Regular", "Bold"}, -1},
            {"Times", {"Roman", "Bold"}, -1}};
}

bool& FontManagerInstalled();

namespace {
// The table is built on the first call, so static objects that run code at load time can use it
// whatever their order of initialisation.
std::vector<FontFamilyDescription>& Fonts() {
    static std::vector<FontFamilyDescription> fonts = DefaultFonts();
    return fonts;
}
}  // namespace

bool& FontManagerInstalled() {
    static bool installed = true;
    return installed;
}

// Replaces the table as a whole. IDs are positions in the table, so an ID handed out earlier may
// now name another family or none; Family objects already made keep their own copy of the
// description.
void SetInstalledFonts(const std::vector<FontFamilyDescription>& families) { Fonts() = families; }
void SetFontManagerInstalled(bool installed) { FontManagerInstalled() = installed; }
const std::vector<FontFamilyDescription>& InstalledFonts() { return Fonts(); }
}  // namespace host

namespace {

// A counted object that answers only for its own interface.
template <typename I>
class Counted : public I {
public:
    // A match adds a reference that the caller must release; any other interface ID gives nil and
    // leaves the count alone.
    IPMUnknown* QueryInterface(PMIID iid) const override {
        if (iid != IID_IUNKNOWN && iid != static_cast<PMIID>(I::kDefaultIID)) return nullptr;
        AddRef();
        return const_cast<Counted*>(this);
    }
    void AddRef() const override { ++fRef; }
    // The last release deletes the object, so instances must come from new and never live on the
    // stack.
    void Release() const override {
        if (--fRef == 0) delete this;
    }
    // Must stay virtual: Release deletes through Counted, and the strings and vectors of the
    // derived classes are freed only this way.
    virtual ~Counted() = default;

private:
    // Starts at 1 for the creator, which is why the Query methods return a new object without
    // calling AddRef.
    mutable int32 fRef = 1;
};

class Face : public Counted<IPMFont> {
public:
    Face(std::string family, std::string face) : fFamily(std::move(family)), fFace(std::move(face)) {}
    PMString GetFaceName() const override { return PMString(fFace.c_str(), PMString::kNoTranslate); }
    PMString GetFamilyName() const override { return PMString(fFamily.c_str(), PMString::kNoTranslate); }

private:
    std::string fFamily, fFace;
};

class Family : public Counted<IFontFamily> {
public:
    Family(host::FontFamilyDescription description, FontFamilyID id) : fDescription(std::move(description)), fID(id) {}
    FontFamilyID GetFamilyID() const override { return fID; }
    PMString GetFamilyName() const override { return PMString(fDescription.fName.c_str(), PMString::kNoTranslate); }
    int32 GetNumFaces() const override { return static_cast<int32>(fDescription.fFaces.size()); }
    // GetNumFaces still counts the faces that cannot be loaded. With four faces and
    // fMissingFaceFrom 2, indices 0 and 1 give a face while 2 and 3 give nil, so callers must test
    // the result.
    IPMFont* QueryFace(int32 index, int32, int32, int32) const override {
        if (index < 0 || index >= GetNumFaces()) return nullptr;
        if (fDescription.fMissingFaceFrom >= 0 && index >= fDescription.fMissingFaceFrom) return nullptr;
        // The face copies both names and holds no link to the family, so it may outlive it.
        return new Face(fDescription.fName, fDescription.fFaces[static_cast<size_t>(index)]);
    }

private:
    host::FontFamilyDescription fDescription;
    FontFamilyID fID;
};

class Group : public Counted<IFontGroup> {
public:
    Group(std::string name, K2Vector<FontFamilyID> ids) : fName(std::move(name)), fIDs(std::move(ids)) {}
    PMString GetGroupName() const override { return PMString(fName.c_str(), PMString::kNoTranslate); }
    int32 GetNumFamilies() const override { return fIDs.Length(); }
    FontFamilyID GetFontFamilyID(int32 index) const override {
        return index >= 0 && index < fIDs.Length() ? fIDs[static_cast<size_t>(index)] : kInvalidFontFamilyID;
    }
    K2Vector<FontFamilyID> GetFontFamilyIDs() const override { return fIDs; }

private:
    std::string fName;
    K2Vector<FontFamilyID> fIDs;
};

// Index 0 becomes ID 1, which keeps zero free; QueryFontFamilyByID subtracts the 1 again.
FontFamilyID IDOfIndex(size_t index) { return static_cast<FontFamilyID>(index + 1); }

// The family object of the table entry; nil when it is unavailable.
IFontFamily* MakeFamily(size_t index) {
    const auto& all = host::InstalledFonts();
    if (index >= all.size() || all[index].fUnavailable) return nullptr;
    return new Family(all[index], IDOfIndex(index));
}

// The first available family of the name: its table index, or -1.
int32 FindFamily(const PMString& name) {
    std::string n = name.GetUTF8String();
    const auto& all = host::InstalledFonts();
    // An unavailable entry does not end the search, so a later entry of the same name can still
    // answer.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].fName == n && !all[i].fUnavailable) return static_cast<int32>(i);
    return -1;
}

class FontMgrImpl : public CPMUnknown<IFontMgr> {
public:
    explicit FontMgrImpl(IPMUnknown* boss) : CPMUnknown<IFontMgr>(boss) {}
    // Looks at listed names only and ignores fMissingFaceFrom, so a face reported here can still
    // come back nil from QueryFace.
    int32 IsFontAvailable(const PMString& familyName, const PMString* faceName, uint32, int32, int32) const override {
        std::string n = familyName.GetUTF8String();
        bool anyFace = !faceName || faceName->IsEmpty();
        std::string face = anyFace ? std::string() : faceName->GetUTF8String();
        for (const auto& f : host::InstalledFonts()) {
            // Entries may share a name, so a face not found in one entry is sought in the next.
            if (f.fName != n || f.fUnavailable) continue;
            if (anyFace) return 1;
            for (const auto& x : f.fFaces)
                if (x == face) return 1;
        }
        return 0;
    }
    int32 ValidateFontFamily(const PMString& familyName, uint32) const override {
        return FindFamily(familyName) >= 0 ? 1 : 0;
    }
    int32 GetNumFamilies() const override { return static_cast<int32>(host::InstalledFonts().size()); }
    IFontFamily* QueryFontFamily(int32 index) const override {
        // Negative values stop before the cast to an unsigned index; MakeFamily checks the upper
        // end.
        return index < 0 ? nullptr : MakeFamily(static_cast<size_t>(index));
    }
    IFontFamily* QueryFontFamily(const PMString& familyName) const override {
        int32 i = FindFamily(familyName);
        return i < 0 ? nullptr : MakeFamily(static_cast<size_t>(i));
    }
    // Unlike FindFamily, this takes in unavailable entries. For a table of Arial, Times, Arial,
    // the group of Arial holds IDs 1 and 3.
    IFontGroup* QueryFontGroup(const PMString& familyName) const override {
        std::string n = familyName.GetUTF8String();
        const auto& all = host::InstalledFonts();
        K2Vector<FontFamilyID> ids;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].fName == n) ids.Append(IDOfIndex(i));
        return ids.empty() ? nullptr : new Group(n, std::move(ids));
    }
    IFontFamily* QueryFontFamilyByID(FontFamilyID id) const override {
        return id <= 0 ? nullptr : MakeFamily(static_cast<size_t>(id) - 1);
    }
    IPMFont* QueryFont(const IFontFamily* family, int32 faceIndex, int32 options, int32 script,
                       int32 reserved) const override {
        return family ? family->QueryFace(faceIndex, options, script, reserved) : nullptr;
    }
};
CREATE_PMINTERFACE(FontMgrImpl, kFontMgrImpl);

host::ClassDeclarer gFontMgrAddIn([] {
    // The switch is read when this function runs, so setting it afterwards does not change a
    // session boss already filled in.
    if (host::FontManagerInstalled()) host::ObjectModel::Get().AddIn(kSessionBoss, {{IID_IFONTMGR, kFontMgrImpl}});
});
host::ShutdownHook gFontReset([] {
    host::SetInstalledFonts(host::DefaultFonts());
    host::SetFontManagerInstalled(true);
});
}  // namespace
