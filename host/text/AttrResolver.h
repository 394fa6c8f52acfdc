#pragma once
// Finds the attribute values in force for a story's characters (host-internal).
// Order: the character's own attribute, its character style, the paragraph's
// own attribute, its paragraph style, the root paragraph style.
#include <map>
#include "text/TextAttrValue.h"
#include "base/UID.h"
#include "object/UIDRef.h"

class IDataBase;

namespace host {
namespace text {

// The workspace whose style tables and font list serve a database (its
// document's workspace); gNull when there is none.
UIDRef WorkspaceOf(IDataBase* db);

class AttrResolver {
public:
    explicit AttrResolver(IDataBase* db);
    bool Resolve(const AttrSet& charSet, const AttrSet& paraSet, ClassID cls, AttrValue* out) const;
    UID RootCharStyle() const { return fRootChar; }
    UID RootParaStyle() const { return fRootPara; }
    UID CharStyleOf(const AttrSet& charSet) const;
    UID ParaStyleOf(const AttrSet& paraSet) const;
    // The family name of a font attribute's UID ("" when it names none).
    PMString FamilyName(UID font) const;

private:
    const AttrSet* StyleAttrs(UID style) const;
    IDataBase* fDB;
    UID fRootChar = kInvalidUID;
    UID fRootPara = kInvalidUID;
    mutable std::map<UID, AttrSet> fStyles;
};

}  // namespace text
}  // namespace host
