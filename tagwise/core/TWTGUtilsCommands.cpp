// Factories of the plug-in's model commands, each aimed at its target.
#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGTrace.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "document/IDocument.h"
#include "object/IDataBase.h"
#include "object/InterfacePtr.h"
#include "object/ObjectUtils.h"
#include "object/UIDList.h"

namespace {
const char* const kFile = "TWTGUtilsCommands";

// The database is tested first because the last test calls through it; a UID can be well formed
// and still no longer exist there.
bool Usable(const UIDRef& ref) {
    return ref.GetDataBase() && ref.GetUID() != kInvalidUID && ref.GetDataBase()->IsValidUID(ref.GetUID());
}

// Hands back the command unprocessed, with its item list already set; a nullptr means that the
// command could not be created, which has been traced.
ICommand* CreateAimed(ClassID cls, const UIDList& items) {
    ICommand* cmd = CmdUtils::CreateCommand(cls);
    if (!cmd) {
        TW_FAIL(kFile);
        return nullptr;
    }
    cmd->SetItemList(items);
    return cmd;
}
}  // namespace

// Passes on the preferences object that was found, not the document, so both overloads aim at the
// same target. A null document leads QueryPrefs to the session.
ICommand* TWTGUtils::CreateSetPrefsCmd(IDocument* document) {
    InterfacePtr<ITWTGPrefs> prefs(QueryPrefs(document));
    if (!prefs) return nullptr;
    return CreateSetPrefsCmd(static_cast<const IPMUnknown*>(prefs.get()));
}

// Aims at the object that carries the preferences, which need not be the one passed in: for a
// document without its own, that is its workspace.
ICommand* TWTGUtils::CreateSetPrefsCmd(const IPMUnknown* object) {
    InterfacePtr<ITWTGPrefs> prefs(QueryPrefs(object));
    if (!prefs) {
        TW_FAIL(kFile);
        return nullptr;
    }
    UIDRef ref = ::GetUIDRef(prefs);
    if (!Usable(ref)) {
        TW_WARN(kFile, "Invalid prefs UIDRef");
        return nullptr;
    }
    return CreateAimed(kTWTGSetPrefsCmdBoss, UIDList(ref.GetDataBase(), ref.GetUID()));
}

// Here the target must have a class in its database, a different last test from the one in Usable.
ICommand* TWTGUtils::CreateSetDocPrefsCmd(ITWTGDocPrefs* docPrefs) {
    UIDRef ref = ::GetUIDRef(docPrefs);
    if (!ref.GetDataBase() || ref.GetUID() == kInvalidUID) return nullptr;
    if (ref.GetDataBase()->GetClass(ref.GetUID()) == kInvalidClass) return nullptr;
    return CreateAimed(kTWTGSetDocPrefsCmdBoss, UIDList(ref));
}

ICommand* TWTGUtils::CreateSetPageitemLabelInfoCmd(const UIDRef& pageItem) {
    if (!Usable(pageItem)) return nullptr;
    return CreateAimed(kTWTGSetPageitemLabelInfoCmdBoss, UIDList(pageItem));
}
