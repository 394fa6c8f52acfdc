/*
 * Keeps a job's outputs under hidden names until all can be put in place. Begin makes a work
 * folder beside the output folder; its "out" folder stands for the new output folder. Stage gives
 * each target a path in there when it lies in the output folder, otherwise a hidden file beside
 * the target, because rename needs both names on one file system. Commit swaps or renames them
 * into place. Discard removes whatever is left, with the folders made on the way.
 */
#include "PendingFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The hidden names of a job's stage: ".<name>.twhost-<pid>-XXXXXX".
std::string StagePrefix(const fs::path& target) { return "." + target.filename().string() + ".twhost-"; }

std::string Reason(int error) { return std::strerror(error); }
std::string Reason(const std::error_code& ec) { return ec.message(); }

// Removes what killed jobs staged for the target: entries beside it of its
// stage prefix whose process is gone.
void RemoveStaleStages(const fs::path& target) {
    std::string prefix = StagePrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(target.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* rest = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &rest, 10);
        // For the target map.svg, ".map.svg.twhost-812-Ab3xYz" gives 812 and rest stops at the
        // dash. Names without a number and a dash are kept, and so are this process's own stages.
        if (pid <= 0 || !rest || *rest != '-' || pid == ::getpid()) continue;
        // Signal 0 sends nothing and just asks whether the process exists. Any error but ESRCH,
        // such as EPERM for another user's process, keeps the entry.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code rm;
        fs::remove_all(it->path(), rm);
    }
}

// Makes the folder and those above it that are missing; remembers each one made.
bool MakeFolders(const fs::path& folder, std::vector<std::string>* made, std::string* error) {
    std::vector<fs::path> missing;
    std::error_code ec;
    // Walks upwards until a folder exists. For /a/b/c with only /a there, missing holds /a/b/c and
    // /a/b, so the next loop goes through it backwards.
    for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (!fs::create_directory(*it, ec) && ec) {
            *error = it->string() + ": cannot be made (" + Reason(ec) + ")";
            return false;
        }
        // Noted one by one, so that when a deeper folder fails Discard can still remove those made
        // before it.
        made->push_back(it->string());
    }
    if (!fs::is_directory(folder, ec)) {
        *error = folder.string() + ": cannot be written (" + Reason(ENOTDIR) + ")";
        return false;
    }
    return true;
}

// Making the stage file at once shows a path that cannot be written before any content is produced
// for it.
bool MakeEmptyFile(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = path + ": cannot be written (" + Reason(errno) + ")";
        return false;
    }
    ::close(fd);
    return true;
}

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

// Everything of the old output folder that the new one does not replace,
// as hard links (copies where a link cannot be made).
bool CarryOver(const fs::path& from, const fs::path& to, const std::vector<std::string>& replaced, std::string* error) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        std::string rel = it->path().lexically_relative(from).string();
        bool skip = false;
        // Skips an entry that is replaced itself, leads to a replaced file or lies under a
        // replaced name. With "pics/a.svg" replaced, "pics" is skipped but still entered, and
        // "pics/b.svg" comes over. The added slash keeps "pic" from matching "pics/a.svg".
        for (const std::string& r : replaced)
            skip = skip || rel == r || r.compare(0, rel.size() + 1, rel + "/") == 0 || rel.compare(0, r.size() + 1, r + "/") == 0;
        fs::path dest = to / rel;
        std::error_code e;
        if (skip) {
            // A folder on the way to a new output is there already; its other entries come over.
            if (!it->is_directory(e) || it->is_symlink(e) || !fs::is_directory(dest, e)) it.disable_recursion_pending();
            continue;
        }
        // Links are tested first because is_directory follows them: a link to a folder would
        // otherwise become a real folder.
        if (it->is_symlink(e)) {
            fs::copy_symlink(it->path(), dest, e);
        } else if (it->is_directory(e)) {
            // The second argument hands on the old folder's permissions. The iterator gives a
            // folder before its entries, so dest exists when they follow.
            fs::create_directory(dest, it->path(), e);
        } else {
            fs::create_hard_link(it->path(), dest, e);
            if (e) {
                e.clear();
                fs::copy_file(it->path(), dest, e);
            }
        }
        if (e) {
            *error = it->path().string() + ": cannot be kept in the new output folder (" + Reason(e) + ")";
            return false;
        }
    }
    if (ec) {
        *error = from.string() + ": cannot be read (" + Reason(ec) + ")";
        return false;
    }
    return true;
}

// Whether the process's working folder lies in the folder: swapping it away
// would leave the process in a removed folder.
bool HoldsWorkingFolder(const fs::path& folder) {
    std::error_code ec;
    fs::path cwd = fs::current_path(ec);
    return !ec && (cwd == folder || !Below(folder, cwd).empty());
}
}  // namespace

