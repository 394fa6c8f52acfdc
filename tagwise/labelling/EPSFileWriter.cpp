#include "EPSFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "object/Factory.h"
#include "streams/IPMStream.h"
#include "EPSProlog.h"

CREATE_PMINTERFACE(EPSFileWriter, kEPSFileWriterImpl);

namespace {
// The first line marks an encapsulated file, so that readers crop it to its box.
const char kEPSHeader[] =
    "%!PS-Adobe-3.0 EPSF-3.0\n"
    "%%Creator: Adobe Illustrator(TM) 7.0\n"
    "%%AI8_CreatorVersion: 10.0\n"
    "%%For: (a b) (Tarnwick)\n"
    "%%Title: (myeps3.ai)\n"
    "%%CreationDate: 2/3/2004 6:49 AM\n";

const char kEPSTrailer[] =
    "LB\n"
    "%AI5_EndLayer--\n"
    "%%PageTrailer\n"
    "gsave annotatepage grestore showpage\n"
    "%%Trailer\n"
    "Adobe_Illustrator_AI5 /terminate get exec\n"
    "Adobe_ColorImage_AI6 /terminate get exec\n"
    "Adobe_pattern_AI5 /terminate get exec\n"
    "AGM_Gradient /terminate get exec\n"
    "Adobe_cshow /terminate get exec\n"
    "Adobe_level2_AI5 /terminate get exec\n"
    "%%EOF\n";

// A number as PostScript reads it: shortest decimal form, no exponent.
void AppendReal(PMString& s, PMReal v) { s.AppendNumber(v, -1, 0, 0); }

// Bounds come from settings that a damaged preferences file can carry (not a
// number, or far beyond any page); they must still make a box of integers.
long Truncated(PMReal v) {
    double t = std::trunc(static_cast<double>(v));
    if (std::isnan(t)) return 0;
    return static_cast<long>(std::clamp(t, -2e9, 2e9));
}
}  // namespace

EPSFileWriter::EPSFileWriter(IPMUnknown* boss) : CPMUnknown<IEPSFileWriter>(boss) {}

EPSFileWriter::~EPSFileWriter() = default;

void EPSFileWriter::SetStream(IPMStream* stream) {
    fHasBounds = kFalse;
    fCurrentPoint = PMPoint(0, 0);
    fLineWidth = 0;
    fStream = (stream && stream->IsWriting()) ? stream : nullptr;
}

void EPSFileWriter::SetWidth(PMReal width) {
    AppendReal(fBuffer, width);
    fBuffer.Append(" w ");
    fLineWidth = width;
}

void EPSFileWriter::MoveTo(PMReal x, PMReal y) {
    AppendReal(fBuffer, x);
    fBuffer.Append(" ");
    AppendReal(fBuffer, y);
    fBuffer.Append(" m ");
    fCurrentPoint = PMPoint(x, y);
}

void EPSFileWriter::LineTo(PMReal x, PMReal y) {
    AppendReal(fBuffer, x);
    fBuffer.Append(" ");
    AppendReal(fBuffer, y);
    fBuffer.Append(" L ");
    if (!fHasBounds) {
        fBounds = PMRect(fCurrentPoint.X(), fCurrentPoint.Y(), fCurrentPoint.X(), fCurrentPoint.Y());
        fHasBounds = kTrue;
    }
    // The box holds the ink, not only the centre line: half the stroke width
    // on either side (the bars are vertical, their caps flat).
    Include(fCurrentPoint.X(), fCurrentPoint.Y());
    Include(x, y);
    fCurrentPoint = PMPoint(x, y);
}

void EPSFileWriter::Include(PMReal x, PMReal y) {
    PMReal half = std::fabs(fLineWidth) / 2;
    fBounds.Left(std::min(fBounds.Left(), x - half));
    fBounds.Right(std::max(fBounds.Right(), x + half));
    fBounds.Top(std::min(fBounds.Top(), y));
    fBounds.Bottom(std::max(fBounds.Bottom(), y));
}

void EPSFileWriter::Stroke() { fBuffer.Append(" S\n"); }

void EPSFileWriter::DrawString(PMString text) {
    fBuffer.Append(" ");
    fBuffer.Append(text);
    fBuffer.Append(" Tx\n");
}

void EPSFileWriter::WriteString(char const* data, int32 length) {
    if (!fStream || !data || length <= 0) return;
    uchar* bytes = reinterpret_cast<uchar*>(const_cast<char*>(data));
    // A short write leaves the stream marked, so whoever owns it sees the loss.
    if (fStream->XferByte(bytes, length) != length) fStream->SetFailed();
}

void EPSFileWriter::WriteText(const PMString& text) {
    std::string bytes = text.GetUTF8String();
    WriteString(bytes.data(), static_cast<int32>(bytes.size()));
}

void EPSFileWriter::Close() {
    PMReal w = fBounds.Width();
    PMReal h = fBounds.Height();
    fBounds = PMRect(fBounds.Left() - 0.01 * w, fBounds.Top() - 0.01 * h, fBounds.Right() + 0.01 * w,
                     fBounds.Bottom() + 0.01 * h);

    PMString box("BoundingBox: ");
    box.AppendNumber(Truncated(fBounds.Left()) - 1);
    box.Append(" ");
    box.AppendNumber(Truncated(fBounds.Top()) - 1);
    box.Append(" ");
    box.AppendNumber(Truncated(fBounds.Right()) + 1);
    box.Append(" ");
    box.AppendNumber(Truncated(fBounds.Bottom()) + 1);
    box.Append("\n");

    WriteString(kEPSHeader, static_cast<int32>(std::strlen(kEPSHeader)));
    WriteText(PMString("%%") + box);
    WriteText(PMString("%%HiRes") + box);
    WriteString(kEPSTemplate2, static_cast<int32>(std::strlen(kEPSTemplate2)));
    WriteText(fBuffer);
    WriteString(kEPSTrailer, static_cast<int32>(std::strlen(kEPSTrailer)));

    if (fStream) {
        fStream->Flush();
        fStream->Close();
        // The stream belongs to the caller and goes away after this; a later
        // Close without a new SetStream must not reach it.
        fStream = nullptr;
    }
    fBuffer.Clear();
}
