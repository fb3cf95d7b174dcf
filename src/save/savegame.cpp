#include "save/savegame.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace vx {

namespace {

// A chain of symbolic links longer than this is a loop.
constexpr int kMaxLinkHops = 40;
// Temporary names tried before a save gives up at the open.
constexpr int kTempNameAttempts = 100;

DiskResult failure(DiskFault fault, std::string reason)
{
    return {fault, kMsgDiskFailed, std::move(reason)};
}

std::string system_error(const std::string& what, const std::string& path, int error = errno)
{
    return what + " " + path + ": " + std::strerror(error);
}

bool write_all(int fd, const uint8_t* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads until `size` bytes or the end of the file; returns the count, or -1 on an error.
long long read_up_to(int fd, uint8_t* data, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(got);
}

std::string directory_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string base_name_of(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the rename itself survive a crash; a directory that cannot be synced
// does not undo a save that is already in place.
void sync_directory(const std::string& path)
{
    const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file a save really writes: a symbolic link is followed to the file it
// names (which may not exist yet), so the link itself stays in place.
bool follow_links(const std::string& path, std::string& target, std::string& reason)
{
    target = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st{};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) {
            reason = system_error("cannot follow the link", target);
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : directory_of(target) + "/" + link;
    }
    reason = "cannot follow the link " + path + ": " + std::strerror(ELOOP);
    return false;
}

// A name in the save's own directory that no other save, of this process or
// another, is using at the same moment; the file is created exclusively, with
// the mode the user's umask gives a new file.
int create_temporary(const std::string& target, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    const std::string stem = directory_of(target) + "/." + base_name_of(target) + ".";
    const auto clock = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof suffix, "%ld-%u-%llx.tmp", static_cast<long>(::getpid()),
                      counter.fetch_add(1), clock % 0xFFFFFFu);
        temp = stem + suffix;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Whether `name` is one of the temporary names create_temporary makes: ".<slot>.<pid>-<n>-<hex>.tmp",
// where <slot> is the saved file's name, <pid> and <n> decimal and <hex> lower-case hexadecimal.
// Gives the pid of the process that made it.
bool temporary_name(std::string_view name, long& pid)
{
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 1 + 1 + 1 + 5 + kEnd.size() || name.front() != '.' || !name.ends_with(kEnd)) return false;
    name.remove_suffix(kEnd.size());
    // <pid>-<n>-<hex> runs back from the end to the last '.' before it
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot < 2) return false;  // the slot's name is not empty
    const std::string_view tail = name.substr(dot + 1);
    const std::size_t dash1 = tail.find('-');
    const std::size_t dash2 = dash1 == std::string_view::npos ? dash1 : tail.find('-', dash1 + 1);
    if (dash2 == std::string_view::npos) return false;
    const std::string_view pid_text = tail.substr(0, dash1);
    const std::string_view count = tail.substr(dash1 + 1, dash2 - dash1 - 1);
    const std::string_view hex = tail.substr(dash2 + 1);
    auto all_of = [](std::string_view t, std::string_view set, std::size_t longest) {
        return !t.empty() && t.size() <= longest && t.find_first_not_of(set) == std::string_view::npos;
    };
    if (!all_of(pid_text, "0123456789", 10) || !all_of(count, "0123456789", 10) ||
        !all_of(hex, "0123456789abcdef", 6) || pid_text.front() == '0')
        return false;
    pid = std::stol(std::string(pid_text));
    return pid > 0;
}

// Removes, from the directory a save or load is about to use, the temporary files of saves that
// never finished: a save killed after it created its file leaves it behind. A file is removed only
// when it has one of our temporary names, is a regular file of this user no larger than a saved game,
// and the process that made it is gone; a save under way (of this process or another) is never
// touched. Failures are ignored: a file left is harmless, and the save or load goes on.
void remove_unfinished_saves(const std::string& directory)
{
    DIR* dir = ::opendir(directory.c_str());
    if (!dir) return;
    const long self = static_cast<long>(::getpid());
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        long pid = 0;
        if (!temporary_name(entry->d_name, pid) || pid == self) continue;
        if (pid > INT32_MAX || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st{};
        if (::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid() || st.st_size > static_cast<off_t>(kSaveImageSize))
            continue;
        ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

bool read_only(const struct stat& st, const std::string& path)
{
    // The write bits decide for every user, root included; access() for the rest.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// Where a save to `file_name` would go, and whether that may be replaced.
struct SaveTarget {
    std::string path;       // the file a link leads to, or the name itself
    bool replacing = false;  // a saved game stands there now
    mode_t mode = 0;         // its permissions
    uid_t owner = 0;         // and its owner and group
    gid_t group = 0;
};

DiskResult examine_target(const std::string& file_name, SaveTarget& t)
{
    std::string reason;
    if (!follow_links(file_name, t.path, reason)) return failure(DiskFault::refused, reason);
    struct stat st{};
    if (::stat(t.path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return failure(DiskFault::refused, file_name + " is not a regular file");
        if (read_only(st, t.path)) return failure(DiskFault::refused, file_name + " is read-only");
        t.replacing = true;
        t.mode = st.st_mode & 07777;
        t.owner = st.st_uid;
        t.group = st.st_gid;
        return {};
    }
    if (errno != ENOENT) return failure(DiskFault::open, system_error("cannot look at", file_name));
    struct stat dir{};
    if (::stat(directory_of(t.path).c_str(), &dir) != 0 || !S_ISDIR(dir.st_mode))
        return failure(DiskFault::open, "cannot save " + file_name + ": no directory " + directory_of(t.path));
    return {};
}

}  // namespace

DiskResult check_save_path(const std::string& file_name)
{
    SaveTarget t;
    return examine_target(file_name, t);
}

DiskResult write_save_file(const SaveImage& image, const std::string& file_name)
{
    SaveTarget t;
    if (DiskResult r = examine_target(file_name, t); !r.ok()) return r;
    const std::string& target = t.path;
    const bool replacing = t.replacing;
    const mode_t old_mode = t.mode;
    remove_unfinished_saves(directory_of(target));

    std::string temp;
    const int fd = create_temporary(target, temp);
    if (fd < 0) return failure(DiskFault::open, system_error("cannot create a file beside", file_name));

    // The new file keeps the old one's owner where this user may give it (root saving a player's
    // game), and always its permissions.
    if (replacing && (t.owner != ::geteuid() || t.group != ::getegid())) {
        [[maybe_unused]] const int kept = ::fchown(fd, t.owner, t.group);
    }
    if ((replacing && ::fchmod(fd, old_mode) != 0) || !write_all(fd, image.data(), image.size()) ||
        ::fsync(fd) != 0) {
        DiskResult r = failure(DiskFault::write, system_error("cannot write", temp));
        ::close(fd);
        ::unlink(temp.c_str());
        return r;
    }
    if (::close(fd) != 0) {
        DiskResult r = failure(DiskFault::write, system_error("cannot write", temp));
        ::unlink(temp.c_str());
        return r;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        DiskResult r = failure(DiskFault::write, system_error("cannot replace", file_name));
        ::unlink(temp.c_str());
        return r;
    }
    sync_directory(target);
    return {DiskFault::none, kMsgSaveSuccessful, {}};
}

DiskResult savegame(const World& w, const std::string& file_name)
{
    auto image = std::make_unique<SaveImage>();
    write_save_image(w, *image);
    return write_save_file(*image, file_name);
}

DiskResult loadgame(World& w, const std::string& file_name)
{
    // Temporary files lie beside the file a save really replaces: behind a link, in the link's target's directory.
    std::string target;
    std::string unused;
    remove_unfinished_saves(directory_of(follow_links(file_name, target, unused) ? target : file_name));
    // Only a regular file is a saved game; a device is not even opened.
    struct stat st{};
    if (::stat(file_name.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return failure(DiskFault::open, file_name + " is not a regular file");
    // Opened for reading only (a save on a write-protected disk loads too) and
    // without waiting: a pipe put there in the meantime must not hold the game.
    const int fd = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failure(DiskFault::open, system_error("cannot open", file_name));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return failure(DiskFault::open, file_name + " is not a regular file");
    }

    auto bytes = std::make_unique<SaveImage>();
    const long long got = read_up_to(fd, bytes->data(), bytes->size());
    if (got < 0) {
        DiskResult r = failure(DiskFault::read, system_error("cannot read", file_name));
        ::close(fd);
        return r;
    }
    ::close(fd);

    LoadCheck check = load_save_image(w, std::span<const uint8_t>(bytes->data(), static_cast<std::size_t>(got)));
    if (!check.ok()) return failure(DiskFault::refused, file_name + ": " + check.problem);
    return {DiskFault::none, kMsgLoadSuccessful, {}};
}

}  // namespace vx