bool PendingFiles::Begin(const std::string& outDir, std::string* error) {
    fs::path out = Absolute(outDir);
    fs::path parent = out.parent_path();
    // Only the root is its own parent, and nothing can be staged beside it.
    if (out == parent) {
        *error = out.string() + ": cannot be the output folder";
        return false;
    }
    std::error_code ec;
    if (fs::exists(out, ec) && !fs::is_directory(out, ec)) {
        *error = out.string() + ": cannot be written (" + Reason(ENOTDIR) + ")";
        return false;
    }
    if (!MakeFolders(parent, &fMadeFolders, error)) return Discard(), false;
    RemoveStaleStages(out);
    std::string pattern = (parent / (StagePrefix(out) + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp writes the chosen letters over the X's, so it needs a writable copy that ends in a
    // null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
        *error = parent.string() + ": cannot be written (" + Reason(errno) + ")";
        return Discard(), false;
    }
    // Set only after mkdtemp has made the folder, since Discard removes everything under fWork.
    fOut = out.string();
    fWork = name.data();
    fStage = fWork + "/out";
    if (!fs::create_directory(fStage, ec)) {
        *error = parent.string() + ": cannot be written (" + Reason(ec) + ")";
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
    // For the output folder /w/out and the target /w/out/pics/a.svg, rel is "pics/a.svg" and the
    // file is staged in the same place below fStage.
    std::string rel = fOut.empty() ? std::string() : Below(fOut, t);
    if (!rel.empty()) {
        fs::path staged = fs::path(fStage) / rel;
        std::error_code ec;
        fs::create_directories(staged.parent_path(), ec);
        if (ec) {
            *error = t.parent_path().string() + ": cannot be written (" + Reason(ec) + ")";
            return std::string();
        }
        if (!MakeEmptyFile(staged.string(), error)) return std::string();
        // The relative path is enough: joined to fStage it names the source, joined to fOut the
        // target.
        fInside.push_back(rel);
        return staged.string();
    }
    if (!MakeFolders(t.parent_path(), &fMadeFolders, error)) return std::string();
    RemoveStaleStages(t);
    std::string pattern = (t.parent_path() / (StagePrefix(t) + std::to_string(::getpid()) + "-XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) {
        *error = t.parent_path().string() + ": cannot be written (" + Reason(errno) + ")";
        return std::string();
    }
    // mkstemp makes the file private; the outputs get the usual permissions.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    // The stage path comes first and the target second; Commit, Files and Discard rely on this
    // order.
    fOutside.emplace_back(name.data(), t.string());
    return name.data();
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

bool PendingFiles::Commit(std::string* error) {
    std::error_code ec;
    if (!fStage.empty()) {
        bool exists = fs::exists(fOut, ec);
        if (exists && !fs::is_directory(fOut, ec)) {
            *error = fOut + ": cannot be written (" + Reason(ENOTDIR) + ")";
            return false;
        }
        // With no old folder there is nothing to carry over, so one rename puts the whole stage in
        // place.
        if (!exists) {
            if (std::rename(fStage.c_str(), fOut.c_str()) != 0) {
                *error = fOut + ": cannot be written (" + Reason(errno) + ")";
                return false;
            }
        } else {
            // The folder is swapped unless it holds the working folder, or
            // its file system cannot exchange names: then the files are
            // renamed into it one by one.
            bool swapped = false;
            if (!HoldsWorkingFolder(fOut)) {
                // Must come before the swap: the old folder is deleted afterwards, and files not
                // carried over would go with it.
                if (!CarryOver(fOut, fStage, fInside, error)) return false;
                // The exchange is one atomic step, so the output folder is at no moment missing or
                // half filled. Afterwards fStage names the old folder, which Discard removes along
                // with fWork.
                swapped = ::syscall(SYS_renameat2, AT_FDCWD, fStage.c_str(), AT_FDCWD, fOut.c_str(), RENAME_EXCHANGE) == 0;
                // EINVAL comes from a file system without the exchange and ENOSYS from a kernel
                // without the call; both go on to the loop below.
                if (!swapped && errno != EINVAL && errno != ENOSYS) {
                    *error = fOut + ": cannot be written (" + Reason(errno) + ")";
                    return false;
                }
            }
            // Moves just the staged files. What CarryOver put into fStage is a link or copy of
            // something still in fOut, and it goes with the work folder.
            for (size_t i = 0; !swapped && i < fInside.size(); ++i) {
                fs::path to = fs::path(fOut) / fInside[i];
                fs::create_directories(to.parent_path(), ec);
                if (std::rename((fs::path(fStage) / fInside[i]).c_str(), to.c_str()) != 0) {
                    *error = to.string() + ": cannot be written (" + Reason(errno) + ")";
                    return false;
                }
            }
        }
    }
    for (size_t i = 0; i < fOutside.size(); ++i) {
        if (std::rename(fOutside[i].first.c_str(), fOutside[i].second.c_str()) != 0) {
            *error = fOutside[i].second + ": cannot be written (" + Reason(errno) + ")";
            // If the third rename fails, i is 2 and the first two files are in place already;
            // dropping their pairs leaves those still staged for Discard.
            fOutside.erase(fOutside.begin(), fOutside.begin() + static_cast<std::ptrdiff_t>(i));
            return false;
        }
    }
    // Emptied before Discard, which then has only the work folder to remove; folders made for the
    // outputs stay.
    fOutside.clear();
    fMadeFolders.clear();
    fInside.clear();
    Discard();
    return true;
}

std::vector<std::pair<std::string, std::string>> PendingFiles::Files() const {
    std::vector<std::pair<std::string, std::string>> files = fOutside;
    for (const std::string& rel : fInside)
        files.emplace_back((fs::path(fStage) / rel).string(), (fs::path(fOut) / rel).string());
    return files;
}

// The stage files and the work folder go first, because they lie in folders that can be removed
// only once empty. Parents were noted before their children, so going backwards takes /a/b/c
// before /a/b. Everything is cleared, so a second call finds nothing to do.
void PendingFiles::Discard() {
    std::error_code ec;
    for (const auto& f : fOutside) fs::remove(f.first, ec);
    fOutside.clear();
    if (!fWork.empty()) fs::remove_all(fWork, ec);
    fWork.clear();
    fStage.clear();
    fInside.clear();
    for (auto it = fMadeFolders.rbegin(); it != fMadeFolders.rend(); ++it) fs::remove(*it, ec);  // only when empty
    fMadeFolders.clear();
}
