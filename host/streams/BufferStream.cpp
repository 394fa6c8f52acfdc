/*
 * Moves values as big-endian bytes through one vector, which a reader consumes from fPos and a
 * writer appends to. The scalar Xfer methods turn their value into an unsigned integer, and
 * XferUnsigned passes its bytes to Take or Put. An input file reader refills the vector through
 * Fill, while a file writer empties it through Spill into a ReplacingFile. Failures show in the
 * stream state, and Close decides whether a file writer's target is replaced.
 */
#include "streams/BufferStream.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "files/InputFile.h"
#include "streams/ReplacingFile.h"

namespace host {

namespace {
// Bytes a file writer holds before it passes them to its file.
constexpr size_t kFileBuffer = 64 * 1024;
}  // namespace

BufferStream::BufferStream(bool reading, std::vector<uchar> bytes, std::string path)
    : fReading(reading ? kTrue : kFalse), fBytes(std::move(bytes)), fPath(std::move(path)) {}

// Dropping the last reference closes the stream, so a file writer released without Close still
// commits its file unless it has failed.
BufferStream::~BufferStream() {
    if (!fClosed) Close();
}

BufferStream* BufferStream::NewReader(std::vector<uchar> bytes) { return new BufferStream(true, std::move(bytes), {}); }
BufferStream* BufferStream::NewWriter(size_t expected) {
    auto* w = new BufferStream(false, {}, {});
    w->fBytes.reserve(expected);
    return w;
}

BufferStream* BufferStream::NewFileReader(const std::string& path) {
    std::vector<uchar> bytes;
    if (!ReadWholeFile(path, &bytes)) return nullptr;
    // The whole file is in memory by now, so fInput stays -1 and Fill has nothing to do for this
    // reader.
    return new BufferStream(true, std::move(bytes), {});
}

BufferStream* BufferStream::NewInputFileReader(const std::string& path, const InputKind& kind, std::string* message) {
    int fd = -1;
    uint64 size = 0;
    if (!OpenInputFile(path, kind, &fd, &size, message)) return nullptr;
    auto* r = new BufferStream(true, {}, {});
    // The stream owns the descriptor from here on, and Close gives it back.
    r->fInput = fd;
    r->fInputLeft = size;
    return r;
}

size_t BufferStream::ReadFile(uchar* out, size_t n) {
    size_t got = 0;
    while (got < n && fInputLeft > 0) {
        size_t want = static_cast<size_t>(std::min<uint64>(n - got, fInputLeft));
        ssize_t r = ::read(fInput, out + got, want);
        // A read interrupted by a signal has moved no bytes, so it is tried again rather than
        // taken for the end of the file.
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            // Shrunk, or unreadable: it ends here.
            fInputLeft = 0;
            break;
        }
        got += static_cast<size_t>(r);
        fInputLeft -= static_cast<uint64>(r);
    }
    return got;
}

// Drops the consumed bytes, then tops the buffer up. With 3 unread bytes, n = 8 and a large file,
// it asks for 65536 - 3 = 65533 more.
void BufferStream::Fill(size_t n) {
    if (fInput < 0 || fBytes.size() - fPos >= n) return;
    fBytes.erase(fBytes.begin(), fBytes.begin() + static_cast<std::ptrdiff_t>(fPos));
    fPos = 0;
    size_t have = fBytes.size();
    size_t want = static_cast<size_t>(std::min<uint64>(std::max(n, kFileBuffer) - have, fInputLeft));
    fBytes.resize(have + want);
    // The second resize cuts off the part that a short read left unfilled, so the vector never
    // holds bytes that did not come from the file.
    fBytes.resize(have + ReadFile(fBytes.data() + have, want));
}

