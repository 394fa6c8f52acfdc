#pragma once
// IPMStream over a byte buffer: the memory stream, and the base of the file
// streams (a file reader loads the file at once, an input file reader a
// buffer at a time; a file writer passes its bytes on, a buffer at a time,
// to a temporary file beside the target, and renames it over the target on
// Close).
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "streams/IPMStream.h"

namespace host {
class ReplacingFile;
struct InputKind;

class BufferStream : public IPMStream {
public:
    // A reader over the bytes.
    static BufferStream* NewReader(std::vector<uchar> bytes);
    // A writer into memory; `expected` bytes are set aside at once (a writer
    // whose size is known ahead grows without slack or copies).
    static BufferStream* NewWriter(size_t expected = 0);
    // Nil when the file cannot be read.
    static BufferStream* NewFileReader(const std::string& path);
    // A reader of a file a user names, checked as ReadInputFile checks it
    // (files/InputFile.h), that holds a buffer of it at a time: a large
    // document is never held whole beside what is read from it. Nil with
    // the message when the file is refused. A file that shrinks while it is
    // read ends early, as a truncated one does; what it grows by is not read.
    static BufferStream* NewInputFileReader(const std::string& path, const InputKind& kind,
                                            std::string* message);
    // A writer that replaces the file on Close.
    static BufferStream* NewFileWriter(const std::string& path);

    IPMUnknown* QueryInterface(PMIID iid) const override;
    void AddRef() const override { ++fRef; }
    void Release() const override;

    bool16 IsReading() const override { return fReading; }
    bool16 IsWriting() const override { return fReading ? kFalse : kTrue; }
    void XferBool(bool16& b) override;
    void XferByte(uchar& b) override;
    int32 XferByte(uchar* buf, int32 count) override;
    void XferInt16(int16& v) override;
    void XferInt32(int32& v) override;
    void XferInt64(int64& v) override;
    void XferReal(PMReal& v) override;
    void XferReference(UID& uid) override;
    void XferReferenceArray(UID* uids, int32 count) override;
    uint64 BytesLeft() const override;
    StreamState GetStreamState() const override { return fState; }
    void SetFailed() override { fState = kStreamStateFailure; }
    void Flush() override {}
    void Close() override;

    // A memory writer's bytes (a file writer's are in its file).
    const std::vector<uchar>& Bytes() const { return fBytes; }
    // The bytes written so far, handed over (the stream is left empty).
    std::vector<uchar> TakeBytes() { return std::move(fBytes); }
    size_t Position() const { return fPos; }
    // Why the file writer's Close failed (the system's text); empty otherwise.
    const std::string& FailureReason() const { return fFailureReason; }
    // Test hook: a file writer whose final write fails.
    void SimulateWriteFailure() { fSimulateFailure = true; }

private:
    BufferStream(bool reading, std::vector<uchar> bytes, std::string path);
    virtual ~BufferStream();
    bool Take(uchar* out, size_t n);
    // An input file reader: makes at least `n` bytes (as many as the file
    // has left) follow the position in the buffer.
    void Fill(size_t n);
    // Reads up to `n` bytes of the file straight into `out`; how many.
    size_t ReadFile(uchar* out, size_t n);
    void Put(const uchar* in, size_t n);
    void XferUnsigned(uint64& v, size_t n);
    // A file writer hands its buffer to the file.
    void Spill();

    bool16 fReading;
    std::vector<uchar> fBytes;
    std::string fPath;  // file writer target
    std::unique_ptr<ReplacingFile> fFile;
    size_t fPos = 0;
    int fInput = -1;         // an input file reader's file
    uint64 fInputLeft = 0;   // its bytes not in the buffer yet
    StreamState fState = kStreamStateGood;
    bool fClosed = false;
    bool fSimulateFailure = false;
    std::string fFailureReason;
    mutable int32 fRef = 1;
};

// Writes bytes to a temporary file beside the path and renames it over the
// path; false (target untouched, the temporary file removed) on any failure,
// with the system's reason when asked.
[[nodiscard]] bool ReplaceFileAtomically(const std::string& path, const std::vector<uchar>& bytes,
                                         std::string* reason = nullptr);
// The bytes of a regular file no larger than a file read stream takes
// (files/InputFile.h); false for anything else.
[[nodiscard]] bool ReadWholeFile(const std::string& path, std::vector<uchar>* out);

// Files that a file write stream could not write: opened where no file can
// be, or whose write failed when closed. Each is "<path>: cannot be written
// (<reason>)". The host program tells the user of each and fails.
void RecordLostWrite(const std::string& path, const std::string& reason);
std::vector<std::string> TakeLostWrites();
// Those recorded so far, left in place.
const std::vector<std::string>& LostWritesSoFar();

}  // namespace host
