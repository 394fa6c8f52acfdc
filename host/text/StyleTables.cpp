// Style tables on workspaces, and the styles in them.
#include <algorithm>
#include <vector>

#include "text/IStyleAttributes.h"
#include "text/IStyleInfo.h"
#include "text/IStyleNameTable.h"
#include "text/PersistentName.h"
#include "text/TextComposer.h"
#include "text/TextStyles.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"
#include "streams/StreamXfer.h"

namespace host {
namespace text {

// The tables keep only the pointer to their root's name, so these strings must last as long as the
// tables do.
const char* const kRootCharStyleName = "[No character style]";
const char* const kRootParaStyleName = "[Basic Paragraph]";

namespace {

class StyleInfoImpl : public CPMUnknown<IStyleInfo> {
public:
    explicit StyleInfoImpl(IPMUnknown* boss) : CPMUnknown<IStyleInfo>(boss) {}
    const PMString& GetName() const override { return fName.Get(); }
    // Passes this object and its implementation ID along, so that the right persistent data is
    // marked before the name changes.
    void SetName(const PMString& name) override { fName.Set(this, kStyleInfoImpl, name); }
    void ReadWrite(IPMStream* s, ImplementationID) { fName.ReadWrite(s); }

private:
    PersistentName fName;
};
CREATE_PERSIST_PMINTERFACE(StyleInfoImpl, kStyleInfoImpl);

class StyleAttributesImpl : public CPMUnknown<IStyleAttributes> {
public:
    explicit StyleAttributesImpl(IPMUnknown* boss) : CPMUnknown<IStyleAttributes>(boss) {}
    const AttrSet& GetAttributes() const override { return fAttrs; }
    void SetAttributes(const AttrSet& attrs) override {
        ::Dirty(this, kStyleAttributesImpl);
        fAttrs = attrs;
        // Compositions keep the style stamp in their key, so without this step stories would go on
        // showing lines made with the old attributes.
        BumpStyleStamp();
    }
    void ReadWrite(IPMStream* s, ImplementationID) {
        fAttrs.ReadWrite(s);
        // Reading can bring in different attributes without SetAttributes being called; writing
        // changes nothing and leaves the stamp alone.
        if (s->IsReading()) BumpStyleStamp();
    }

private:
    AttrSet fAttrs;
};
CREATE_PERSIST_PMINTERFACE(StyleAttributesImpl, kStyleAttributesImpl);

// The table keeps its styles in order, the root first. The root is made on
// first use, so that a table read from a file keeps the one it had.
class StyleTableBase : public CPMUnknown<IStyleNameTable> {
public:
    // The derived class passes its own implementation ID, because Dirty must name the
    // implementation whose data changes.
    StyleTableBase(IPMUnknown* boss, ClassID styleClass, ImplementationID impl, const char* rootName)
        : CPMUnknown<IStyleNameTable>(boss), fStyleClass(styleClass), fImpl(impl), fRootName(rootName) {}
    // Can create the root style and dirty the table although it is const, as can the other lookups
    // that call EnsureRoot.
    UID GetRootStyleUID() const override {
        EnsureRoot();
        return fStyles.empty() ? kInvalidUID : fStyles.front();
    }
    UID FindByName(const PMString& name) const override {
        EnsureRoot();
        IDataBase* db = ::GetDataBase(this);
        for (UID u : fStyles) {
            InterfacePtr<IStyleInfo> info(db, u, UseDefaultIID());
            // The first match in table order wins. Nothing in AddStyle keeps names distinct, so a
            // later style of the same name is not found this way.
            if (info && info->GetName() == name) return u;
        }
        return kInvalidUID;
    }
    int32 GetNumStyles() const override {
        EnsureRoot();
        return static_cast<int32>(fStyles.size());
    }
    UID GetNthStyle(int32 i) const override {
        EnsureRoot();
        return i >= 0 && i < static_cast<int32>(fStyles.size()) ? fStyles[static_cast<size_t>(i)] : kInvalidUID;
    }
    void AddStyle(UID style) override {
        // Comes first so that the root takes the front place even when adding a style is the first
        // use of the table.
        EnsureRoot();
        if (style == kInvalidUID || std::find(fStyles.begin(), fStyles.end(), style) != fStyles.end()) return;
        ::Dirty(this, fImpl);
        fStyles.push_back(style);
    }
    // Only the UIDs are stored; the styles keep their names and attributes themselves. No root is
    // made here, which leaves the list as the stream gives it.
    void ReadWrite(IPMStream* s, ImplementationID) { XferUIDs(s, fStyles); }

private:
    void EnsureRoot() const {
        IDataBase* db = ::GetDataBase(this);
        // Does nothing while the first style is still valid. A root whose UID is no longer valid
        // is replaced as if it were missing.
        if (!db || (!fStyles.empty() && db->IsValidUID(fStyles.front()))) return;
        UID root = db->NewUID(fStyleClass);
        // The list stays as it was, so the next call tries again.
        if (root == kInvalidUID) return;
        InterfacePtr<IStyleInfo> info(db, root, UseDefaultIID());
        if (info) info->SetName(PMString(fRootName, PMString::kNoTranslate));
        // Only the paragraph root gets starting values, for size, font face and alignment; the
        // character root is left without attributes.
        if (fStyleClass == kParaStyleBoss) {
            InterfacePtr<IStyleAttributes> a(db, root, UseDefaultIID());
            AttrSet set;
            set.Set(AttrValue::OfReal(kTextAttrPointSizeBoss, kDefaultPointSize));
            set.Set(AttrValue::OfString(kTextAttrFontStyleBoss, DefaultFontFace()));
            set.Set(AttrValue::OfInt(kTextAttrAlignmentBoss, kAlignLeft));
            if (a) a->SetAttributes(set);
        }
        ::Dirty(this, fImpl);
        // The cast is needed because const getters lead here. A lost root is replaced in its
        // place, so the styles after it keep their indices.
        auto& styles = const_cast<std::vector<UID>&>(fStyles);
        if (styles.empty())
            styles.push_back(root);
        else
            styles.front() = root;
    }
    ClassID fStyleClass;
    ImplementationID fImpl;
    const char* fRootName;
    std::vector<UID> fStyles;
};

// Differs from the paragraph table only in the style class, the implementation ID and the root's
// name.
class CharStyleTableImpl : public StyleTableBase {
public:
    explicit CharStyleTableImpl(IPMUnknown* boss)
        : StyleTableBase(boss, kCharStyleBoss, kCharStyleTableImpl, kRootCharStyleName) {}
};
CREATE_PERSIST_PMINTERFACE(CharStyleTableImpl, kCharStyleTableImpl);

class ParaStyleTableImpl : public StyleTableBase {
public:
    explicit ParaStyleTableImpl(IPMUnknown* boss)
        : StyleTableBase(boss, kParaStyleBoss, kParaStyleTableImpl, kRootParaStyleName) {}
};
CREATE_PERSIST_PMINTERFACE(ParaStyleTableImpl, kParaStyleTableImpl);

}  // namespace

UID AddStyle(const UIDRef& workspace, PMIID table, const PMString& name, const AttrSet& attrs) {
    InterfacePtr<IStyleNameTable> t(workspace, table);
    IDataBase* db = workspace.GetDataBase();
    // Checked before NewUID, so a workspace without the table does not end up with a style that no
    // table lists.
    if (!t || !db) return kInvalidUID;
    // A table ID other than the paragraph one makes a character style.
    UID style = db->NewUID(table == IID_IPARASTYLENAMETABLE ? kParaStyleBoss : kCharStyleBoss);
    if (style == kInvalidUID) return kInvalidUID;
    InterfacePtr<IStyleInfo> info(db, style, UseDefaultIID());
    InterfacePtr<IStyleAttributes> a(db, style, UseDefaultIID());
    if (info) info->SetName(name);
    if (a) a->SetAttributes(attrs);
    // Listed last, once it has its name and attributes. On first use this call also makes the
    // root, which still goes ahead of the new style.
    t->AddStyle(style);
    return style;
}

}  // namespace text
}  // namespace host
