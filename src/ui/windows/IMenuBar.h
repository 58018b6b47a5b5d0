#pragma once

namespace brimhold {

/// A bar of the main menu, which goes away for a battle. `WindowManager` finds the bars in the first scene.
class IMenuBar {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    virtual ~IMenuBar() = default;
};

/// The bar that counts the player's resources.
class IResourceBar : public IMenuBar {
public:
    /// Goes back to the default resources.
    virtual void UpdateResources() = 0;
    /// Shows the present counts of the resources that it lists now.
    virtual void RefreshCounts() = 0;
};

}  // namespace brimhold
