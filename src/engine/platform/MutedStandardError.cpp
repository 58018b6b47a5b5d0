/*
 * Points standard error at /dev/null while an object lives and restores it from a duplicate
 * afterwards; if either descriptor cannot be had, output keeps flowing.
 */
#include "engine/platform/MutedStandardError.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

MutedStandardError::MutedStandardError() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    if (original < 0) return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

MutedStandardError::~MutedStandardError() {
    if (original < 0) return;
    dup2(original, STDERR_FILENO);
    close(original);
}

}  // namespace engine
