/*
 * Puts new files under their final names as a list of renames that can be undone or resumed. The
 * list is planned, written to disk and then applied in order; after a kill it is read back and
 * finished. A rename keeps a file's device and inode, so the pair recorded at planning tells later
 * which moves took place. The first move stands for the whole list: once it is made, the rest must
 * follow.
 */
#include "OutputMoves.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Failure.h"

namespace {
const char kHeader[] = "twhost output moves 1\n";

bool Is(const std::string& path, uint64_t dev, uint64_t ino) {
    struct stat st {};
    // lstat looks at the name itself, so a symbolic link there is not taken for the file it points
    // to.
    return ::lstat(path.c_str(), &st) == 0 && st.st_dev == dev && st.st_ino == ino;
}

bool InPlace(const OutputMove& m) { return Is(m.to, m.dev, m.ino); }

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == ENOTSUP; }

// One move: exchanged with what is there, so it can be put back; renamed
// where nothing is, or where the system cannot exchange a file's names
// (`replaced`: the old file is gone). 0, or the reason it failed.
int Move(const OutputMove& m, bool* exchanged, bool* replaced) {
    *exchanged = *replaced = false;
    struct stat st {};
    if (::lstat(m.to.c_str(), &st) == 0) {
        *replaced = true;
        if (::renameat2(AT_FDCWD, m.from.c_str(), AT_FDCWD, m.to.c_str(), RENAME_EXCHANGE) == 0) {
            *exchanged = true;
            return 0;
        }
        // Only missing support for the exchange leads on to a plain rename; any other error is
        // returned, and so is this one when the target is a folder.
        if (!Unsupported(errno) || S_ISDIR(st.st_mode)) return errno;
        return std::rename(m.from.c_str(), m.to.c_str()) == 0 ? 0 : errno;
    }
    // If something appears at the target after the lstat, this fails with EEXIST instead of
    // overwriting it.
    if (::renameat2(AT_FDCWD, m.from.c_str(), AT_FDCWD, m.to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (!Unsupported(errno)) return errno;
    return std::rename(m.from.c_str(), m.to.c_str()) == 0 ? 0 : errno;
}
}  // namespace

bool PlanMove(const std::string& from, const std::string& to, OutputMove* move) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) return false;
    *move = {from, to, static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
    return true;
}

bool WriteMoves(const std::string& path, const std::vector<OutputMove>& moves, std::string* error) {
    std::string text = kHeader;
    for (const OutputMove& m : moves) {
        // A path cannot hold a zero byte, so it can end each field whatever else the name
        // contains. A move from a to b on device 5, inode 9 becomes the fields a, b, 5 and 9, each
        // with a zero byte after it.
        for (const std::string& field : {m.from, m.to, std::to_string(m.dev), std::to_string(m.ino)}) {
            text += field;
            text.push_back('\0');
        }
    }
    // Whole or not at all: the next job reads it only under its final name.
    std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed by hand because the stream's destructor would drop a write error, and a short
        // list would then be renamed into place.
        if (!out.flush()) {
            *error = path + ": cannot be written (" + std::strerror(errno ? errno : EIO) + ")";
            ::unlink(partial.c_str());
            return false;
        }
    }
    if (std::rename(partial.c_str(), path.c_str()) != 0) {
        *error = path + ": cannot be written (" + std::strerror(errno) + ")";
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

bool ReadMoves(const std::string& path, std::vector<OutputMove>* moves) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The header's size includes its closing zero, hence the minus one. A file that cannot be
    // opened gives empty text and ends here too.
    if (text.compare(0, sizeof kHeader - 1, kHeader) != 0) return false;
    std::vector<std::string> fields;
    size_t at = sizeof kHeader - 1;
    for (size_t end; (end = text.find('\0', at)) != std::string::npos; at = end + 1) fields.push_back(text.substr(at, end - at));
    // Text after the last zero byte, or a field count such as 7, means a broken list; nothing has
    // been added to `moves` by then.
    if (at != text.size() || fields.size() % 4 != 0) return false;
    for (size_t i = 0; i < fields.size(); i += 4) {
        char* rest = nullptr;
        OutputMove m{fields[i], fields[i + 1], std::strtoull(fields[i + 2].c_str(), &rest, 10), 0};
        m.ino = std::strtoull(fields[i + 3].c_str(), &rest, 10);
        moves->push_back(m);
    }
    return true;
}

bool ApplyMoves(const std::vector<OutputMove>& moves, std::string* error, int* firstMoveError) {
    if (firstMoveError) *firstMoveError = 0;
    struct Done {
        const OutputMove* move;
        bool exchanged, replaced;
    };
    std::vector<Done> done;
    for (const OutputMove& m : moves) {
        bool exchanged = false, replaced = false;
        int failed = Move(m, &exchanged, &replaced);
        if (failed == 0) {
            done.push_back({&m, exchanged, replaced});
            continue;
        }
        if (firstMoveError && done.empty()) *firstMoveError = failed;
        // Undone last first, so each step meets the names as its own move left them. An exchange
        // is its own inverse; a move to a free name is renamed back.
        for (auto it = done.rbegin(); it != done.rend(); ++it) {
            const OutputMove& d = *it->move;
            if (it->exchanged) ::renameat2(AT_FDCWD, d.from.c_str(), AT_FDCWD, d.to.c_str(), RENAME_EXCHANGE);
            else if (!it->replaced) ::renameat2(AT_FDCWD, d.to.c_str(), AT_FDCWD, d.from.c_str(), RENAME_NOREPLACE);
        }
        return host::FailWith(error, m.to + ": cannot be written (" + std::strerror(failed) + ")");
    }
    return true;
}

void FinishMoves(const std::vector<OutputMove>& moves) {
    // Moves are made in order, so a first one not in place means the job had not begun or had put
    // everything back.
    if (moves.empty() || !InPlace(moves.front())) return;
    for (const OutputMove& m : moves) {
        bool exchanged = false, replaced = false;
        // After an exchange `from` holds the old file, with another inode, so a finished move is
        // not swapped back by a second run.
        if (!InPlace(m) && Is(m.from, m.dev, m.ino)) Move(m, &exchanged, &replaced);
    }
}
