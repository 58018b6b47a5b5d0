#pragma once

#include <span>
#include <string>
#include <string_view>

namespace brimhold {

/// Where the save store keeps its texts, by key or by key inside the group `mainKey`. An absent key loads as empty.
class ISaveLoadDataManager {
public:
    virtual ~ISaveLoadDataManager() = default;

    virtual void Save(std::string_view key, std::string data) = 0;
    virtual void Save(std::string_view mainKey, std::string_view key, std::string data) = 0;
    virtual bool Contains(std::string_view key) = 0;
    virtual std::string Load(std::string_view key) = 0;
    virtual std::string Load(std::string_view mainKey, std::string_view key) = 0;
    virtual void RemoveKey(std::string_view key) = 0;
    virtual void RemoveKey(std::string_view mainKey, std::string_view key) = 0;
    /// Removes everything, also from disk, where a back end may keep its files aside instead of deleting them.
    virtual void ClearAll() = 0;
    /// Persists what was stored. A quit save is the quick kind, which leaves any backup alone.
    virtual void SaveAll(bool isQuitSave) = 0;

    void RemoveKeys(std::span<const std::string> keys) {
        for (const std::string& key : keys) RemoveKey(key);
    }
};

}  // namespace brimhold