BufferStream* BufferStream::NewFileWriter(const std::string& path) {
    // Only an empty path is refused here; for other paths a failure shows when Close commits.
    if (path.empty()) return nullptr;
    auto* w = new BufferStream(false, {}, path);
    w->fFile = std::make_unique<ReplacingFile>(path);
    w->fBytes.reserve(kFileBuffer);
    return w;
}

IPMUnknown* BufferStream::QueryInterface(PMIID iid) const {
    if (iid == IID_IPMSTREAM || iid == IID_IUNKNOWN) {
        AddRef();
        return const_cast<BufferStream*>(this);
    }
    return nullptr;
}

void BufferStream::Release() const {
    if (--fRef == 0) delete this;
}

// All or nothing: with 3 bytes left and 4 asked, the output is zeroed, the 3 bytes are skipped and
// the state becomes EOF. A state that is already bad is kept.
bool BufferStream::Take(uchar* out, size_t n) {
    Fill(n);
    if (fState != kStreamStateGood || fBytes.size() - fPos < n) {
        std::memset(out, 0, n);
        if (fState == kStreamStateGood) fState = kStreamStateEOF;
        fPos = fBytes.size();
        return false;
    }
    if (n) std::memcpy(out, fBytes.data() + fPos, n);
    fPos += n;
    return true;
}

void BufferStream::Put(const uchar* in, size_t n) {
    if (fClosed) {
        fState = kStreamStateFailure;
        return;
    }
    fBytes.insert(fBytes.end(), in, in + n);
    // The size is tested after the insert, so one large Put can grow the buffer past kFileBuffer
    // before it is spilled whole.
    if (fFile && fBytes.size() >= kFileBuffer) Spill();
}

void BufferStream::Spill() {
    fFile->Write(fBytes.data(), fBytes.size());
    fBytes.clear();
}

// The most significant byte goes first: 0x0102 with n = 2 becomes 01 02. The local array limits n
// to 8. After a failed Take the bytes are zero, so the value read is 0.
void BufferStream::XferUnsigned(uint64& v, size_t n) {
    uchar b[8];
    if (fReading) {
        Take(b, n);
        v = 0;
        for (size_t i = 0; i < n; ++i) v = (v << 8) | b[i];
    } else {
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<uchar>(v >> (8 * (n - 1 - i)));
        Put(b, n);
    }
}

// A boolean takes two bytes on the stream, not one.
void BufferStream::XferBool(bool16& b) {
    int16 v = b;
    XferInt16(v);
    b = v;
}

void BufferStream::XferByte(uchar& b) {
    uint64 v = b;
    XferUnsigned(v, 1);
    b = static_cast<uchar>(v);
}

// Unlike Take, this hands over a partial read: with 3 bytes left and 5 asked, buf gets the 3 and
// two zeros, the state becomes EOF and 3 is returned.
int32 BufferStream::XferByte(uchar* buf, int32 count) {
    if (!buf || count <= 0) return 0;
    if (fReading) {
        size_t avail = fBytes.size() - fPos;
        size_t n = std::min(avail, static_cast<size_t>(count));
        if (fState != kStreamStateGood) n = 0;
        if (n) std::memcpy(buf, fBytes.data() + fPos, n);
        fPos += n;
        // The rest of a large read comes from an input file straight, not through the buffer.
        if (fState == kStreamStateGood && n < static_cast<size_t>(count) && fInput >= 0)
            n += ReadFile(buf + n, static_cast<size_t>(count) - n);
        if (n < static_cast<size_t>(count)) {
            std::memset(buf + n, 0, static_cast<size_t>(count) - n);
            if (fState == kStreamStateGood) fState = kStreamStateEOF;
        }
        return static_cast<int32>(n);
    }
    Put(buf, static_cast<size_t>(count));
    return count;
}

void BufferStream::XferInt16(int16& v) {
    // Going through uint16 keeps the sign bits out of the upper bytes: -2 becomes 0xFFFE and reads
    // back as -2.
    uint64 u = static_cast<uint16>(v);
    XferUnsigned(u, 2);
    v = static_cast<int16>(static_cast<uint16>(u));
}

