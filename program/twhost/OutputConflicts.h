#pragma once
// The files a job reads and writes, checked before it does any work: an
// output that is one of its inputs, or another of its outputs, would
// destroy what the job reads or lose what it writes. Two names are the same
// file when they reach one device and inode (through any link), or, for a
// file not there yet, the same path.
#include <string>
#include <vector>

struct JobFile {
    std::string role;  // as a message names it: "the report (--report)"
    std::string path;
};

// "" when every output is a file of its own; else one message naming the
// output and the file it is.
std::string OutputConflict(const std::vector<JobFile>& inputs, const std::vector<JobFile>& outputs);
