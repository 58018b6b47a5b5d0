/*
 * Shows one resource's count and animates its cell. UpdateItem remembers the id that a later tap
 * raises through OnOpenShop. Both animations first go back to the rest scale.
 */
#include "ui/resources/NeedResourceItem.h"

#include "services/SpriteManager.h"
#include "ui/animation/Pop.h"
#include "ui/text/TextFormater.h"

namespace brimhold {
namespace {

constexpr float PressPunch = -0.2f;

}  // namespace

ENGINE_REGISTER(NeedResourceItem)
ENGINE_OPERATIONS(NeedResourceItem, OnItemButtonClick)

void NeedResourceItem::OnStart() {
    // A cell that starts at scale zero keeps the default of 1, since ResetScale would otherwise
    // make it vanish.
    if (transform->LocalScale() != Vec3(0)) startScale = transform->LocalScale();
}

void NeedResourceItem::UpdateItem(int id, int count, const Sprite& sprite) {
    currId = id;
    countText->text = TextFormater::CountTextToThousand(count);
    itemImage->sprite = sprite;
}

void NeedResourceItem::UpdateItem(int id, int count) {
    UpdateItem(id, count, SpriteManager::GetEntitySprite(id));
}

void NeedResourceItem::PlayPumpAnim() {
    ResetScale();
    Pop::In(transform);
}

void NeedResourceItem::OnItemButtonClick() {
    OnOpenShop.Raise(currId);
    ResetScale();
    Pop::Press(transform, startScale * PressPunch);
}

void NeedResourceItem::ResetScale() {
    // The running tween must end first, or it would go on changing the scale set below.
    Tweens::Kill(transform);
    transform->SetLocalScale(startScale);
}

}  // namespace brimhold
