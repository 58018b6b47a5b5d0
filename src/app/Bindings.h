#pragma once

namespace brimhold {

/// Connects the events and interfaces through which lower layers reach higher ones. It runs before any scene loads, so
/// the order in Bindings.cpp is the order in which subscribers of one event run.
void BindLayers();

// Each has a file of its own in bindings/.
void BindEquipment();
void BindErrorReports();
void BindLoot();
void BindQuests();
void BindSaveStore();
void BindWindows();
void BindLevelFlow();
void BindMenus();
void BindShop();

}  // namespace brimhold
