/*
 * Fixed ids for code that needs a certain resource without reading its id from content. `Stock`
 * saves its counts under such numbers, so changing one here leaves the player's count behind under
 * the old key. The values follow no order, and a new one cannot be worked out from its neighbours.
 */
#pragma once

/// The resources that code names directly.
namespace brimhold::StaticIds {

// As a price in content, 100 of it is written `{25: 100}`.
inline constexpr int Gold = 25;
inline constexpr int Gem = 1016;
inline constexpr int SpecialReward = 1025;
inline constexpr int WeaponBlueprint = 1009;
/// The same resource: spending one spends the other.
inline constexpr int Ticket = WeaponBlueprint;

inline constexpr int Wood = 7;
inline constexpr int Crystal = 18;
inline constexpr int Material = 32;
inline constexpr int Herb = 130;
inline constexpr int Scrap = 215;
inline constexpr int DefensiveParts = 2084;
inline constexpr int DNA = 294;
inline constexpr int MagicDust = 1003;
inline constexpr int CraftScroll = 395;

inline constexpr int TrophyGreen = 180;
inline constexpr int TrophyGreen2 = 264;
inline constexpr int TrophyYellow = 202;
inline constexpr int TrophyYellow2 = 2077;
inline constexpr int TrophyRed = 228;
inline constexpr int TrophyRed2 = 2078;
inline constexpr int TrophyBlue = 227;
inline constexpr int TrophyBlue2 = 2076;

inline constexpr int LabGreen = 286;
inline constexpr int LabYellow = 287;
inline constexpr int LabBlue = 288;
inline constexpr int LabRed = 289;

inline constexpr int CommonUpgradeToken = 1053;
inline constexpr int RareUpgradeToken = 1054;
inline constexpr int MythicUpgradeToken = 1055;
inline constexpr int LegendaryUpgradeToken = 1057;

}  // namespace brimhold::StaticIds
