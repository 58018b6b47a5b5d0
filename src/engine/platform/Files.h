#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Whole-file reading and writing. Nothing here throws.
class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    /// In bytes; 0 for a missing file.
    static std::uintmax_t Size(const std::filesystem::path& path);

    /// None when the file is missing or cannot be read to its end.
    static std::optional<std::string> Read(const std::filesystem::path& path);

    /// Replaces the file so that a crash or a power cut at any moment leaves either all of the old bytes or all of the
    /// new ones. After an error the old file is whole.
    [[nodiscard]] static std::error_code WriteDurably(const std::filesystem::path& path, std::string_view bytes);
    /// For logs: makes the file if need be, and does not wait for the disk.
    [[nodiscard]] static std::error_code Append(const std::filesystem::path& path, std::string_view bytes);

    /// Replaces whatever `to` names.
    [[nodiscard]] static std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// A missing file is no error.
    [[nodiscard]] static std::error_code Delete(const std::filesystem::path& path);
};

}  // namespace engine
