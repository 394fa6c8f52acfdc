// Host commands on the look of page items: graphic attributes and text wrap.
#include "graphics/IGraphicAttrList.h"
#include "graphics/IGraphicAttributes.h"
#include "graphics/IStandOff.h"
#include "application/HostSetup.h"
#include "commands/Command.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectModel.h"

namespace {
// Calls f for the items whose UID is still valid and skips the others. Without an item list or a
// database the loop body never runs.
template <typename F>
void ForItems(const ICommand* cmd, F&& f) {
    const UIDList* items = cmd->GetItemList();
    IDataBase* db = items ? items->GetDataBase() : nullptr;
    for (int32 i = 0; db && i < items->Length(); ++i)
        if (db->IsValidUID(items->At(i))) f(db, items->At(i));
}

class ApplyGraphicAttrsCmd : public Command {
public:
    explicit ApplyGraphicAttrsCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        // The attributes come from the command's own boss, while the targets come from its item
        // list.
        InterfacePtr<IGraphicAttrList> list(this, UseDefaultIID());
        if (!list) return;
        ForItems(this, [&](IDataBase* db, UID u) {
            InterfacePtr<IGraphicAttributes> g(db, u, UseDefaultIID());
            // Attributes go on in list order, so of two with the same kind the later one wins.
            // Items without the interface are passed over.
            if (g)
                for (const GraphicAttribute& a : list->GetAttributes()) g->Apply(a);
        });
    }
};
CREATE_PMINTERFACE(ApplyGraphicAttrsCmd, kApplyGraphicAttrsCmdImpl);

class TextWrapCmd : public Command {
public:
    explicit TextWrapCmd(IPMUnknown* boss) : Command(boss) {}

protected:
    void Do() override {
        // Here IStandOff on the command only carries the wanted mode.
        InterfacePtr<IStandOff> mode(this, UseDefaultIID());
        if (!mode) return;
        ForItems(this, [&](IDataBase* db, UID u) {
            InterfacePtr<IStandOff> so(db, u, UseDefaultIID());
            // Items already in that mode are left untouched.
            if (so && so->GetMode() != mode->GetMode()) so->SetMode(mode->GetMode());
        });
    }
};
CREATE_PMINTERFACE(TextWrapCmd, kTextWrapCmdImpl);

host::ClassDeclarer gGraphicsCommands([] {
    auto& m = host::ObjectModel::Get();
    // The data interface must sit on the same boss as the command, or Do finds nil and returns
    // without changing anything.
    m.DeclareClass(kApplyGraphicAttrsCmdBoss, kInvalidClass,
                   {{IID_ICOMMAND, kApplyGraphicAttrsCmdImpl}, {IID_IGRAPHICATTRLIST, kGraphicAttrListImpl}});
    m.DeclareClass(kTextWrapCmdBoss, kInvalidClass, {{IID_ICOMMAND, kTextWrapCmdImpl}, {IID_ISTANDOFF, kStandOffCmdDataImpl}});
});
}  // namespace
