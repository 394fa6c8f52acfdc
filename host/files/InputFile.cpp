/*
 * Opens a regular file, checks its type and size on the open descriptor, and reads it whole into a
 * byte vector or a string. Both ReadInputFile overloads go through ReadInto, which takes the
 * checked descriptor from OpenInputFile, reads it to the end and closes it. A refusal at either
 * stage returns false with a message that starts with the path.
 */
#include "files/InputFile.h"
#include "base/Failure.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

// The outputs are set on success alone, and the caller must then close the descriptor; each
// refusal after the open closes it here.
bool OpenInputFile(const std::string& path, const InputKind& kind, int* descriptor, uint64* bytes,
                   std::string* message) {
    auto refuse = [&](const std::string& why) { return host::FailWith(message, path + ": " + why); };
    if (path.empty()) return refuse("cannot be read");
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno does not name a folder that may not be opened, so the path is looked up again just
        // for the message.
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return refuse("is a folder, not a file");
        return refuse("cannot be read");
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return refuse("cannot be read");
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return refuse("is a folder, not a file");
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("is not a regular file");
    }
    const uint64 size = static_cast<uint64>(st.st_size);
    // A file of exactly the limit passes.
    if (size > kind.fMaxBytes) {
        ::close(fd);
        return refuse("is " + std::to_string(size) + " bytes, more than the " + std::to_string(kind.fMaxBytes) +
                      " bytes " + kind.fName + " may have");
    }
    *descriptor = fd;
    *bytes = size;
    return true;
}

namespace {
// Reads into any byte container; the size is checked on the open file, so
// that what is checked is what is read.
template <class Bytes>
bool ReadInto(const std::string& path, const InputKind& kind, Bytes* out, std::string* message) {
    auto refuse = [&](const std::string& why) { return host::FailWith(message, path + ": " + why); };
    int fd = -1;
    uint64 size = 0;
    if (!OpenInputFile(path, kind, &fd, &size, message)) return false;
    // Earlier contents are dropped; a read that fails later leaves the bytes read so far in `out`.
    out->clear();
    out->reserve(static_cast<size_t>(size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal arriving before any byte was read is no error, so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return refuse("cannot be read");
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (out->size() + static_cast<size_t>(n) > kind.fMaxBytes) {
            ::close(fd);
            return refuse(std::string("grew past the ") + std::to_string(kind.fMaxBytes) + " bytes " + kind.fName +
                          " may have");
        }
        out->insert(out->end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}
}  // namespace

bool ReadInputFile(const std::string& path, const InputKind& kind, std::vector<uchar>* bytes, std::string* message) {
    return ReadInto(path, kind, bytes, message);
}

bool ReadInputFile(const std::string& path, const InputKind& kind, std::string* text, std::string* message) {
    return ReadInto(path, kind, text, message);
}

}  // namespace host
