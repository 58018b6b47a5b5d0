#pragma once

#include <string>

namespace engine {

/// Small values kept by key in the data folder. Every change is written to disk, durably, before the call returns; a
/// failed write is logged and leaves the old file whole. A key holds a text or a number, never both.
class Preferences {
public:
    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static int GetInt(const std::string& key, int fallback = 0);

    /// These return whether the file now holds the change.
    static bool SetString(const std::string& key, const std::string& value);
    static bool SetInt(const std::string& key, int value);
    static bool Delete(const std::string& key);
    static bool DeleteAll();
};

}  // namespace engine
