/*
 * Assembles the novel screen from code: the HUD, the canvas that opens panels, the camera and the
 * location manager. Hud creates the display and its buttons, BindHud looks the parts up by name
 * and stores them in Interface, and PanelsAndLocations loads the JSON data and fills Build and
 * LocMngr with templates. The HUD must exist first, since the other two search it for their parts.
 * Its buttons reach the panels through Show::Build, which Build sets when it wakes.
 */
#include "locations/ComposeLocations.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locations/Build.h"
#include "locations/Interface.h"
#include "locations/LocMngr.h"
#include "locations/LocationLayout.h"
#include "locations/LocationPrefabs.h"
#include "locations/NameLocPanel.h"
#include "locations/Show.h"

#include "economy/LvlUpPrefabs.h"
#include "economy/RewardsPrefabs.h"
#include "fights/SliderPrefabs.h"
#include "economy/ShopPrefabs.h"
#include "fights/FightPrefabs.h"
#include "missions/MissionPrefabs.h"
#include "fights/DuelPrefabs.h"

namespace ComposeLocations {

namespace {

GameObject* Child(GameObject& parent, const std::string& name) { return parent.scene().CreateObject(name, &parent); }

// A fixed-size rect pinned to a corner (or edge) of the parent.
void Pin(GameObject& o, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  RectTransform& rt = o.rectTransform();
  // Anchor and pivot are the same point, so the offset is the gap between matching corners and
  // sizeDelta is the plain size: {1, 1} with {-24, -24} sits 24 in from the top right.
  rt.anchorMin = rt.anchorMax = anchor;
  rt.pivot = anchor;
  rt.anchoredPosition = offset;
  rt.sizeDelta = size;
}

Button* HudButton(GameObject& parent, const std::string& name, const std::string& sprite, glm::vec2 anchor,
                  glm::vec2 offset, glm::vec2 size) {
  GameObject* o = Child(parent, name);
  Pin(*o, anchor, offset, size);
  auto* image = o->AddComponent<Image>();
  image->sprite = sprite;
  image->preserveAspect = true;
  return o->AddComponent<Button>();
}

GameObject& NameLocPlate(GameObject& buttons) {
  Button* plate = HudButton(buttons, "_nameLoc", "ui_namebox", {0.5f, 1.0f}, {0.0f, -14.0f}, {460.0f, 76.0f});
  GameObject& o = plate->gameObject();
  o.GetComponent<Image>()->preserveAspect = false;
  o.AddComponent<CanvasGroup>();
  GameObject* text = Child(o, "Text");
  text->rectTransform().Stretch();
  // On a stretched rect the size is relative to the parent: the 460 x 76 plate leaves 420 x 64 for
  // the text. It has to follow Stretch.
  text->rectTransform().sizeDelta = {-40.0f, -12.0f};
  auto* label = text->AddComponent<Label>();
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->fontSize = 34.0f;
  label->enableAutoSizing = true;
  label->fontSizeMax = 34.0f;
  label->fontSizeMin = 18.0f;
  label->alignment = TextAlignment::Center;
  label->bold = true;
  label->enableWordWrapping = false;  // a long name shrinks on one line instead of wrapping
  auto* panel = o.AddComponent<NameLocPanel>();
  panel->_scrollView = LocationPrefabs::PlacesList();
  panel->_blockClick = LocationPrefabs::BlockClick();
  Ref<NameLocPanel> self = panel;
  plate->onClick->Add([self] {
    if (self) self->Click();
  });
  o.SetActive(false);  // a location script shows it with the place's name
  return o;
}

Ref<Button> FindButton(GameObject& hud, const char* name) {
  GameObject* o = hud.FindChild(name);
  return o ? o->GetComponent<Button>() : nullptr;
}

void SetTemplates(LocMngr& mngr, const std::filesystem::path& folder) {
  // Position carries the meaning: entry v is the field for the Location whose value is v, so _bar,
  // at index 19, gets the layout of Location 19. Reordering the enum or this table alone would
  // load the wrong place into a field; a new location needs an entry here and a higher loop bound.
  Prefab* fields[] = {&mngr._start,      &mngr._portal,     &mngr._cityLaboratory, &mngr._laboratory,
                      &mngr._homeCity,   &mngr._homeBedroom, &mngr._homeKitchen,   &mngr._waterfall,
                      &mngr._homeHallway, &mngr._vigiriya,  &mngr._cave,           &mngr._pradatoryPath,
                      &mngr._velgrad,    &mngr._supermarket, &mngr._north,         &mngr._dump,
                      &mngr._highwayA,   &mngr._highwayB,   &mngr._zedorarar,      &mngr._bar,
                      &mngr._barLoc,     &mngr._barFight,   &mngr._predatoryHome,  &mngr._shinava,
                      &mngr._kagiyar};
  for (int v = 0; v <= 24; ++v) {
    const Location loc = static_cast<Location>(v);
    // All 25 files are read here, while the scene is composed, not on the first visit to a place.
    auto layout = std::make_shared<const LocationLayout>(
        LocationLayout::Read(folder / (LocationLayout::FileStem(loc) + ".json")));
    *fields[v] = LocationLayout::Template(loc, layout);
  }
}

}  // namespace

GameObject& Hud(Scene& scene) {
  GameObject* hud = scene.CreateObject("Interface");
  hud->AddComponent<Canvas>()->sortOrder = LocationPrefabs::kHudOrder;
  hud->rectTransform().Stretch();
  hud->AddComponent<CanvasGroup>();
  Child(*hud, "Hero")->rectTransform().Stretch();
  GameObject* buttons = Child(*hud, "Buttons");
  buttons->rectTransform().Stretch();
  buttons->AddComponent<CanvasGroup>();
  Button* missions = HudButton(*buttons, "_mission", "hud_missions", {1.0f, 1.0f}, {-24.0f, -24.0f}, {112.0f, 112.0f});
  GameObject* badge = Child(missions->gameObject(), "_nofifiMission");
  Pin(*badge, {1.0f, 1.0f}, {4.0f, 4.0f}, {34.0f, 34.0f});
  badge->AddComponent<Image>()->sprite = "ui_badge_new";
  // Keeps the badge, which overlaps the button's corner, out of tap detection.
  badge->GetComponent<Image>()->raycastTarget = false;
  // Show::Build is looked up at the tap, not now: the panel canvas is created after the HUD, and a
  // tap before that does nothing.
  missions->onClick->Add([] {
    if (Show::Build) Show::Build->Missions();
  });
  // Directly below the missions button: 24 + 112 + a gap of 16 = 152 down from the top.
  Button* map = HudButton(*buttons, "_map", "hud_map", {1.0f, 1.0f}, {-24.0f, -152.0f}, {112.0f, 112.0f});
  map->onClick->Add([] {
    if (Show::Build) Show::Build->Map();
  });
  NameLocPlate(*buttons);
  return *hud;
}

// Hud makes the missions, map and name buttons and the badge; _inventory, _iconPlayer, _repairAds
// and _buttonLvlUp must have been added to the HUD before this call, or their fields stay null.
// The names are the contract: an object renamed on one side alone is no longer found.
Interface& BindHud(GameObject& hud) {
  auto* hudScr = hud.AddComponent<Interface>();
  hudScr->_mission = FindButton(hud, "_mission");
  hudScr->_map = FindButton(hud, "_map");
  hudScr->_inventory = FindButton(hud, "_inventory");
  hudScr->_nameLoc = FindButton(hud, "_nameLoc");
  hudScr->_iconPlayer = hud.FindChild("_iconPlayer");
  hudScr->_nofifiMission = hud.FindChild("_nofifiMission");
  hudScr->_repairAds = hud.FindChild("_repairAds");
  hudScr->_buttonLvlUp = FindButton(hud, "_buttonLvlUp");
  return *hudScr;
}

void PanelsAndLocations(Scene& scene, const std::filesystem::path& assetsDir, GameObject& hud) {
  GameObject* canvas = scene.CreateObject(Build::kObjectName);
  canvas->AddComponent<Canvas>()->sortOrder = LocationPrefabs::kPanelsOrder;
  canvas->rectTransform().Stretch();
  Child(*canvas, "Base")->rectTransform().Stretch();  // kept by ClearCanvas
  auto* build = canvas->AddComponent<Build>();
  build->_nofify = hud.FindChild("_nofifiMission");
  // Map, shop, item and duel data are read once here, so panels opened later are built from what
  // is already loaded.
  build->_map = LocationPrefabs::MapPanel(std::make_shared<const MapData>(MapData::Read(assetsDir / "data" / "map.json")));
  build->_cliker = FightPrefabs::Panel();
  build->_shop = ShopPrefabs::Panel(std::make_shared<const ShopData>(ShopData::Load(assetsDir / "data" / "shop.json")));
  build->_sliderGame = SliderPrefabs::Panel(ItemData::Load(assetsDir / "data" / "items.json"));
  build->_rewardTablo = RewardsPrefabs::Tablo();
  build->_missionPanel = MissionPrefabs::Panel();
  build->_lvlUpPanel = LvlUpPrefabs::Panel();
  build->_fightDialog =
      DuelPrefabs::Panel(std::make_shared<const DuelData>(DuelData::Read(assetsDir / "data" / "duels.json")));

  GameObject* camera = scene.CreateObject("Main Camera");
  GameObject* locations = scene.CreateObject("LocMngr");
  locations->AddComponent<Canvas>()->sortOrder = LocationPrefabs::kLocationsOrder;
  locations->rectTransform().Stretch();
  auto* mngr = locations->AddComponent<LocMngr>();
  mngr->_mainCamera = camera;
  mngr->_prefabCanvasFade = LocationPrefabs::CanvasFade();
  mngr->_locNull = LocationPrefabs::LocNull();
  // Expects one JSON file per location in this folder, named by FileStem.
  SetTemplates(*mngr, assetsDir / "data" / "locations");
}

}  // namespace ComposeLocations
