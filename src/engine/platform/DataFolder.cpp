#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

// Not per-run state: the folder is chosen before the engine starts and stays through its restarts.
const DataFolder* current = nullptr;

[[noreturn]] void ThrowUnwritable(const std::filesystem::path& folder, std::string_view reason) {
    throw std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), reason));
}

/// The system drops the lock with the process, so a crash leaves nothing stale behind.
int Lock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ThrowUnwritable(folder, error.message());
    if (access(folder.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(folder, std::strerror(errno));

    const int lock = open((folder / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) ThrowUnwritable(folder, std::strerror(errno));
    // Any other failure is a file system without locks, which is no reason to refuse to play.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
    }
    return lock;
}

}  // namespace

DataFolder::DataFolder(std::filesystem::path path) : DataFolder(std::move(path), false) {}

DataFolder::DataFolder(std::filesystem::path folder, bool temporary)
    : path(std::move(folder)), temporary(temporary), lock(Lock(path)), previous(std::exchange(current, this)) {}

DataFolder DataFolder::Temporary() {
    std::string name = std::filesystem::temp_directory_path() / "game-data-XXXXXX";
    if (!mkdtemp(name.data())) ThrowUnwritable(name, std::strerror(errno));
    return DataFolder(name, true);
}

DataFolder::~DataFolder() {
    current = previous;
    close(lock);
    std::error_code ignored;
    if (temporary) std::filesystem::remove_all(path, ignored);
}

std::filesystem::path DataFolder::DefaultPath(const std::string& programName) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", programName.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("cannot make a data folder: {}", SDL_GetError()));
    return folder.get();
}

const std::filesystem::path& DataFolder::Path() {
    if (!current) throw std::logic_error("no data folder is open");
    return current->path;
}

}  // namespace engine
