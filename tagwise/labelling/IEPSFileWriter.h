#pragma once
// A small line drawing written as an Illustrator-compatible EPS file. Calls
// for one file: SetStream, any number of drawing operations, Close. One
// writer lives on the utilities object and keeps its state between fetches.
#include "base/PMReal.h"
#include "base/PMString.h"
#include "object/IPMUnknown.h"
#include "TWTGID.h"

class IPMStream;

class IEPSFileWriter : public IPMUnknown {
public:
    enum { kDefaultIID = IID_IEPSFILEWRITER };

    // The output stream (not owned); nil or a reading stream: Close writes nothing.
    virtual void SetStream(IPMStream* stream) = 0;
    // Writes the whole file and finishes the stream.
    virtual void Close() = 0;
    virtual void SetWidth(PMReal width) = 0;
    virtual void MoveTo(PMReal x, PMReal y) = 0;
    virtual void LineTo(PMReal x, PMReal y) = 0;
    virtual void Stroke() = 0;
    // Written as given, without string delimiters.
    virtual void DrawString(PMString text) = 0;
    virtual ~IEPSFileWriter() = default;
};
