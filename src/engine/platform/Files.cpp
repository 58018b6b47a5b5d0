/*
 * Reads and writes whole files through POSIX descriptors and reports failure by return value.
 * `OpenFile` owns a descriptor and closes it on every way out, and both kinds of writing share
 * `WriteAll`. A durable write fills and flushes a temporary file, renames it over the target, then
 * flushes the folder.
 */
#include "engine/platform/Files.h"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }

    const int descriptor;
};

// Must be called right after the failure, since a later system call may overwrite `errno`.
std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(const OpenFile& file, std::string_view bytes) {
    if (!file.IsOpen()) return LastError();
    // `write` may take only part of the bytes, so the rest is offered again. A call interrupted by
    // a signal is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

std::error_code WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (const std::error_code error = WriteAll(file, bytes)) return error;
    // A successful `write` may have reached only the system's cache, so the rename must wait until
    // the disk has the bytes.
    return fsync(file.descriptor) == 0 ? std::error_code{} : LastError();
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::uintmax_t Files::Size(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // On error `file_size` returns the largest possible number, which must not pass for a size.
    return error ? 0 : size;
}

std::optional<std::string> Files::Read(const std::filesystem::path& path) {
    const OpenFile file(path, O_RDONLY);
    if (!file.IsOpen()) return std::nullopt;

    std::string bytes;
    std::array<char, 16384> block;
    // Zero marks the end of the file. A negative count enters the loop, where an interruption
    // leads to another try and anything else discards what was read.
    while (const ssize_t count = read(file.descriptor, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
}

std::error_code Files::WriteDurably(const std::filesystem::path& path, std::string_view bytes) {
    // Lies beside the target because a rename can't cross file systems.
    const std::filesystem::path temporary = path.native() + ".tmp";
    std::error_code error = WriteAndFlush(temporary, bytes);
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }

    // The rename itself lives in the folder. Some file systems cannot flush one; the file is in place all the same.
    const OpenFile folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) fsync(folder.descriptor);
    return {};
}

std::error_code Files::Append(const std::filesystem::path& path, std::string_view bytes) {
    return WriteAll(OpenFile(path, O_WRONLY | O_CREAT | O_APPEND), bytes);
}

std::error_code Files::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return error;
}

std::error_code Files::Delete(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return error;
}

}  // namespace engine
