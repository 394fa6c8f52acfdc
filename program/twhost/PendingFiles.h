#pragma once
// The outputs of a job as one set. Those in the output folder are written
// into a hidden stage folder beside it (StageNames.h), which is swapped with
// the output folder in one exchange of names when the job has succeeded
// (what else the output folder holds is carried over as hard links), so a
// reader sees the whole old set or the whole new one, and an output folder
// that was not there is made only then. Where the output folder cannot be
// swapped (it holds the working folder, it is a mount point or holds one, or
// its parent cannot be written) the stage is made inside it and the outputs
// are renamed into it one by one. An output outside the output folder, or on
// another mount below it, is staged beside its target and renamed over it.
//
// Every target is checked, and everything that can fail is done, before the
// first output is replaced; the renames are written down first
// (OutputMoves.h), each exchanges the new file with the old one, and a
// rename that fails puts back those done. A job killed among the renames is
// completed by the next job over the same output folder, which also removes
// the stages that killed jobs left. Nothing on another mount is ever moved
// or removed.
#include <string>
#include <vector>

#include "OutputMoves.h"

class PendingFiles {
public:
    PendingFiles() = default;
    PendingFiles(const PendingFiles&) = delete;
    PendingFiles& operator=(const PendingFiles&) = delete;
    ~PendingFiles() { Discard(); }

    // Makes the stage of the output folder; false with a message when
    // neither it nor the folder that holds it can be written.
    bool Begin(const std::string& outDir, std::string* error);
    // A new empty file that becomes the target; "" with a message (a target
    // that is a folder, or on the way to which a file stands, among them).
    std::string Stage(const std::string& target, std::string* error);
    // A folder for the job's own work, removed with the stage.
    std::string WorkFolder(const std::string& name, std::string* error);
    // Puts every staged file in place; false with a message, and then no
    // output has changed.
    bool Commit(std::string* error);
    // Removes every staged file and the folders made for them.
    void Discard();

private:
    struct Outside {
        std::string folder;  // its stage folder beside the target
        std::string file;    // the staged file in it
        std::string target;
    };
    bool CheckTargets(std::string* error) const;
    bool InsideMoves(std::vector<OutputMove>* moves, std::string* error) const;

    std::string fOut;     // the output folder, absolute
    std::string fWork;    // the stage folder: beside the output folder, or inside it
    std::string fStage;   // fWork/out: the new outputs of the output folder
    bool fBeside = false;  // fWork is beside the output folder, to be swapped with it
    std::vector<std::string> fInside;  // staged, relative to fOut
    std::vector<Outside> fOutside;
    std::vector<std::string> fMadeFolders;  // made for the outputs, deepest last
};
