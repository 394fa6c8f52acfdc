/*
 * Builds file and memory streams for callers, all of them BufferStream objects. The file writer's
 * path is checked before a stream exists, so a target that cannot be written gives null and a
 * recorded loss at once.
 */
#include "streams/StreamUtil.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "streams/BufferStream.h"

namespace StreamUtil {
IPMStream* CreateFileStreamRead(const IDFile& file, uint32, uint32, uint32) {
    return host::BufferStream::NewFileReader(file.GetPath());
}

IPMStream* CreateFileStreamWrite(const IDFile& file, uint32, uint32, uint32) {
    const std::string& p = file.GetPath();
    if (p.empty()) return nullptr;
    size_t slash = p.find_last_of('/');
    // "out.txt" gives ".", "/out.txt" gives "/", and "a/b.txt" gives "a".
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    struct stat st{};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        // The repeated stat separates a folder that cannot be reached, which has its own errno,
        // from a path that exists but is no folder.
        int why = ::stat(folder.c_str(), &st) != 0 ? errno : ENOTDIR;
        host::RecordLostWrite(p, std::strerror(why));
        return nullptr;
    }
    if (::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        host::RecordLostWrite(p, std::strerror(EISDIR));
        return nullptr;
    }
    return host::BufferStream::NewFileWriter(p);
}

IPMStream* CreateMemoryStreamRead(const void* bytes, size_t count) {
    const uchar* b = static_cast<const uchar*>(bytes);
    // Null bytes make an empty reader, whatever the count says.
    return host::BufferStream::NewReader(std::vector<uchar>(b, b + (b ? count : 0)));
}

IPMStream* CreateMemoryStreamWrite() { return host::BufferStream::NewWriter(); }
}  // namespace StreamUtil
