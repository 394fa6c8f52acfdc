/*
 * Carries one replacement from the first write to the rename. Begin opens the temporary file on
 * demand, Check keeps the first error in fFailure, and Commit renames only while that is zero.
 * Each other ending goes through Abandon, which closes and removes the temporary file.
 */
#include "streams/ReplacingFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace host {

namespace {
// Removes what saves of the file killed before their rename left beside it:
// "<file>.tmp<pid>" of a process that is gone.
void RemoveAbandonedTemps(const std::string& path) {
    std::filesystem::path target(path);
    std::string prefix = target.filename().string() + ".tmp";
    std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        char* rest = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &rest, 10);
        // For target "a.txt", "a.txt.tmp123" qualifies but "a.txt.tmp12x" does not, and this
        // process's own file is left alone.
        if (pid <= 0 || !rest || *rest != '\0' || pid == ::getpid()) continue;
        // Signal 0 only tests whether the process exists. Only ESRCH proves it gone; a refusal for
        // lack of permission means it still runs.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code rm;
        std::filesystem::remove(it->path(), rm);
    }
}
}  // namespace

bool ReplacingFile::Check(bool ok) {
    // The first failure's reason is the one that says why (a full disk, a missing folder).
    if (!ok && fFailure == 0) fFailure = errno ? errno : EIO;
    return ok;
}

bool ReplacingFile::Begin() {
    if (fFile || fFailure || fRenamed) return fFile != nullptr;
    RemoveAbandonedTemps(fPath);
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
    // Begin also runs here so that a file with no bytes written still gets created.
    if (Begin()) {
        errno = 0;
        Check(std::fflush(fFile) == 0);
        // Closing can report a late write error, so it must come before the rename.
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
