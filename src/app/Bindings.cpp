#include "app/Bindings.h"

namespace brimhold {

void BindLayers() {
    BindErrorReports();
    BindSaveStore();
    BindEquipment();
    BindLoot();
    BindQuests();
    BindWindows();
    BindLevelFlow();
    BindMenus();
    BindShop();
}

}  // namespace brimhold