void BufferStream::XferInt32(int32& v) {
    uint64 u = static_cast<uint32>(v);
    XferUnsigned(u, 4);
    v = static_cast<int32>(static_cast<uint32>(u));
}

void BufferStream::XferInt64(int64& v) {
    uint64 u = static_cast<uint64>(v);
    XferUnsigned(u, 8);
    v = static_cast<int64>(u);
}

void BufferStream::XferReal(PMReal& v) {
    double d = v;
    uint64 u = 0;
    // Copies the bit pattern of the double, so the value survives exactly, without rounding.
    std::memcpy(&u, &d, sizeof u);
    XferUnsigned(u, 8);
    std::memcpy(&d, &u, sizeof d);
    v = d;
}

// XferUIDs in StreamXfer.h packs the same four-byte layout itself, so the two must stay in step.
void BufferStream::XferReference(UID& uid) {
    uint64 u = uid;
    XferUnsigned(u, 4);
    uid = static_cast<UID>(u);
}

void BufferStream::XferReferenceArray(UID* uids, int32 count) {
    if (!uids || count <= 0) return;
    for (int32 i = 0; i < count; ++i) XferReference(uids[i]);
}

// Counts the bytes still in the file as well as the buffered ones, since XferUIDs checks a list's
// count against this before it allocates.
uint64 BufferStream::BytesLeft() const { return fReading ? fBytes.size() - fPos + fInputLeft : 0; }

void BufferStream::Close() {
    if (fClosed) return;
    // Set before the work, so a second Close neither commits nor records a lost write again.
    fClosed = true;
    if (fInput >= 0) {
        ::close(fInput);
        fInput = -1;
        fInputLeft = 0;
    }
    // Streams without a target file stop here, which leaves a memory writer's bytes readable after
    // Close.
    if (!fFile) return;
    // Incomplete data must not replace a good target, so a stream marked as failed gives up its
    // temporary file.
    if (fState == kStreamStateFailure || fSimulateFailure) {
        fFile->Abandon();
        fState = kStreamStateFailure;
        RecordLostWrite(fPath, fSimulateFailure ? "the write failed" : "the data to write was incomplete");
    } else {
        // Passes on the remainder below kFileBuffer. Spill reports nothing itself; a failed write,
        // now or earlier, comes out of Commit.
        Spill();
        if (!fFile->Commit(&fFailureReason)) {
            fState = kStreamStateFailure;
            RecordLostWrite(fPath, fFailureReason);
        }
    }
    fFile.reset();
    // Swapping with an empty vector releases the memory, which clear() would not do.
    std::vector<uchar>().swap(fBytes);
}

namespace {
// A function-local static is built at first use, so a loss can be recorded at any point of
// start-up.
std::vector<std::string>& LostWrites() {
    static std::vector<std::string> lost;
    return lost;
}
}  // namespace

void RecordLostWrite(const std::string& path, const std::string& reason) {
    LostWrites().push_back(path + ": cannot be written (" + reason + ")");
}

const std::vector<std::string>& LostWritesSoFar() { return LostWrites(); }

std::vector<std::string> TakeLostWrites() {
    std::vector<std::string> lost;
    // The swap hands the list over and leaves it empty, so each loss is taken once.
    lost.swap(LostWrites());
    return lost;
}


bool ReplaceFileAtomically(const std::string& path, const std::vector<uchar>& bytes, std::string* reason) {
    ReplacingFile file(path);
    file.Write(bytes.data(), bytes.size());
    // After a failed commit the destructor of the local object removes the temporary file.
    return file.Commit(reason);
}

bool ReadWholeFile(const std::string& path, std::vector<uchar>* out) {
    // Only regular files, and none larger than a stream reader may take.
    return ReadInputFile(path, kStreamInput, out, nullptr);
}

}  // namespace host
