#pragma once

#include "battle/units/hero/PlayerSkinSave.h"

namespace engine {
class ModelRenderer;
}  // namespace engine

namespace brimhold {

/// One of the hero's skins. Its own object stays active; the container under it is shown while the skin is worn.
class PlayerSkinItem : public Component {
public:
    void SetOn();
    void SetOff();
    bool IsActiveNow() const { return isActiveNow; }

    PlayerSkinType GetPlayerSkinType() const { return playerSkinType; }
    Ref<ModelRenderer> GetHead() const { return head; }
    Ref<ModelRenderer> GetHelmetHead() const { return helmetHead; }

private:
    void OnCreate() override { isActiveNow = playerSkinType == PlayerSkinType::Default; }

    PlayerSkinType playerSkinType = PlayerSkinType::Default;
    Ref<ModelRenderer> head;
    Ref<ModelRenderer> helmetHead;
    Ref<SceneObject> container;
    bool isActiveNow = false;

    ENGINE_COMPONENT(PlayerSkinItem, Component, (playerSkinType, head, helmetHead, container))
};

}  // namespace brimhold
