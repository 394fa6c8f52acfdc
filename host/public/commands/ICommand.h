#pragma once
// The handle of a command object, as CmdUtils::CreateCommand returns it.
// The command's class is ::GetClass(cmd) (object/ObjectUtils.h).
#include "object/IPMUnknown.h"
#include "object/ObjectUtils.h"  // ::GetClass(cmd), the command's class
#include "object/UIDList.h"
#include "base/PMString.h"
#include "ids/HostInterfaceIDs.h"

class Command;
class IDataBase;

class ICommand : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ICOMMAND };
    // Undoability values (SetUndoability).
    //  kUndoNotRequired (0): the command is not recorded for undo; what it
    //    changed stays when the step around it is undone.
    //  kRegularUndo (1, the default): recorded. A command whose HasOwnUndo()
    //    answers true is undone and redone by its own Undo/Redo; any other is
    //    restored by the host from the persistent data it marked dirty,
    //    created or deleted.
    enum Undoability { kUndoNotRequired = 0, kRegularUndo = 1 };
    // Command state: not yet processed, done, undone (by Undo, or by an abort).
    enum State { kNotDone = 0, kDone = 1, kUndone = 2 };

    // The item list: never nil; empty (on no database) until SetItemList.
    virtual const UIDList* GetItemList() const = 0;
    virtual void SetItemList(const UIDList& list) = 0;
    // The database a command without items acts on (for the document
    // notifications); nil: the item list's database.
    virtual void SetTarget(IDataBase* db) = 0;
    virtual IDataBase* GetTarget() const = 0;

    // The name: the one given with SetName, else what the command's CreateName gives ("" for none).
    virtual PMString GetName() const = 0;
    virtual void SetName(const PMString& name) = 0;

    virtual int32 GetUndoability() const = 0;
    virtual void SetUndoability(int32 undoability) = 0;

    // After processing: the error code ProcessCommand returned (kSuccess before).
    [[nodiscard]] virtual ErrorCode GetCommandError() const = 0;
    virtual int32 GetCommandState() const = 0;

    // Host-internal: the implementation behind this handle.
    virtual Command* GetCommandImpl() = 0;

protected:
    ~ICommand() = default;
};
