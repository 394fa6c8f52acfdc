#pragma once
// Test-only classes for the command machinery tests (IDs 0x7E700-0x7E7FF).
#include <functional>
#include <string>
#include <vector>

#include "commands/CObserver.h"
#include "commands/CmdUtils.h"
#include "commands/Command.h"
#include "commands/ICommand.h"
#include "object/DataBase.h"
#include "object/IPMUnknown.h"

namespace cmdtest {
constexpr PMIID IID_IVALUE = 0x7E701;
constexpr PMIID IID_ITESTOBSERVER = 0x7E702;
constexpr PMIID IID_ITESTOBSERVER2 = 0x7E703;

constexpr ClassID kCTValueBoss = 0x7E701;      // an object with a persistent value
constexpr ClassID kCTTestDocBoss = 0x7E702;    // a root with a value and a subject
constexpr ClassID kCTObserverBoss = 0x7E703;   // a test observer (two observers on it)
constexpr ClassID kCTSetValueCmdBoss = 0x7E710;
constexpr ClassID kCTOwnUndoCmdBoss = 0x7E711;
constexpr ClassID kCTCreateCmdBoss = 0x7E712;
constexpr ClassID kCTDeleteCmdBoss = 0x7E713;
constexpr ClassID kCTNestedCmdBoss = 0x7E714;
constexpr ClassID kCTNoUndoCmdBoss = 0x7E715;
constexpr ClassID kCTSelfDirtyBoss = 0x7E704;  // its value sets itself to 100 (and marks dirty) when built
constexpr ClassID kCTUnregisteredCmdBoss = 0x7E7FE;  // declared nowhere

constexpr ImplementationID kCTValuePrstImpl = 0x7E701;
constexpr ImplementationID kCTTestObserverImpl = 0x7E702;
constexpr ImplementationID kCTTestObserver2Impl = 0x7E703;
constexpr ImplementationID kCTSelfDirtyImpl = 0x7E704;
constexpr ImplementationID kCTSetValueCmdImpl = 0x7E710;
constexpr ImplementationID kCTOwnUndoCmdImpl = 0x7E711;
constexpr ImplementationID kCTCreateCmdImpl = 0x7E712;
constexpr ImplementationID kCTDeleteCmdImpl = 0x7E713;
constexpr ImplementationID kCTNestedCmdImpl = 0x7E714;
constexpr ImplementationID kCTNoUndoCmdImpl = 0x7E715;

// A persistent value: an int32 and a text. Setters mark it dirty after the change.
class IValue : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IVALUE };
    virtual int32 Get() const = 0;
    virtual void Set(int32 v) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& t) = 0;
    // Marks dirty before it changes the value (as some host setters do).
    virtual void SetDirtyFirst(int32 v) = 0;

protected:
    ~IValue() = default;
};

// The own-undo command's switches and counters.
struct OwnUndoLog {
    int32 fUndos = 0, fRedos = 0;
    bool fRestore = true;  // false: Undo and Redo do nothing
    ErrorCode fRedoError = kSuccess;  // set as the global error code by Redo
};
OwnUndoLog& OwnLog();

// What a test observer saw.
struct Seen {
    ClassID fChange;
    PMIID fProtocol;
    void* fChangedBy;
    ClassID fSenderClass;  // class of the changedBy object (a command), or 0
    int32 fValueAtCall;    // value of the probe object at delivery, -1 without probe
};
// The observer's behaviour hook: called inside Update.
using UpdateHook = std::function<void(ClassID change, ISubject* subject, const PMIID& protocol, void* changedBy)>;
struct ObserverRecord {
    std::vector<Seen> fSeen;
    UpdateHook fHook;
    UIDRef fProbe;
};
// The record of the observer under IID_ITESTOBSERVER (index 0) or IID_ITESTOBSERVER2 (1) of an observer object.
ObserverRecord& RecordOf(IPMUnknown* observerObject, int32 which = 0);

// Helpers.
UID NewValue(host::DataBase& db, int32 v, const std::string& text = std::string());
int32 ValueOf(host::DataBase& db, UID uid);
std::string TextOf(host::DataBase& db, UID uid);
// Makes db a document: a root of kCTTestDocBoss (with ISubject); returns its UID.
UID MakeRoot(host::DataBase& db);
// Creates a command of the class with item list and the integer data set; referenced.
ICommand* MakeCmd(ClassID cls, host::DataBase& db, const std::vector<UID>& items, int32 value);
ErrorCode RunCmd(ClassID cls, host::DataBase& db, const std::vector<UID>& items, int32 value);
}  // namespace cmdtest
