#include "ReplacingFile.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace host {

bool ReplacingFile::Check(bool ok) {
    // The first failure's reason is the one that says why (a full disk, a missing folder).
    if (!ok && fFailure == 0) fFailure = errno ? errno : EIO;
    return ok;
}

bool ReplacingFile::Begin() {
    if (fFile || fFailure || fRenamed) return fFile != nullptr;
    fTemp = fPath + ".tmp" + std::to_string(::getpid());
    errno = 0;
    fFile = std::fopen(fTemp.c_str(), "wb");
    return Check(fFile != nullptr);
}

void ReplacingFile::Write(const uchar* bytes, size_t n) {
    if (n == 0 || !Begin()) return;
    errno = 0;
    Check(std::fwrite(bytes, 1, n, fFile) == n);
}

bool ReplacingFile::Commit(std::string* reason) {
    if (Begin()) {
        errno = 0;
        Check(std::fflush(fFile) == 0);
        Check(std::fclose(fFile) == 0);
        fFile = nullptr;
        if (fFailure == 0) fRenamed = Check(std::rename(fTemp.c_str(), fPath.c_str()) == 0);
    }
    if (fRenamed) return true;
    Abandon();
    if (reason) *reason = std::strerror(fFailure ? fFailure : EIO);
    return false;
}

void ReplacingFile::Abandon() {
    if (fFile) std::fclose(fFile);
    fFile = nullptr;
    if (!fTemp.empty() && !fRenamed) std::remove(fTemp.c_str());
    fTemp.clear();
    // Nothing is written after this.
    if (!fRenamed && fFailure == 0) fFailure = ECANCELED;
}

}  // namespace host
