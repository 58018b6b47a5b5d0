#pragma once

namespace engine {

/// While one exists, what is written to standard error is thrown away. It is for system libraries that print there
/// on their own account and cannot be asked not to.
class MutedStandardError {
public:
    MutedStandardError();
    ~MutedStandardError();
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;

private:
    int original;
};

}  // namespace engine
