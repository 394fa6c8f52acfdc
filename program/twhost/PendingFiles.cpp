#include "PendingFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "MountSafeFiles.h"
#include "StageNames.h"
#include "base/Failure.h"

namespace fs = std::filesystem;

namespace {
constexpr char kMovesFile[] = "moves";

std::string Reason(int error) { return std::strerror(error); }
std::string Reason(const std::error_code& ec) { return ec.message(); }

fs::path Absolute(const std::string& path) {
    std::error_code ec;
    // Resolves symbolic links in the part that exists, so two spellings of one folder compare as
    // equal in Below.
    fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) p = fs::absolute(path, ec).lexically_normal();
    // A trailing slash leaves an empty file name. "/tmp/out/" becomes "/tmp/out", so that filename
    // and parent_path give the folder's own name and its parent.
    if (p.has_filename() == false && p.has_parent_path()) p = p.parent_path();
    return p;
}

// The path below the folder ("" when it is not below it).
std::string Below(const fs::path& folder, const fs::path& path) {
    fs::path rel = path.lexically_relative(folder);
    // The first whole component is compared, so "../x" is outside while a file named "..x" counts
    // as below.
    if (rel.empty() || rel == "." || *rel.begin() == "..") return std::string();
    return rel.string();
}

// The stages that killed jobs left in the folder: a job that had begun to
// put its outputs in place is completed; then the stage goes, with the
// stages of that job's outputs elsewhere that it names.
void CleanUpAbandoned(const fs::path& folder, const std::string& lead) {
    for (const std::string& stage : AbandonedStages(folder.string(), lead)) {
        std::vector<OutputMove> moves;
        if (ReadMoves(stage + "/" + kMovesFile, &moves)) {
            FinishMoves(moves);
            std::string owner = StageOwner(fs::path(stage).filename().string(), lead);
            for (const OutputMove& m : moves) {
                fs::path beside = fs::path(m.from).parent_path();
                if (!Below(stage, m.from).empty()) continue;
                std::string theirs = StageLead(fs::path(m.to).filename().string());
                if (StageOwner(beside.filename().string(), theirs) != owner) continue;
                for (const std::string& s : AbandonedStages(beside.parent_path().string(), theirs))
                    if (s == beside.string()) RemoveOnItsMount(s);
            }
        }
        RemoveOnItsMount(stage);
    }
}

// Makes the folder and those above it that are missing; remembers each one made.
bool MakeFolders(const fs::path& folder, std::vector<std::string>* made, std::string* error) {
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (!fs::create_directory(*it, ec) && ec)
            return host::FailWith(error, it->string() + ": cannot be made (" + Reason(ec) + ")");
        made->push_back(it->string());
    }
    if (!fs::is_directory(folder, ec))
        return host::FailWith(error, folder.string() + ": cannot be written (" + Reason(ENOTDIR) + ")");
    return true;
}

bool MakeEmptyFile(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return host::FailWith(error, path + ": cannot be written (" + Reason(errno) + ")");
    ::close(fd);
    return true;
}

// A target the job may replace: nothing there yet, or a file (a folder there
// is an error, never removed).
bool CheckTarget(const fs::path& target, const std::string& shownAs, std::string* error) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return true;
    if (S_ISDIR(st.st_mode)) *error = shownAs + ": is a folder, not a file";
    else if (!S_ISREG(st.st_mode)) *error = shownAs + ": is not a regular file";
    return S_ISREG(st.st_mode);
}

// On the way from the output folder to a target below it, every entry that
// is there is a folder; `onOutputMount` tells whether they all lie on the
// output folder's own mount.
bool CheckWayBelow(const fs::path& out, const std::string& rel, std::string* error, bool* onOutputMount = nullptr) {
    if (onOutputMount) *onOutputMount = true;
    fs::path p = out;
    fs::path r(rel);
    for (auto it = r.begin(); it != r.end() && std::next(it) != r.end(); ++it) {
        p /= *it;
        struct stat st {};
        if (::stat(p.c_str(), &st) != 0) return true;
        if (!S_ISDIR(st.st_mode))
            return host::FailWith(error, p.string() + ": cannot be written (" + Reason(ENOTDIR) + ")");
        if (onOutputMount && IsMountPoint(p.string())) *onOutputMount = false;
    }
    return true;
}

