#pragma once
// The renames that put a job's outputs in place. They are written down in
// the stage before the first one, so a job killed among them is completed
// by the next job that finds its stage; and each one that replaces a file
// exchanges the two names, so a rename that fails puts back every one done.
#include <cstdint>
#include <string>
#include <vector>

struct OutputMove {
    std::string from, to;  // the new file or folder, and where it goes
    uint64_t dev = 0, ino = 0;  // of the new one, to tell whether it is in place
};

// The move of the existing file or folder `from` to `to`; false when `from` is not there.
bool PlanMove(const std::string& from, const std::string& to, OutputMove* move);
bool WriteMoves(const std::string& path, const std::vector<OutputMove>& moves, std::string* error);
bool ReadMoves(const std::string& path, std::vector<OutputMove>* moves);

// Carries out the moves in order. False with "<to>: cannot be written
// (<reason>)" when one fails, every move done before it put back (but a file
// replaced where the system cannot exchange names). `firstMoveError` is the
// reason when the first move failed (nothing changed), else 0.
bool ApplyMoves(const std::vector<OutputMove>& moves, std::string* error, int* firstMoveError = nullptr);
// The moves of a killed job: when its first move was made, those of the
// rest that were not; else none, as the job had changed nothing.
void FinishMoves(const std::vector<OutputMove>& moves);
