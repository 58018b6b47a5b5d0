#pragma once

namespace brimhold {

/// What the application object needs of the save store, which lives a layer further up.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;

    /// 0 when nothing is stored.
    virtual int LoadVersion() = 0;
    virtual void SaveVersion(int version) = 0;
    virtual void ClearAll() = 0;
    virtual void SaveAll(bool isQuitSave) = 0;
};

}  // namespace brimhold
