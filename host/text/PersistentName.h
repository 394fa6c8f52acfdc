#pragma once
// A name an object keeps in its persistent data (a document font family's,
// a style's). It is never translated; setting it marks the implementation
// dirty first, as the command processor expects of a setter.
#include "base/PMString.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace host {
class PersistentName {
public:
    const PMString& Get() const { return fName; }
    void Set(const IPMUnknown* owner, ImplementationID impl, const PMString& name) {
        ::Dirty(owner, impl);
        fName = name;
        fName.SetTranslatable(kFalse);
    }
    void ReadWrite(IPMStream* s) {
        fName.ReadWrite(s);
        fName.SetTranslatable(kFalse);
    }

private:
    PMString fName;
};
}  // namespace host
