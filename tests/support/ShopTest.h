#pragma once

#include "engine/ui/Text.h"
#include "meta/quests/QuestManager.h"
#include "services/stock/Stock.h"
#include "support/WindowTest.h"
#include "ui/windows/WindowManager.h"

namespace brimhold {

/// The shipped shop and offer windows over a test's own goods, with a chain of the quests 11, 12 and 90.
class ShopTest : public WindowTest {
protected:
    static constexpr int Gold = 25, Gem = 1016, Wood = 7, Crystal = 18, Helm = 4100;

    ShopTest();

    /// `shop` is the body of the `ShopWindowDataManager`, and `window` what the shop window's template is changed by.
    void Launch(const std::string& shop, const std::string& window = "");
    void Restart() override;

    /// Completes the current quest and moves on.
    void CompleteQuest();
    /// Leaves time for what the tap starts to appear.
    void Press(std::string_view path);
    void OpenShop();

    static std::string TextOf(std::string_view path) { return The<Text>(path)->text; }
    static bool IsOn(std::string_view path) { return Scenes::FindObject(path, Include::Inactive)->IsActive(); }
    static bool CanTap(std::string_view path);

    /// What the shop window's template is changed by, from the next launch or restart on.
    std::string shopWindow;

private:
    void ShowWindows();
};

}  // namespace brimhold
