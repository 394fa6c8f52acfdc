#include "PendingFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

std::string PendingFiles::Stage(const std::string& target, std::string* error) {
    fs::path t(target);
    fs::path folder = t.has_parent_path() ? t.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(folder, ec);
    std::string pattern = (folder / ("." + t.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        *error = folder.string() + ": cannot be written (" + std::strerror(errno) + ")";
        return std::string();
    }
    // mkstemp makes the file private; the outputs get the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    fFiles.emplace_back(name.data(), target);
    return name.data();
}

bool PendingFiles::Commit(std::string* error) {
    for (size_t i = 0; i < fFiles.size(); ++i) {
        if (std::rename(fFiles[i].first.c_str(), fFiles[i].second.c_str()) != 0) {
            *error = fFiles[i].second + ": cannot be written (" + std::strerror(errno) + ")";
            fFiles.erase(fFiles.begin(), fFiles.begin() + static_cast<std::ptrdiff_t>(i));
            Discard();
            return false;
        }
    }
    fFiles.clear();
    return true;
}

void PendingFiles::Discard() {
    for (const auto& f : fFiles) std::remove(f.first.c_str());
    fFiles.clear();
}
