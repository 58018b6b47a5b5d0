#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace brimhold {

/// Tells the player what the current quest asks for and how far it has come. It goes away when the chain is done.
class QuestPanel : public Component {
private:
    void OnStart() override;
    void Refresh();

    Ref<SceneObject> view;
    Ref<Image> icon;
    Ref<Text> nameText;
    Ref<Text> descriptionText;
    Ref<Slider> bar;
    Ref<Text> countText;

    ENGINE_COMPONENT(QuestPanel, Component, (view, icon, nameText, descriptionText, bar, countText))
};

}  // namespace brimhold
