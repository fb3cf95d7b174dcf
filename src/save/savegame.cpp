#include "save/savegame.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vx {

namespace {

DiskResult failure(DiskFault fault, std::string reason)
{
    return {fault, kMsgDiskFailed, std::move(reason)};
}

std::string system_error(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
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

// Makes the rename itself survive a crash; a directory that cannot be synced
// does not undo a save that is already in place.
void sync_directory(const std::string& path)
{
    const int fd = ::open(directory_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DiskResult write_save_file(const SaveImage& image, const std::string& file_name)
{
    const std::string temp = file_name + ".tmp";
    ::unlink(temp.c_str());  // what an interrupted save may have left behind
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return failure(DiskFault::open, system_error("cannot create", temp));

    if (!write_all(fd, image.data(), image.size()) || ::fsync(fd) != 0) {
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
    if (::rename(temp.c_str(), file_name.c_str()) != 0) {
        DiskResult r = failure(DiskFault::write, system_error("cannot replace", file_name));
        ::unlink(temp.c_str());
        return r;
    }
    sync_directory(file_name);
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
    // Opened for reading only: a save on a write-protected disk loads too.
    const int fd = ::open(file_name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure(DiskFault::open, system_error("cannot open", file_name));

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
