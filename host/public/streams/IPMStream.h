#pragma once
// The host's stream: one interface for reading and writing, so that one
// ReadWrite routine serves both directions. Byte order is big-endian:
// bool16 and int16 two bytes, int32 and UID four, int64 eight, PMReal an
// eight-byte IEEE double. A read past the end yields zero and sets the sticky
// end-of-data state; a reader can test it with GetStreamState.
#include "object/IPMUnknown.h"
#include "base/PMReal.h"
#include "base/UID.h"
#include "ids/HostInterfaceIDs.h"

enum StreamState { kStreamStateGood = 0, kStreamStateEOF = 1, kStreamStateFailure = 2 };

class IPMStream : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IPMSTREAM };

    virtual bool16 IsReading() const = 0;
    virtual bool16 IsWriting() const = 0;

    virtual void XferBool(bool16& b) = 0;
    virtual void XferByte(uchar& b) = 0;
    // Raw bytes, no framing; returns the number transferred.
    virtual int32 XferByte(uchar* buf, int32 count) = 0;
    virtual void XferInt16(int16& v) = 0;
    virtual void XferInt32(int32& v) = 0;
    virtual void XferInt64(int64& v) = 0;
    virtual void XferReal(PMReal& v) = 0;
    virtual void XferReference(UID& uid) = 0;
    // n UIDs in a row, no count.
    virtual void XferReferenceArray(UID* uids, int32 count) = 0;

    // Bytes a reader still has before the end (0 for a writer).
    virtual uint64 BytesLeft() const = 0;
    virtual StreamState GetStreamState() const = 0;
    // Marks the stream damaged (a reader found an impossible value).
    virtual void SetFailed() = 0;
    virtual void Flush() = 0;
    // Ends the stream; a file writer then replaces its target. After a failed
    // write the state is kStreamStateFailure and the target is untouched.
    virtual void Close() = 0;

protected:
    ~IPMStream() = default;
};
