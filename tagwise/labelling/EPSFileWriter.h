#pragma once
// The EPS writer: keeps the drawing in memory, because the bounding box
// that precedes it in the file is known only after the last line.
#include "base/PMPoint.h"
#include "base/PMRect.h"
#include "object/CPMUnknown.h"
#include "IEPSFileWriter.h"

class EPSFileWriter : public CPMUnknown<IEPSFileWriter> {
public:
    explicit EPSFileWriter(IPMUnknown* boss);
    ~EPSFileWriter() override;

    void SetStream(IPMStream* stream) override;
    void Close() override;
    void SetWidth(PMReal width) override;
    void MoveTo(PMReal x, PMReal y) override;
    void LineTo(PMReal x, PMReal y) override;
    void Stroke() override;
    void DrawString(PMString text) override;

    void WriteString(char const* data, int32 length);

private:
    void WriteText(const PMString& text);
    void Include(PMReal x, PMReal y);

    IPMStream* fStream = nullptr;
    bool16 fHasBounds = kFalse;
    PMRect fBounds;
    PMString fBuffer;
    PMPoint fCurrentPoint;
    // The width set for the strokes since SetStream; before any, the prolog
    // strokes hairlines, so a line's ink is its centre line.
    PMReal fLineWidth = 0;
};
