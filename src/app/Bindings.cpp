#include "app/Bindings.h"

namespace brimhold {

void BindLayers() {
    BindErrorReports();
    BindSaveStore();
    BindEquipment();
    BindQuests();
    BindWindows();
    BindLevelFlow();
    BindMenus();
}

}  // namespace brimhold
