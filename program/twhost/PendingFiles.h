#pragma once
// The outputs of a job as one set. Those in the output folder are written
// into a hidden stage folder beside it ("." + the folder's name +
// ".twhost-<pid>-XXXXXX"), which is swapped with the output folder in one
// rename when the job has succeeded (what else the output folder holds is
// carried over as hard links), so a reader sees the whole old set or the
// whole new one, and an output folder that was not there is made only then.
// An output outside the output folder is staged beside its target under
// the same kind of hidden name and renamed over it after the swap. Whatever
// is not put in place is removed; the stage a killed job left is removed by
// the next job over the same output.
#include <string>
#include <utility>
#include <vector>

class PendingFiles {
public:
    PendingFiles() = default;
    PendingFiles(const PendingFiles&) = delete;
    PendingFiles& operator=(const PendingFiles&) = delete;
    ~PendingFiles() { Discard(); }

    // Makes the stage of the output folder; false with a message when the
    // folder that holds it cannot be written.
    bool Begin(const std::string& outDir, std::string* error);
    // A new empty file that becomes the target; "" with a message.
    std::string Stage(const std::string& target, std::string* error);
    // A folder for the job's own work, removed with the stage.
    std::string WorkFolder(const std::string& name, std::string* error);
    // Puts every staged file in place; false with a message.
    bool Commit(std::string* error);
    // Removes every staged file and the folders made for them.
    void Discard();
    // (staged, target) of every output staged.
    std::vector<std::pair<std::string, std::string>> Files() const;

private:
    std::string fOut;    // the output folder, absolute
    std::string fWork;   // the hidden work folder beside it
    std::string fStage;  // fWork/out: the new output folder
    std::vector<std::string> fInside;                           // staged, relative to fOut
    std::vector<std::pair<std::string, std::string>> fOutside;  // (staged, target)
    std::vector<std::string> fMadeFolders;                      // made for the outputs, deepest last
};
