// A workspace's text options.
#include "text/ITextOptions.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectUtils.h"
#include "streams/IPMStream.h"

namespace {
class TextOptionsImpl : public CPMUnknown<ITextOptions> {
public:
    explicit TextOptionsImpl(IPMUnknown* boss) : CPMUnknown<ITextOptions>(boss) {}
    bool16 GetTypographersQuotes() const override { return fQuotes; }
    void SetTypographersQuotes(bool16 on) override {
        ::Dirty(this, kTextOptionsImpl);
        // Any nonzero value is stored as kTrue, so the getter gives back just kTrue or kFalse.
        fQuotes = on ? kTrue : kFalse;
    }
    // One routine serves both directions: the stream decides whether the field is read or written.
    void ReadWrite(IPMStream* s, ImplementationID) {
        s->XferBool(fQuotes);
        // Matters after a read, where it brings the value to kTrue or kFalse as the setter does.
        fQuotes = fQuotes ? kTrue : kFalse;
    }

private:
    bool16 fQuotes = kTrue;  // on in a new workspace, as a user expects
};
CREATE_PERSIST_PMINTERFACE(TextOptionsImpl, kTextOptionsImpl);
}  // namespace
