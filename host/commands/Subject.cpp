// The host's subject (kSubjectImpl) and the observer base.
#include <algorithm>
#include <set>
#include <vector>

#include "commands/CObserver.h"
#include "commands/ISubject.h"
#include "commands/SubjectCounts.h"
#include "ids/HostImplIDs.h"
#include "object/Boss.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/InterfacePtr.h"

namespace host {
namespace {
// All three fields form the identity, so one object can be attached several times to a subject
// under different protocols or observer interfaces.
struct Attachment {
    const IPMUnknown* fObserver;  // the observer's object (its boss)
    PMIID fProtocol;
    PMIID fObserverIID;
    bool operator==(const Attachment& o) const {
        return fObserver == o.fObserver && fProtocol == o.fProtocol && fObserverIID == o.fObserverIID;
    }
};

class SubjectImpl;
// Holds plain pointers that the subject's constructor adds and its destructor removes. Being a
// local static, the set exists by the time the first subject registers, whatever the order of
// static initialisation.
std::set<SubjectImpl*>& LiveSubjects() {
    static std::set<SubjectImpl*> s;
    return s;
}
int32 gDelivered = 0;

// Reduces any interface of an object to its boss, so attaching through one interface and detaching
// through another finds the same entry. A pointer without a boss stands for itself.
const IPMUnknown* ObjectOf(const IPMUnknown* obs) {
    Boss* b = Boss::Of(obs);
    return b ? static_cast<const IPMUnknown*>(b) : obs;
}

// Attachments are kept in the order they were made, which is also the order of delivery. They hold
// no reference on the observer, so a CObserver that dies must be taken out of every list.
class SubjectImpl : public CPMUnknown<ISubject> {
public:
    explicit SubjectImpl(IPMUnknown* boss) : CPMUnknown<ISubject>(boss) { LiveSubjects().insert(this); }
    ~SubjectImpl() override { LiveSubjects().erase(this); }

    bool16 AttachObserver(IPMUnknown* observer, const PMIID& protocol, const PMIID& observerIID) override {
        if (!observer) return kFalse;
        Attachment a{ObjectOf(observer), protocol, observerIID};
        // A second identical attachment is refused with kFalse; otherwise one Change would call
        // the observer twice.
        if (std::find(fList.begin(), fList.end(), a) != fList.end()) return kFalse;
        fList.push_back(a);
        return kTrue;
    }
    void DetachObserver(IPMUnknown* observer, const PMIID& protocol, const PMIID& observerIID) override {
        if (!observer) return;
        Attachment a{ObjectOf(observer), protocol, observerIID};
        fList.erase(std::remove(fList.begin(), fList.end(), a), fList.end());
    }
    bool16 IsAttached(IPMUnknown* observer, const PMIID& protocol, const PMIID& observerIID) const override {
        if (!observer) return kFalse;
        Attachment a{ObjectOf(observer), protocol, observerIID};
        return std::find(fList.begin(), fList.end(), a) != fList.end() ? kTrue : kFalse;
    }
    void Change(ClassID theChange, const PMIID& protocol, void* changedBy) override {
        // Keep this subject alive while it notifies.
        InterfacePtr<IPMUnknown> self(this, IID_IUNKNOWN);
        // Update may attach or detach, which would invalidate iterators into fList, so the loop
        // runs over a copy. An observer attached during the loop is first told at the next Change.
        std::vector<Attachment> copy = fList;
        for (const Attachment& a : copy) {
            if (a.fProtocol != protocol) continue;
            // The copy may hold a pointer to an object that has since died. If A's Update destroys
            // B, B's destructor takes it out of fList, and this test skips it before the pointer
            // is used.
            if (std::find(fList.begin(), fList.end(), a) == fList.end()) continue;  // detached meanwhile
            // The interface is asked for at each delivery. An object that lacks it, or whose
            // observer is disabled, is passed over and not counted, but stays attached.
            InterfacePtr<IObserver> o(a.fObserver, a.fObserverIID);
            if (!o || !o->IsEnabled()) continue;
            ++gDelivered;
            o->Update(theChange, this, protocol, changedBy);
        }
    }
    int32 CountAttachments() const override { return static_cast<int32>(fList.size()); }
    int32 CountAttachments(const PMIID& protocol) const override {
        return static_cast<int32>(
            std::count_if(fList.begin(), fList.end(), [&](const Attachment& a) { return a.fProtocol == protocol; }));
    }

    // Compares pointers without using the object, so it can be called while that object is being
    // destroyed. Attachments under all protocols go.
    void ForgetObserver(const IPMUnknown* obj) {
        fList.erase(std::remove_if(fList.begin(), fList.end(), [obj](const Attachment& a) { return a.fObserver == obj; }),
                    fList.end());
    }

private:
    std::vector<Attachment> fList;
};
}  // namespace

int32 LiveAttachmentCount() {
    int32 n = 0;
    for (SubjectImpl* s : LiveSubjects()) n += s->CountAttachments();
    return n;
}
int32 DeliveredNotificationCount() { return gDelivered; }

}  // namespace host

using host::SubjectImpl;
CREATE_PMINTERFACE(SubjectImpl, kSubjectImpl);

// ---------------------------------------------------------------------------

CObserver::CObserver(IPMUnknown* boss, PMIID attachIID) : CPMUnknown<IObserver>(boss), fAttachIID(attachIID) {}

// An observer keeps no list of its subjects, so every live one is searched. Attachments made for
// other observer interfaces of the same boss go too.
CObserver::~CObserver() {
    // The object is going: no subject may keep it.
    if (const IPMUnknown* obj = GetBoss())
        for (host::SubjectImpl* s : host::LiveSubjects()) s->ForgetObserver(obj);
}

void CObserver::Update(const ClassID&, ISubject*, const PMIID&, void*) {}
void CObserver::AutoAttach() {}
void CObserver::AutoDetach() {}
