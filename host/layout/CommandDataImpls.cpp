// Data interfaces of the document model's commands (not persistent).
#include "layout/INewLayerCmdData.h"
#include "layout/IPageItemCreationData.h"
#include "layout/IPointListData.h"
#include "layout/IStoryOutput.h"
#include "layout/ITextColumnData.h"
#include "commands/ICommand.h"
#include "ids/HostImplIDs.h"
#include "object/InterfacePtr.h"
#include "links/IImportCmdData.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"

namespace {
// The command these data belong to works on `db` (so its document is notified
// even before it has items).
void TargetCommand(const IPMUnknown* data, IDataBase* db) {
    // The data interface sits on the same boss as its command, so asking the data object for
    // ICommand reaches the command that carries it. On a boss without a command, or with a null
    // database, the target stays as it was.
    InterfacePtr<ICommand> cmd(data, UseDefaultIID());
    if (cmd && db) cmd->SetTarget(db);
}

// Until Set is called the getters give a null database, kInvalidClass and kInvalidUID, which a
// reader can tell from real values.
class PageItemCreationDataImpl : public CPMUnknown<IPageItemCreationData> {
public:
    explicit PageItemCreationDataImpl(IPMUnknown* boss) : CPMUnknown<IPageItemCreationData>(boss) {}
    // The third argument is taken but not kept. The database is a plain pointer that this object
    // does not own, so it has to outlive the command's use of it.
    void Set(IDataBase* db, ClassID cls, const IPMUnknown*, UID parent, const PMPointList& points) override {
        fDB = db, fClass = cls, fParent = parent, fPoints = points;
        TargetCommand(this, db);
    }
    IDataBase* GetDataBase() const override { return fDB; }
    ClassID GetItemClass() const override { return fClass; }
    UID GetParent() const override { return fParent; }
    // The reference points at the member itself, so it ends with this object and a later Set
    // changes what it shows.
    const PMPointList& GetPoints() const override { return fPoints; }

private:
    IDataBase* fDB = nullptr;
    ClassID fClass = kInvalidClass;
    UID fParent = kInvalidUID;
    PMPointList fPoints;
};
CREATE_PMINTERFACE(PageItemCreationDataImpl, kPageItemCreationDataImpl);

class PointListDataImpl : public CPMUnknown<IPointListData> {
public:
    explicit PointListDataImpl(IPMUnknown* boss) : CPMUnknown<IPointListData>(boss) {}
    // Both overloads replace the whole list; nothing here appends to it.
    void Set(const K2Vector<PMPoint>& points) override { fPoints = points; }
    // A single point becomes a list of one, so readers need no separate case for it.
    void Set(const PMPoint& p) override { fPoints = K2Vector<PMPoint>{p}; }
    const K2Vector<PMPoint>& GetPointList() const override { return fPoints; }

private:
    K2Vector<PMPoint> fPoints;
};
CREATE_PMINTERFACE(PointListDataImpl, kPointListDataImpl);

class TextColumnDataImpl : public CPMUnknown<ITextColumnData> {
public:
    explicit TextColumnDataImpl(IPMUnknown* boss) : CPMUnknown<ITextColumnData>(boss) {}
    // Values are kept exactly as given, without a range check; before the first call they are one
    // column and no gutter.
    void Set(int32 columns, PMReal gutter) override { fColumns = columns, fGutter = gutter; }
    int32 GetColumns() const override { return fColumns; }
    PMReal GetGutter() const override { return fGutter; }

private:
    int32 fColumns = 1;
    PMReal fGutter = 0;
};
CREATE_PMINTERFACE(TextColumnDataImpl, kTextColumnDataImpl);

// One reference is the only state: the database and UID getters are derived from it, so they
// cannot disagree with GetRef.
class StoryOutputImpl : public CPMUnknown<IStoryOutput> {
public:
    explicit StoryOutputImpl(IPMUnknown* boss) : CPMUnknown<IStoryOutput>(boss) {}
    UIDRef GetRef() const override { return fStory; }
    IDataBase* GetDataBase() const override { return fStory.GetDataBase(); }
    UID GetUID() const override { return fStory.GetUID(); }
    void Set(const UIDRef& s) override { fStory = s; }

private:
    UIDRef fStory;
};
CREATE_PMINTERFACE(StoryOutputImpl, kStoryOutputImpl);

class NewLayerCmdDataImpl : public CPMUnknown<INewLayerCmdData> {
public:
    explicit NewLayerCmdDataImpl(IPMUnknown* boss) : CPMUnknown<INewLayerCmdData>(boss) {}
    void Set(const UIDRef& doc, const PMString& name, int16 visible, int16 locked, int16 gv, int16 gl, UID copyFrom,
             int16 a, int16 b) override {
        fDoc = doc, fName = name, fCopyFrom = copyFrom;
        // The database is taken from the document reference, as no separate one is passed in.
        TargetCommand(this, doc.GetDataBase());
        // The slot order is a contract with NewLayerCmd::Do, which reads the values back by index.
        // A change here without one there would silently swap settings, such as locked with guides
        // visible.
        fValues[0] = visible, fValues[1] = locked, fValues[2] = gv, fValues[3] = gl, fValues[4] = a, fValues[5] = b;
    }
    UIDRef GetDocument() const override { return fDoc; }
    const PMString& GetName() const override { return fName; }
    // An index outside 0 to 5 gives 0 instead of reading past the array: GetValue(6) and
    // GetValue(-1) are both 0.
    int16 GetValue(int32 i) const override { return i >= 0 && i < 6 ? fValues[i] : 0; }
    UID GetCopyFrom() const override { return fCopyFrom; }

private:
    UIDRef fDoc;
    PMString fName;
    // Same slot order as in Set: a layer that is visible and unlocked, with its guides visible and
    // unlocked, and both flags 0.
    int16 fValues[6] = {1, 0, 1, 0, 0, 0};
    UID fCopyFrom = kInvalidUID;
};
CREATE_PMINTERFACE(NewLayerCmdDataImpl, kNewLayerCmdDataImpl);

class ImportCmdDataImpl : public CPMUnknown<IImportCmdData> {
public:
    explicit ImportCmdDataImpl(IPMUnknown* boss) : CPMUnknown<IImportCmdData>(boss) {}
    // The int32 and the three int16 arguments are dropped; only the database, file and parent can
    // be read back.
    void Set(IDataBase* db, const IDFile& file, int32, int16, int16, int16, UID parent) override {
        fDB = db, fFile = file, fParent = parent;
        TargetCommand(this, db);
    }
    IDataBase* GetDataBase() const override { return fDB; }
    const IDFile& GetFile() const override { return fFile; }
    UID GetParent() const override { return fParent; }

private:
    IDataBase* fDB = nullptr;
    IDFile fFile;
    UID fParent = kInvalidUID;
};
CREATE_PMINTERFACE(ImportCmdDataImpl, kImportCmdDataImpl);
}  // namespace
