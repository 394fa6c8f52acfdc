/*
 * Resolves the paths to identities and compares the outputs in turn with all inputs and with the
 * outputs before them. The first clash in list order becomes the message and ends the search.
 */
#include "OutputConflicts.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
struct Identity {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string path;  // absolute, links resolved as far as they go
};

Identity Identify(const std::string& path) {
    Identity id;
    struct stat st {};
    // stat follows links, so a symbolic link and its target get the same device and inode.
    if (::stat(path.c_str(), &st) == 0) {
        id.exists = true;
        id.dev = st.st_dev;
        id.ino = st.st_ino;
    }
    std::error_code ec;
    // Resolves the part of the path that exists and tidies the rest: with no folder "out" there,
    // "out/../new.txt" and "new.txt" come out equal.
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    id.path = ec ? fs::absolute(path, ec).lexically_normal().string() : p.string();
    return id;
}

bool Same(const Identity& a, const Identity& b) {
    if (a.exists && b.exists) return a.dev == b.dev && a.ino == b.ino;
    return a.path == b.path;
}

std::string Message(const JobFile& output, const JobFile& other) {
    std::string also = other.role + (other.path == output.path ? "" : " (" + other.path + ")");
    return output.path + ": " + output.role + " is also " + also +
           "; the job writes no output over an input or another output";
}
}  // namespace

std::string OutputConflict(const std::vector<JobFile>& inputs, const std::vector<JobFile>& outputs) {
    std::vector<Identity> in, out;
    for (const JobFile& f : inputs) in.push_back(Identify(f.path));
    for (size_t o = 0; o < outputs.size(); ++o) {
        out.push_back(Identify(outputs[o].path));
        for (size_t i = 0; i < inputs.size(); ++i)
            if (Same(out[o], in[i])) return Message(outputs[o], inputs[i]);
        // Stopping before o keeps an output from clashing with itself.
        for (size_t e = 0; e < o; ++e)
            if (Same(out[o], out[e])) return Message(outputs[o], outputs[e]);
    }
    return std::string();
}
