#pragma once
// Shared pieces of the observer, responder and migration tests: labelling
// switched on through the plug-in's command, the document observer of a
// document, a stand-in palette panel that records its refresh messages, and
// the fixture documents.
#include <string>

#include "HostFixture.h"
#include "ITWTGDocPrefs.h"
#include "ITWTGPrefs.h"
#include "TWTGID.h"
#include "TWTGUtils.h"
#include "commands/CmdUtils.h"
#include "commands/CommandProcessor.h"
#include "commands/ICommand.h"
#include "commands/IObserver.h"
#include "commands/ISubject.h"
#include "document/DocumentManager.h"
#include "document/IDocument.h"
#include "object/InterfacePtr.h"

namespace twtest {

// Switches labelling of the document on or off with the labelling-state command.
inline void SetLabelling(IDocument* doc, bool on) {
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
    ASSERT_TRUE(state);
    InterfacePtr<ICommand> cmd(TWTGUtils::CreateSetDocPrefsCmd(state));
    ASSERT_TRUE(cmd);
    InterfacePtr<ITWTGDocPrefs> record(cmd, IID_ITWTGDOCPREFS);
    record->SetEnabled(on ? kTrue : kFalse);
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
}

inline bool LabellingOn(IDocument* doc) {
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
    return state && state->GetEnabled();
}

inline LabelMap MapOf(IDocument* doc) {
    InterfacePtr<ITWTGDocPrefs> state(TWTGUtils::QueryDocPrefs(doc));
    return state ? state->GetLabelMap() : LabelMap();
}

inline InterfacePtr<IObserver> ObserverOf(IDocument* doc) { return InterfacePtr<IObserver>(doc, IID_ITWTGDOCOBSERVER); }

// Attached to the document's subject under both of its protocols.
inline bool ObserverAttached(IDocument* doc) {
    InterfacePtr<ISubject> subject(doc, IID_ISUBJECT);
    InterfacePtr<IObserver> observer = ObserverOf(doc);
    return subject && observer && subject->IsAttached(observer, IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITWTGDOCOBSERVER) &&
           subject->IsAttached(observer, IID_ITWTGDOCPREFS, IID_ITWTGDOCOBSERVER);
}
inline int32 ObserverAttachments(IDocument* doc) {
    InterfacePtr<ISubject> subject(doc, IID_ISUBJECT);
    InterfacePtr<IObserver> observer = ObserverOf(doc);
    int32 n = 0;
    for (PMIID protocol : {IID_IDOCUMENT_COMMAND_PROTOCOL, IID_ITWTGDOCPREFS})
        if (subject && observer && subject->IsAttached(observer, protocol, IID_ITWTGDOCOBSERVER)) ++n;
    return n;
}

// A stand-in for the palette panel: an object with a subject, registered
// under the panel's widget ID while it is open, counting the refresh
// messages that reach it.
class StandInPanel {
public:
    StandInPanel();
    ~StandInPanel();
    StandInPanel(const StandInPanel&) = delete;
    StandInPanel& operator=(const StandInPanel&) = delete;
    int32 Refreshes() const;
    void Close();

private:
    IPMUnknown* fPanel = nullptr;
};

// A fixture document from tests/fixtures (announced as new).
IDocument* LoadFixture(const std::string& name);

// The number of labelling runs begun since the journal was last cleared:
// the run's sequences, by their name.
int32 LabellingRuns();
inline void ClearJournal() { host::CommandProcessor::Get().ClearJournal(); }

}  // namespace twtest

#include <vector>
#include "ITWTGLabelInfo.h"
#include "links/ILinkObjectReference.h"
#include "links/ILinksManager.h"
#include "layout/IHierarchy.h"
#include "object/Boss.h"
#include "object/DataBase.h"
#include "object/ObjectUtils.h"

namespace twtest {
using Bytes = std::vector<unsigned char>;

// The linked images of a document, in the order of its links.
struct PlacedImage {
    UID fLink = kInvalidUID;
    UID fImage = kInvalidUID;  // the image item, which carries the link
    UID fFrame = kInvalidUID;  // its parent frame, which carries the facts
};
inline std::vector<PlacedImage> ImagesOf(IDocument* doc) {
    std::vector<PlacedImage> out;
    IDataBase* db = ::GetDataBase(doc);
    InterfacePtr<ILinksManager> links(doc, IID_ILINKSMANAGER);
    for (int32 i = 0; links && i < links->GetLinkCount(); ++i) {
        PlacedImage p;
        p.fLink = links->GetNthLinkUID(i);
        InterfacePtr<ILinkObjectReference> owner(db, p.fLink, IID_ILINKOBJECTREFERENCE);
        if (!owner) continue;
        p.fImage = owner->GetUID();
        InterfacePtr<IHierarchy> h(db, p.fImage, IID_IHIERARCHY);
        p.fFrame = h ? h->GetParentUID() : kInvalidUID;
        out.push_back(p);
    }
    return out;
}

inline InterfacePtr<ITWTGLabelInfo> FactsOf(IDocument* doc, UID item) {
    return InterfacePtr<ITWTGLabelInfo>(::GetDataBase(doc), item, IID_ITWTGLABELINFO);
}

inline InterfacePtr<ITWTGPrefs> PrefsOf(IDocument* doc) { return InterfacePtr<ITWTGPrefs>(TWTGUtils::QueryPrefs(doc)); }

// The preferences record as the host streams it, and bytes streamed back in.
inline Bytes StreamOut(const IPMUnknown* obj, ImplementationID impl) {
    return static_cast<host::DataBase*>(::GetDataBase(obj))->StreamImplementation(host::Boss::Of(obj), impl);
}
inline void StreamIn(const IPMUnknown* obj, ImplementationID impl, const Bytes& bytes) {
    static_cast<host::DataBase*>(::GetDataBase(obj))->RestoreImplementation(host::Boss::Of(obj), impl, bytes);
}
// Gives the document's preferences a stored data version, keeping every
// setting: a record that holds only its version.
inline void SetDataVersion(IDocument* doc, int16 version) {
    StreamIn(PrefsOf(doc), kTWTGPrefsPrstImpl,
             Bytes{static_cast<unsigned char>((version >> 8) & 0xFF), static_cast<unsigned char>(version & 0xFF)});
}
}  // namespace twtest
