#pragma once

#include <string>

#include "core/Prelude.h"

namespace brimhold {

/// Tells the player, once the game has first come up, that their save could not be read and what the game goes on
/// from instead. Without this they would find progress gone without a word.
class SaveLossNotice : public Component {
private:
    void OnCreate() override;
    void Tell();

    /// When the game goes on from the backup.
    std::string sinceBackupMessage;
    /// When there were saves but none could be used.
    std::string allMessage;
    /// How long the banner stays; at 0, the usual time.
    float duration = 0;

    ENGINE_COMPONENT(SaveLossNotice, Component, (sinceBackupMessage, allMessage, duration))
};

}  // namespace brimhold
