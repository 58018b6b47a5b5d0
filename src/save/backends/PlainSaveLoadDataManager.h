#pragma once

#include <stdexcept>

#include "save/backends/ISaveLoadDataManager.h"

namespace brimhold {

/// Base of the back ends that have no groups and cannot tell an absent key from an empty text.
class PlainSaveLoadDataManager : public ISaveLoadDataManager {
public:
    using ISaveLoadDataManager::Load;
    using ISaveLoadDataManager::RemoveKey;
    using ISaveLoadDataManager::Save;

    void Save(std::string_view, std::string_view, std::string) override { Refuse(); }
    bool Contains(std::string_view) override { Refuse(); }
    std::string Load(std::string_view, std::string_view) override { Refuse(); }
    void RemoveKey(std::string_view, std::string_view) override { Refuse(); }

private:
    [[noreturn]] static void Refuse() { throw std::logic_error("not implemented"); }
};

}  // namespace brimhold
