/*
 * Gives `ApplicationLoader` its save store: a stateless adapter that hands each call to the static
 * `SaveLoadDataManager`. The loader thus depends on the `ISaveStore` interface alone, and the
 * saved version sits under `SaveFile::VersionKey`.
 */
#include "app/Bindings.h"
#include "core/ApplicationLoader.h"
#include "core/ISaveStore.h"
#include "save/SaveLoadDataManager.h"
#include "save/backends/SaveFile.h"

namespace brimhold {
namespace {

class SaveStore final : public ISaveStore {
    int LoadVersion() override { return SaveLoadDataManager::Load<int>(SaveFile::VersionKey); }
    void SaveVersion(int version) override { SaveLoadDataManager::Save(SaveFile::VersionKey, version); }
    void ClearAll() override { SaveLoadDataManager::ClearAll(); }
    void SaveAll(bool isQuitSave) override { SaveLoadDataManager::SaveAll(isQuitSave); }
};

}  // namespace

void BindSaveStore() {
    ApplicationLoader::SetSaveStore(std::make_unique<SaveStore>());
}

}  // namespace brimhold
