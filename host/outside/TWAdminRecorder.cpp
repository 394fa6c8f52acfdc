/*
 * Supplies a trace sink as an add-in on the workspace class and keeps what it receives in
 * process-wide storage. Calls through ITWAdmin append an entry or raise a counter, which tests
 * read through TWAdminRecorder. The data outlives the object that recorded it, so Clear must be
 * called between runs that should not see each other's entries.
 */
#include "outside/TWAdminRecorder.h"

#include "outside/ITWAdmin.h"
#include "application/Host.h"
#include "application/HostSetup.h"
#include "ids/HostClassIDs.h"
#include "ids/HostImplIDs.h"
#include "object/CPMUnknown.h"
#include "object/Factory.h"
#include "object/ObjectModel.h"

namespace host {
std::vector<TraceEntry>& TWAdminRecorder::Entries() {
    // Built on first use, so it does not depend on the initialization order of other files'
    // globals.
    static std::vector<TraceEntry> e;
    return e;
}
int32& TWAdminRecorder::Touches() {
    static int32 n = 0;
    return n;
}
void TWAdminRecorder::Clear() {
    Entries().clear();
    Touches() = 0;
}
}  // namespace host

namespace {
class TWAdminImpl : public CPMUnknown<ITWAdmin> {
public:
    explicit TWAdminImpl(IPMUnknown* boss) : CPMUnknown<ITWAdmin>(boss) {}
    void Log(int16 level, const PMString& pluginID, const PMString& version, const PMString& sourceFile, int32 line,
             const PMString& message) override {
        // The strings are stored as UTF-8 copies, in call order.
        host::TWAdminRecorder::Entries().push_back({level, pluginID.GetUTF8String(), version.GetUTF8String(),
                                                    sourceFile.GetUTF8String(), line, message.GetUTF8String()});
    }
    void Touch() override { ++host::TWAdminRecorder::Touches(); }
};
CREATE_PMINTERFACE(TWAdminImpl, kTWAdminImpl);

// Present by default; a test removes it with HostOptions::fWithTWAdmin.
host::ClassDeclarer gAdminAddIn([] {
    // With the option off the class gets no such entry from here.
    if (host::Host::Get().Options().fWithTWAdmin)
        host::ObjectModel::Get().AddIn(kWorkspaceBoss, {{IID_ITWADMIN, kTWAdminImpl}});
});
}  // namespace