// Everything of the old output folder that the new one does not replace,
// as hard links (copies where a link cannot be made).
bool CarryOver(const fs::path& from, const fs::path& to, const std::vector<std::string>& replaced, std::string* error) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        std::string rel = it->path().lexically_relative(from).string();
        bool skip = false;
        for (const std::string& r : replaced)
            skip = skip || rel == r || r.compare(0, rel.size() + 1, rel + "/") == 0;
        fs::path dest = to / rel;
        std::error_code e;
        if (skip) {
            // A folder on the way to a new output is there already; its other entries come over.
            if (!it->is_directory(e) || it->is_symlink(e) || !fs::is_directory(dest, e)) it.disable_recursion_pending();
            continue;
        }
        if (it->is_symlink(e)) {
            fs::copy_symlink(it->path(), dest, e);
        } else if (it->is_directory(e)) {
            fs::create_directory(dest, it->path(), e);
        } else {
            fs::create_hard_link(it->path(), dest, e);
            if (e) {
                e.clear();
                fs::copy_file(it->path(), dest, e);
            }
        }
        if (e)
            return host::FailWith(
                error, it->path().string() + ": cannot be kept in the new output folder (" + Reason(e) + ")");
    }
    if (ec) return host::FailWith(error, from.string() + ": cannot be read (" + Reason(ec) + ")");
    return true;
}

// Whether the process's working folder lies in the folder: swapping it away
// would leave the process, and the user's shell, in a removed folder.
bool HoldsWorkingFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return !ec && (cwd == folder || !Below(folder, cwd).empty());
}

// Whether the output folder can be swapped with a stage beside it.
bool Swappable(const fs::path& out) {
    return !HoldsWorkingFolder(out) && !IsMountPoint(out.string()) && !HoldsAnotherMount(out.string());
}

bool IsFolder(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }
}  // namespace

bool PendingFiles::Begin(const std::string& outDir, std::string* error) {
    fs::path out = Absolute(outDir);
    fs::path parent = out.parent_path();
    if (out == parent) return host::FailWith(error, out.string() + ": cannot be the output folder");
    std::error_code ec;
    if (fs::exists(out, ec) && !fs::is_directory(out, ec))
        return host::FailWith(error, out.string() + ": cannot be written (" + Reason(ENOTDIR) + ")");
    bool exists = IsFolder(out);
    if (!exists && !MakeFolders(parent, &fMadeFolders, error)) return Discard(), false;
    std::string lead = StageLead(out.filename().string());
    CleanUpAbandoned(parent, lead);
    if (exists) CleanUpAbandoned(out, StageLead(std::string()));
    int besideError = 0;
    if (!exists || Swappable(out)) {
        fWork = MakeStageFolder(parent.string(), lead);
        besideError = errno;
    }
    fBeside = !fWork.empty();
    // A folder whose parent the user cannot write, or whose name leaves no
    // room for the stage's, is staged inside.
    if (fWork.empty() && exists) fWork = MakeStageFolder(out.string(), StageLead(std::string()));
    if (fWork.empty()) {
        *error = (exists ? out : parent).string() + ": cannot be written (" + Reason(exists ? errno : besideError) + ")";
        return Discard(), false;
    }
    fOut = out.string();
    fStage = fWork + "/out";
    if (!fs::create_directory(fStage, ec)) {
        *error = fs::path(fWork).parent_path().string() + ": cannot be written (" + Reason(ec) + ")";
        return Discard(), false;
    }
    // The new output folder gets the usual permissions, not mkdtemp's private ones.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(fStage.c_str(), 0777 & ~mask);
    return true;
}

std::string PendingFiles::Stage(const std::string& target, std::string* error) {
    fs::path t = Absolute(target);
    if (!CheckTarget(t, target, error)) return std::string();
    std::string rel = fOut.empty() ? std::string() : Below(fOut, t);
    bool onOutputMount = false;
    if (!rel.empty() && !CheckWayBelow(fOut, rel, error, &onOutputMount)) return std::string();
    if (!rel.empty() && onOutputMount) {
        fs::path staged = fs::path(fStage) / rel;
        std::error_code ec;
        fs::create_directories(staged.parent_path(), ec);
        if (ec) {
            *error = t.parent_path().string() + ": cannot be written (" + Reason(ec) + ")";
            return std::string();
        }
        if (!MakeEmptyFile(staged.string(), error)) return std::string();
        fInside.push_back(rel);
        return staged.string();
    }
    if (!MakeFolders(t.parent_path(), &fMadeFolders, error)) return std::string();
    std::string lead = StageLead(t.filename().string());
    CleanUpAbandoned(t.parent_path(), lead);
    std::string folder = MakeStageFolder(t.parent_path().string(), lead);
    if (folder.empty()) {
        *error = t.parent_path().string() + ": cannot be written (" + Reason(errno) + ")";
        return std::string();
    }
    std::string file = folder + "/" + t.filename().string();
    fOutside.push_back({folder, std::string(), t.string()});
    if (!MakeEmptyFile(file, error)) return std::string();
    fOutside.back().file = file;
    return file;
}

