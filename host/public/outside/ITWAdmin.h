#pragma once
// The trace and log sink of the maker's administration plug-in, found on the
// session workspace. It is not part of this program; the stand-in supplies a
// recording one (TWAdminRecorder.h).
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "ids/HostInterfaceIDs.h"

class ITWAdmin : public IPMUnknown {
public:
    enum { kDefaultIID = IID_ITWADMIN };
    virtual void Log(int16 level, const PMString& pluginID, const PMString& version, const PMString& sourceFile,
                     int32 line, const PMString& message) = 0;
    // The call the panel makes after every check-box message.
    virtual void Touch() = 0;
    // Referenced sink of the running session, nil when there is none.
    static ITWAdmin* QueryTWAdmin();

protected:
    ~ITWAdmin() = default;
};
