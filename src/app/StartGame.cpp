#include "app/StartGame.h"

#include "engine/scene/Scenes.h"

namespace brimhold {

void StartGame(std::string_view scene) {
    engine::Scenes::LoadNow(std::string(scene));
}

}  // namespace brimhold