std::string PendingFiles::WorkFolder(const std::string& name, std::string* error) {
    fs::path folder = fs::path(fWork) / name;
    std::error_code ec;
    // A folder that is there already is accepted, as create_directory then gives false without an
    // error.
    if (fWork.empty() || (!fs::create_directory(folder, ec) && ec)) {
        *error = folder.string() + ": cannot be made (" + Reason(ec) + ")";
        return std::string();
    }
    return folder.string();
}

bool PendingFiles::CheckTargets(std::string* error) const {
    for (const std::string& rel : fInside)
        if (!CheckTarget(fs::path(fOut) / rel, (fs::path(fOut) / rel).string(), error) || !CheckWayBelow(fOut, rel, error)) return false;
    for (const Outside& o : fOutside) {
        if (!CheckTarget(o.target, o.target, error)) return false;
        if (!IsFolder(fs::path(o.target).parent_path()))
            return host::FailWith(
                error, fs::path(o.target).parent_path().string() + ": cannot be written (" + Reason(ENOTDIR) + ")");
    }
    return true;
}

bool PendingFiles::InsideMoves(std::vector<OutputMove>* moves, std::string* error) const {
    // Each output goes where it belongs; a folder the output folder lacks
    // comes over whole, with the outputs in it.
    std::vector<std::string> moved;
    for (const std::string& rel : fInside) {
        fs::path part;
        for (const fs::path& piece : fs::path(rel)) {
            part /= piece;
            if (!fs::exists(fs::path(fOut) / part) || part == rel) break;
        }
        if (std::find(moved.begin(), moved.end(), part.string()) != moved.end()) continue;
        moved.push_back(part.string());
        fs::path to = fs::path(fOut) / part;
        OutputMove m;
        if (!PlanMove((fs::path(fStage) / part).string(), to.string(), &m))
            return host::FailWith(error,
                                  (fs::path(fStage) / part).string() + ": cannot be written (" + Reason(ENOENT) + ")");
        if (!OnSameMount(fStage, to.parent_path().string()))
            return host::FailWith(error, to.string() + ": cannot be written (" + Reason(EXDEV) + ")");
        moves->push_back(m);
    }
    return true;
}

bool PendingFiles::Commit(std::string* error) {
    // Everything that can fail comes before the first output is replaced.
    if (!CheckTargets(error)) return false;
    std::vector<OutputMove> moves;
    bool swap = false;
    if (!fStage.empty()) {
        std::error_code ec;
        if (fs::exists(fOut, ec) && !fs::is_directory(fOut, ec))
            return host::FailWith(error, fOut + ": cannot be written (" + Reason(ENOTDIR) + ")");
        bool exists = IsFolder(fOut);
        swap = fBeside && (!exists || Swappable(fOut));
        if (swap && exists && !CarryOver(fOut, fStage, fInside, error)) return false;
        OutputMove whole;
        if (swap && PlanMove(fStage, fOut, &whole)) moves.push_back(whole);
        else if (!InsideMoves(&moves, error)) return false;
    }
    for (const Outside& o : fOutside) {
        OutputMove m;
        if (PlanMove(o.file, o.target, &m)) moves.push_back(m);
    }
    std::string journal = fWork.empty() ? std::string() : fWork + "/" + kMovesFile;
    if (!journal.empty() && !WriteMoves(journal, moves, error)) return false;
    int firstError = 0;
    if (!ApplyMoves(moves, error, &firstError)) {
        // A file system that cannot exchange a folder's names: the outputs
        // go into the old folder one by one.
        if (!swap || !Unsupported(firstError)) return false;
        std::vector<OutputMove> each;
        if (!InsideMoves(&each, error)) return false;
        moves.erase(moves.begin());
        each.insert(each.end(), moves.begin(), moves.end());
        if (!WriteMoves(journal, each, error) || !ApplyMoves(each, error)) return false;
    }
    fMadeFolders.clear();
    Discard();
    return true;
}

void PendingFiles::Discard() {
    for (const Outside& o : fOutside) RemoveOnItsMount(o.folder);
    fOutside.clear();
    if (!fWork.empty()) RemoveOnItsMount(fWork);
    fWork.clear();
    fStage.clear();
    fInside.clear();
    std::error_code ec;
    for (auto it = fMadeFolders.rbegin(); it != fMadeFolders.rend(); ++it) fs::remove(*it, ec);  // only when empty
    fMadeFolders.clear();
}
