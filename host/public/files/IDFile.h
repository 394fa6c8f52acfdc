#pragma once
// A file reference: a path in the file system (UTF-8, '/' separated).
#include <string>

class IDFile {
public:
    IDFile() = default;
    explicit IDFile(std::string path) : fPath(std::move(path)) {}
    const std::string& GetPath() const { return fPath; }
    void SetPath(const std::string& p) { fPath = p; }
    bool IsEmpty() const { return fPath.empty(); }
    // The last path component.
    std::string GetFileName() const {
        size_t p = fPath.find_last_of('/');
        return p == std::string::npos ? fPath : fPath.substr(p + 1);
    }
    bool operator==(const IDFile& o) const { return fPath == o.fPath; }
    bool operator!=(const IDFile& o) const { return fPath != o.fPath; }

private:
    std::string fPath;
};
