// The runner's commands and snapshot part for the shop and the local store.
#include "app/RunnerCommands.h"
#include "app/RunnerSnapshots.h"
#include "app/ScriptRunner.h"
#include "economy/LocalStore.h"
#include "economy/Shop.h"
#include "economy/ShopItem.h"
#include "economy/ShopItemInfo.h"
#include "engine/Scene.h"
#include "locations/Build.h"
#include "locations/Show.h"

namespace {

RunnerStep OpenShop(ScriptRunner& r, const RunnerLine& line) {
  // Show::Build can be null, and the call below would then go through a null pointer.
  if (!Show::Build) return r.Fail(line, "this scene has no panel factory");
  Show::Build->Shop(false);
  // Plays one frame, so the next command meets the shop after the game has stepped once with it.
  r.Frames(1);
  return RunnerStep::Next;
}

RunnerStep Store(ScriptRunner& r, const RunnerLine& line) {
  // Any other word is refused here, so the comparison below can treat "not accept" as decline.
  if (line.rest != "accept" && line.rest != "decline") return r.Fail(line, "store takes accept or decline");
  // Only sets the answer, with no frame played. The command therefore has to come before the
  // purchase it is meant for.
  LocalStore::NextAnswer = line.rest == "accept";
  return RunnerStep::Next;
}

const char* PageName(Shop::Page page) {
  switch (page) {
    case Shop::Page::Coins: return "coins";
    case Shop::Page::Gems: return "gems";
    default: return "goods";
  }
}

// Gives null for a missing label. stoi throws when the text does not start with a number and also
// when the number does not fit an int; in both cases the text itself is returned.
Json Number(const Ref<Label>& label) {
  if (!label) return nullptr;
  try {
    return std::stoi(label->text);
  } catch (const std::exception&) {
    return label->text;  // not a number: show what is there
  }
}

// Returns the colour and hands the caption back through text. Green is tested first, so it wins if
// both are active. The caption stays null when no button is active or the active one has no label.
Json BuyButton(const ShopItemInfo& info, Json& text) {
  text = nullptr;
  if (info._bttnGreen && info._bttnGreen->activeSelf()) {
    if (info._greenText) text = info._greenText->text;
    return "green";
  }
  if (info._bttnGray && info._bttnGray->activeSelf()) {
    if (info._grayText) text = info._grayText->text;
    return "gray";
  }
  return "none";
}

void WriteShop(Json& snap, Scene& /*scene*/) {
  Shop* shop = Shop::Open();
  // With no shop open the key is absent, so a script that expects shop.page too early stops with a
  // script error.
  if (!shop) return;
  Json part = Json::object();
  part["page"] = PageName(shop->page());
  Json goods = Json::array();
  Json owned = Json::array();
  for (const Ref<ShopItem>& cell : shop->ItemsTemp) {
    // Empty cells are skipped, so an index into goods counts filled cells only and may differ from
    // the cell's place in ItemsTemp. The owned list holds names, not indexes.
    if (!cell || !cell->ItemData) continue;
    goods.push_back(cell->ItemData->Name);
    if (cell->_ownedTemp) owned.push_back(cell->ItemData->Name);
  }
  part["goods"] = goods;
  part["owned"] = owned;
  part["coins"] = Number(shop->_coinsText);
  part["gems"] = Number(shop->_gemText);
  Json text = nullptr;
  // Set before the info panel is looked at, so these paths exist without one and `expect
  // shop.selected null` works.
  part["selected"] = nullptr;
  part["buy"] = "none";
  if (shop->_info) {
    if (shop->_info->selected()) part["selected"] = shop->_info->selected()->Name;
    part["buy"] = BuyButton(*shop->_info, text);
  }
  part["buyText"] = text;
  snap["shop"] = part;
}

using A = RunnerArgs;
const RunnerCommands::Registration kCommands[] = {
    RunnerCommands::Registration{
        {"shop", A::None, "", "open the shop on its goods page as a location script does (`Build.Shop(false)`)",
         OpenShop}},
    RunnerCommands::Registration{
        {"store", A::Required, "accept|decline",
         "what the next local store confirmation does: the runner answers it a frame after it appears (without this "
         "it waits for a tap on `BttnConfirm` or `BttnCancel`)",
         Store}},
};

const RunnerSnapshots::Registration kShop{"shop", WriteShop};

}  // namespace
