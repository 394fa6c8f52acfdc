#pragma once
// Writes a file through a temporary file beside it, renamed over the target
// only when every byte was written: a failure at any point leaves the target
// as it was and removes the temporary file. The bytes reach the file as they
// come, so a large file is never held whole in memory.
#include <cstddef>
#include <cstdio>
#include <string>

#include "base/HostTypes.h"

namespace host {

class ReplacingFile {
public:
    explicit ReplacingFile(std::string path) : fPath(std::move(path)) {}
    ~ReplacingFile() { Abandon(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Appends bytes; the temporary file is made at the first write. After a
    // failure the bytes are dropped and Commit fails with its reason.
    void Write(const uchar* bytes, size_t n);
    // Writes out and renames the temporary file over the target; false, with
    // the system's reason of the first failure, when anything failed.
    [[nodiscard]] bool Commit(std::string* reason);
    // Removes the temporary file; the target stays as it was.
    void Abandon();

private:
    bool Begin();
    bool Check(bool ok);

    std::string fPath;
    std::string fTemp;
    FILE* fFile = nullptr;
    bool fRenamed = false;
    int fFailure = 0;  // the first failure's errno
};

}  // namespace host
