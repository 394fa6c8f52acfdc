/*
 * Looks up attribute values through the layers of local and style settings, stopping at the first
 * that sets the class. The constructor finds the root styles through the document's workspace, and
 * they stand in where no style is applied. Style attributes are fetched on demand and kept in
 * fStyles for the resolver's lifetime.
 */
#include "text/AttrResolver.h"

#include "text/IDocFontFamily.h"
#include "text/IStyleAttributes.h"
#include "text/IStyleNameTable.h"
#include "document/IDocument.h"
#include "object/IDataBase.h"
#include "ids/HostClassIDs.h"
#include "object/InterfacePtr.h"

namespace host {
namespace text {

UIDRef WorkspaceOf(IDataBase* db) {
    if (!db) return UIDRef::gNull;
    InterfacePtr<IDocument> doc(db, db->GetRootUID(), UseDefaultIID());
    if (!doc) return UIDRef::gNull;
    return doc->GetDocWorkSpace();
}

AttrResolver::AttrResolver(IDataBase* db) : fDB(db) {
    UIDRef ws = WorkspaceOf(db);
    InterfacePtr<IStyleNameTable> chars(ws, IID_ICHARSTYLENAMETABLE);
    InterfacePtr<IStyleNameTable> paras(ws, IID_IPARASTYLENAMETABLE);
    // Without a table the root stays kInvalidUID, for which StyleAttrs returns null, so that layer
    // is skipped.
    if (chars) fRootChar = chars->GetRootStyleUID();
    if (paras) fRootPara = paras->GetRootStyleUID();
}

const AttrSet* AttrResolver::StyleAttrs(UID style) const {
    if (style == kInvalidUID) return nullptr;
    auto it = fStyles.find(style);
    if (it != fStyles.end()) return &it->second;
    InterfacePtr<IStyleAttributes> a(fDB, style, UseDefaultIID());
    // A style without attributes is cached as an empty set. The set is a copy, so later changes to
    // a style already looked up are not seen by this resolver. Map entries do not move, so
    // returned pointers outlast later insertions.
    AttrSet& slot = fStyles[style];
    if (a) slot = a->GetAttributes();
    return &slot;
}

UID AttrResolver::CharStyleOf(const AttrSet& charSet) const {
    const AttrValue* v = charSet.Find(kAppliedCharStyleAttr);
    return v && v->fUID != kInvalidUID ? v->fUID : fRootChar;
}

UID AttrResolver::ParaStyleOf(const AttrSet& paraSet) const {
    const AttrValue* v = paraSet.Find(kAppliedParaStyleAttr);
    return v && v->fUID != kInvalidUID ? v->fUID : fRootPara;
}

bool AttrResolver::Resolve(const AttrSet& charSet, const AttrSet& paraSet, ClassID cls, AttrValue* out) const {
    const AttrValue* v = charSet.Find(cls);
    if (!v) {
        const AttrSet* cs = StyleAttrs(CharStyleOf(charSet));
        if (cs) v = cs->Find(cls);
    }
    if (!v) v = paraSet.Find(cls);
    if (!v) {
        const AttrSet* ps = StyleAttrs(ParaStyleOf(paraSet));
        if (ps) v = ps->Find(cls);
    }
    if (!v) {
        // If the applied paragraph style is "Quote" and lacks the class, the root paragraph style
        // still gets its turn.
        const AttrSet* root = StyleAttrs(fRootPara);
        if (root) v = root->Find(cls);
    }
    if (!v) return false;
    // A null out only asks whether the class is set; when nothing is found, out is left unchanged.
    if (out) *out = *v;
    return true;
}

PMString AttrResolver::FamilyName(UID font) const {
    InterfacePtr<IDocFontFamily> f(fDB, font, UseDefaultIID());
    return f ? f->GetFamilyName() : PMString();
}

}  // namespace text
}  // namespace host
