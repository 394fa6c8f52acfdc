#pragma once
// Outputs of a job, written first to hidden files beside their targets and
// renamed over them together when the job has succeeded. Whatever is not
// put in place is removed, so a job that stops leaves no half-written file.
#include <string>
#include <utility>
#include <vector>

class PendingFiles {
public:
    PendingFiles() = default;
    PendingFiles(const PendingFiles&) = delete;
    PendingFiles& operator=(const PendingFiles&) = delete;
    ~PendingFiles() { Discard(); }

    // A new empty file beside the target (its folder is made when missing);
    // "" with a message when that folder cannot be written.
    std::string Stage(const std::string& target, std::string* error);
    // Renames every staged file over its target.
    bool Commit(std::string* error);
    // Removes every staged file.
    void Discard();

    const std::vector<std::pair<std::string, std::string>>& Files() const { return fFiles; }  // (staged, target)

private:
    std::vector<std::pair<std::string, std::string>> fFiles;
};
