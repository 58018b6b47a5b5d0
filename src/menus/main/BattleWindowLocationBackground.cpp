/*
 * Copies a location's view data onto the images and the title of the battle window. Colours are
 * set outright, while each picture goes through a helper that also hides its object if the
 * location has no such sprite.
 */
#include "menus/main/BattleWindowLocationBackground.h"

#include "data/entities/EntitiesDataManager.h"
#include "data/records/LocationRecords.h"
#include "services/locales/LocalesManager.h"

namespace brimhold {

namespace {

/// Without a sprite an image would show as a plain rectangle.
void ShowPicture(Image& image, const Sprite& sprite) {
    image.sprite = sprite;
    image.object->SetActive(static_cast<bool>(sprite));
}

}  // namespace

ENGINE_REGISTER(BattleWindowLocationBackground)

void BattleWindowLocationBackground::UpdateItem(int id) {
    // The id must belong to an entity with this component, as the result is used unchecked.
    const auto& view = EntitiesDataManager::GetComponent<LocationViewDataComponent>(id);
    titleText->text = fmt::format("{}. {}", view.Number, LocalesManager::LocaleNameEntity(id));

    bgColorImage->color = view.BgColor;
    gradientImage->color = view.GradientColor;
    glowImage->color = view.GlowColor;

    ShowPicture(*bgImage, view.BgImage);
    ShowPicture(*bottomImage, view.BottomImage);
    ShowPicture(*iconImage, view.IconImage);
    ShowPicture(*enemyImage, view.EnemyImage);
    ShowPicture(*additionalImage, view.AdditionalImage);
    // These two pictures are placed per location; the others stay where they are.
    enemyImage->transform->SetLocalPosition(view.EnemyPos);
    additionalImage->transform->SetLocalPosition(view.AdditionalPos);
}

}  // namespace brimhold
