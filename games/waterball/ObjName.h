#pragma once
// Names left from the template this game's framework came from: an object-name list and some
// resource paths nothing reads.
namespace skorvel::waterball {

enum class ObjName {
    None, Player, Enemy, Ground_1, BloodSplatEffect, Blood7_3, ZiDan_Effect, ZiDan_Effect_shouqiang, QiangFire,
    Blood_Splash_Sphere, Blood_Myst_Cone, Blood_Splash_Cone, Blood_Explosion, Eff_DeleteAllEnemy, Eff_Jiatelinbeaten,
    Eff_Jiatelinbeaten1, Eff_Jiatelinbeaten2, Eff_Jiatelinbeaten3, Eff_Jiatelinbeaten4, Eff_Jiatelinbeaten5,
    Eff_energy_trail, Eff_shoot_null, Eff_Gift_Card, Box, Box1, Box_topBox, Eff_CollectAmmo, PistolFire, House, UI_Gold,
    UI_Sliver, Blood_Splash05_Test, Enemy1, Enemy2, Enemy3, Enemy4, Enemy5, Supply_Box, Supply_JiaTeLin,
};

// The name of a value, as the object of a piece takes it.
const char* ObjNameText(ObjName name);

struct ObjPath {
    static constexpr const char* enemy = "Prefabs/Enemy/";
    static constexpr const char* terrain = "Prefabs/Terrain/";
    static constexpr const char* effect = "Prefabs/Effect/";
    static constexpr const char* box = "Prefabs/Box/";
    static constexpr const char* uiSprite = "Tex/UI/";
    static constexpr const char* model = "Prefabs/Mode/";
};

}  // namespace skorvel::waterball
