#pragma once
// Base of every command implementation (host and plug-in).
//
// A command implementation derives from Command, is registered with
// CREATE_PMINTERFACE(MyCmd, kMyCmdImpl), and is aggregated under IID_ICOMMAND
// on its command class (host::ObjectModel::DeclareClass, or the plug-in's
// resource file), next to its data interfaces (IIntData, IUIDData, ... or the
// command's own change record).
//
// Item list: never nil. A new command's list is empty (on no database) until
// SetItemList, so an observer looking at a command before its Do (change
// kBeforeDoMessage) always gets a list, possibly empty.
//
// Processing (CmdUtils::ProcessCommand): notification kBeforeDoMessage, Do,
// then (on success) DoNotify and notification kAfterDoMessage. A Do that
// fails (an error code set while it ran, or an injected fault) gets no
// DoNotify and no kAfterDoMessage; what it changed stays part of the undo
// step.
// Undo: when HasOwnUndo() answers false (the default) the host restores
// automatically what the command changed: every persistent implementation it
// marked dirty (::Dirty), every object it created or deleted; redo re-applies
// the after-state. A command that restores by itself overrides HasOwnUndo() to
// answer kTrue and then its Undo() and Redo() are called instead (and the host
// keeps nothing of what its own Do marked dirty; commands it processes inside
// its Do are recorded and undone as usual). Overriding Undo/Redo alone does
// not switch off the automatic restore.
#include "commands/ICommand.h"
#include "object/CPMUnknown.h"

namespace host {
class CommandProcessor;
}

class Command : public CPMUnknown<ICommand> {
public:
    explicit Command(IPMUnknown* boss);
    ~Command() override;

    const UIDList* GetItemList() const override { return &fItemList; }
    void SetItemList(const UIDList& list) override;
    void SetTarget(IDataBase* db) override { fTarget = db; }
    IDataBase* GetTarget() const override { return fTarget; }
    PMString GetName() const override;
    void SetName(const PMString& name) override;
    int32 GetUndoability() const override { return fUndoability; }
    void SetUndoability(int32 undoability) override { fUndoability = undoability; }
    ErrorCode GetCommandError() const override { return fError; }
    int32 GetCommandState() const override { return fState; }
    Command* GetCommandImpl() override { return this; }

protected:
    // Whether the command may run when memory is low (recorded only). Default true.
    virtual bool16 LowMemIsOK() const;
    virtual void Do() = 0;
    // Called only when HasOwnUndo() answers true. Defaults do nothing.
    virtual void Undo();
    virtual void Redo();
    // After a successful Do. Default: nothing.
    virtual void DoNotify();
    // A new string owned by the caller, or nil for no name. Default nil.
    virtual PMString* CreateName();
    // True: Undo/Redo restore this command's own changes. Default false.
    virtual bool16 HasOwnUndo() const;

private:
    friend class host::CommandProcessor;
    UIDList fItemList;
    IDataBase* fTarget = nullptr;
    PMString fName;
    bool fHasName = false;
    int32 fUndoability = kRegularUndo;
    ErrorCode fError = kSuccess;
    int32 fState = kNotDone;
};
