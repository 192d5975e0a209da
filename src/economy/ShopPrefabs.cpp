/*
 * Builds the shop panel in code, as a tree of objects whose components are wired to each other on
 * the way. Panel adds the Shop component first, because the builders after it store their pages,
 * tabs and labels in its fields. Coin and gem cards are made here from ShopData, while the goods
 * grid is left empty and receives a cell template for Shop to fill it with. Button handlers hold a
 * Ref to their target and test it before calling, so a tap without a living target does nothing.
 */
#include "economy/ShopPrefabs.h"

#include "economy/AdsButton.h"
#include "economy/BuyGem.h"
#include "economy/BuyGold.h"
#include "economy/InventoryPrefabs.h"
#include "economy/PanelLayout.h"
#include "economy/Shop.h"
#include "economy/ShopItem.h"
#include "economy/ShopItemInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using namespace PanelLayout;

namespace ShopPrefabs {

namespace {

constexpr float kTop = 124.0f;  // the tabs and counters above the pages
constexpr float kInfoWidth = 400.0f;
constexpr Color kNameGray{0.78f, 0.78f, 0.8f, 1.0f};
constexpr Color kNameGreen{0.45f, 0.9f, 0.45f, 1.0f};
constexpr Color kNameBlue{0.45f, 0.7f, 1.0f, 1.0f};
constexpr Color kNamePurple{0.8f, 0.5f, 1.0f, 1.0f};
constexpr Color kPriceBlue{0.82f, 0.92f, 1.0f, 1.0f};
constexpr Color kPriceGray{0.62f, 0.62f, 0.66f, 1.0f};
constexpr Color kAdsRed{0.6f, 0.1f, 0.05f, 1.0f};

template <typename F>
Button* Tap(GameObject& object, Ref<Shop> shop, F action) {
  auto* button = object.AddComponent<Button>();
  button->onClick->Add([shop, action] {
    if (shop) action(*shop);
  });
  return button;
}

Label* ButtonText(GameObject& button, float size, Color color = kWhite) {
  GameObject* text = Child(button, "Text");
  // The bottom inset is 6 larger than the top one, which lifts the text 3 units above the middle;
  // the icons beside such texts are raised by the same 3.
  Inset(*text, 18.0f, 18.0f, 8.0f, 14.0f);
  Label* label = AddLabel(*text, size, TextAlignment::Center, color);
  label->bold = true;
  label->enableWordWrapping = false;
  return label;
}

void Tabs(GameObject& window, Shop& shop) {
  struct Tab {
    const char* name;
    const char* sprite;
    Ref<Image> Shop::*image;
    void (Shop::*open)();
  };
  // Each row ties an object to the Shop field that receives its image and to the method its tap
  // calls. ShowPage tints through those fields, so a tab on the wrong field would light up for
  // another page.
  const Tab tabs[] = {
      {"BttnGoods", "shop_tab_goods", &Shop::_tabGoods, &Shop::BuyItem},
      {"BttnCoins", "shop_tab_coins", &Shop::_tabCoins, &Shop::Buy_Gold},
      {"BttnGems", "shop_tab_gems", &Shop::_tabGems, &Shop::BuyGem},
  };
  float x = 30.0f;
  for (const Tab& tab : tabs) {
    GameObject* o = Child(window, tab.name);
    Pin(*o, {0.0f, 1.0f}, {0.0f, 1.0f}, {x, -18.0f}, {96.0f, 96.0f});
    Image* image = AddImage(*o, tab.sprite);
    image->preserveAspect = true;
    // The member access binds tighter than the pointer-to-member operator, so this assigns to the
    // field of the shop that the row points to.
    shop.*tab.image = image;
    // The method pointer is copied into the handler, because the table is local and gone by the
    // time of a tap.
    Tap(*o, &shop, [open = tab.open](Shop& s) { (s.*open)(); });
    // A tab of 96 and a gap of 16, which puts the tabs at 30, 142 and 254.
    x += 112.0f;
  }
}

// The last argument is the distance from the window's right edge to the counter's. With a width of
// 220 the gems at 90 reach to 310, and the coins at 330 start 20 further in.
Label* Counter(GameObject& window, const std::string& name, const std::string& icon, float right) {
  GameObject* o = Child(window, name);
  Pin(*o, {1.0f, 1.0f}, {1.0f, 1.0f}, {-right, -30.0f}, {220.0f, 68.0f});
  AddImage(*o, "ui_namebox", false);
  GameObject* picture = Child(*o, "Icon");
  Pin(*picture, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f}, {52.0f, 52.0f});
  AddImage(*picture, icon, false)->preserveAspect = true;
  GameObject* amount = Child(*o, "Amount");
  Inset(*amount, 70.0f, 18.0f, 6.0f, 6.0f);
  Label* label = AddLabel(*amount, 34.0f, TextAlignment::Right, kGold);
  label->bold = true;
  label->enableWordWrapping = false;
  return label;
}

void CloseButton(GameObject& window, Shop& shop) {
  GameObject* o = Child(window, "BttnClose");
  // Pinned by its centre 10 units inside the corner, so half of its 64 units reaches 22 past the
  // window's edge.
  Pin(*o, {1.0f, 1.0f}, {0.5f, 0.5f}, {-10.0f, -10.0f}, {64.0f, 64.0f});
  AddImage(*o, "ui_close");
  Tap(*o, &shop, [](Shop& s) { s.Close(); });
  o->AddComponent<KeyBinding>()->role = KeyBinding::Role::Close;
}

// The pages share this one rectangle, so they would overlap if ShowPage did not keep a single one
// active. The tabs end 18 + 96 = 114 below the window's top, which kTop clears by 10.
GameObject& Page(GameObject& window, const char* name) {
  GameObject* page = Child(window, name);
  Inset(*page, 30.0f, 30.0f, kTop, 30.0f);
  return *page;
}

// --- goods -------------------------------------------------------------------

void InfoButton(GameObject& info, const char* name, const char* sprite, Ref<GameObject>& field, Ref<Label>& text) {
  GameObject* o = Child(info, name);
  // The green and the gray button take the same place, as ShowButtons never leaves both visible.
  Pin(*o, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 16.0f}, {280.0f, 84.0f});
  AddImage(*o, sprite);
  o->AddComponent<Button>();
  // ShopItemInfo::ShowButtons finds the coin by this name to hide it beside a class text; renaming
  // it here alone would leave the coin showing.
  GameObject* coin = Child(*o, "Icon");
  Pin(*coin, {0.0f, 0.5f}, {0.0f, 0.5f}, {22.0f, 3.0f}, {44.0f, 44.0f});
  AddImage(*coin, "icon_coin", false)->preserveAspect = true;
  text = ButtonText(*o, 34.0f);
  // Narrowing by 40 and moving right by 20 keeps the right edge where it was, given a centred
  // pivot, and clears 40 units on the left for the coin.
  text->gameObject().rectTransform().sizeDelta.x -= 40.0f;
  text->gameObject().rectTransform().anchoredPosition.x += 20.0f;
  field = o;
}

void Info(GameObject& page, Shop& shop) {
  GameObject* o = Child(page, "Info");
  Pin(*o, {1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {kInfoWidth, 506.0f});
  AddImage(*o, "ui_textbox", false);
  auto* info = o->AddComponent<ShopItemInfo>();
  // Linked both ways: a tapped cell reaches the details through the shop, and the details reach
  // the shop's cells when buying.
  info->_shop = &shop;
  shop._info = info;
  // Placed on a cell just after its purchase. Cell() gives the same look to the marker for items
  // held beforehand, so a change belongs in both.
  info->_focus = {"Owned", [](GameObject& root) {
                    Pin(root, {1.0f, 1.0f}, {1.0f, 1.0f}, {-4.0f, -4.0f}, {52.0f, 52.0f});
                    AddImage(root, "ui_owned", false);
                  }};

  GameObject* picture = Child(*o, "Picture");
  Pin(*picture, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {170.0f, 170.0f});
  // Only a starting picture: Click replaces it with the background of the chosen cell.
  info->_bgColor = AddImage(*picture, "ui_cell_gray", false);
  GameObject* sprite = Child(*picture, "Sprite");
  Inset(*sprite, 20.0f, 20.0f, 20.0f, 20.0f);
  info->_itemSprite = AddImage(*sprite, "", false);
  info->_itemSprite->preserveAspect = true;
  // The details panel reads this object's active state as a sign that an item is on show.
  info->_item = picture;

  GameObject* name = Child(*o, "Name");
  Pin(*name, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -198.0f}, {kInfoWidth - 40.0f, 48.0f});
  info->_name = AddLabel(*name, 34.0f, TextAlignment::Center, kNameGray);
  info->_name->bold = true;
  GameObject* description = Child(*o, "Description");
  Inset(*description, 24.0f, 24.0f, 252.0f, 112.0f);
  info->_description = AddLabel(*description, 24.0f, TextAlignment::Center);
  info->_nameColorGray = kNameGray;
  info->_nameColorGreen = kNameGreen;
  info->_nameColorBlue = kNameBlue;
  info->_nameColorPurple = kNamePurple;

  // Fills _bttnGreen and _greenText through its reference parameters, so it has to come before the
  // handler is attached below.
  InfoButton(*o, "BttnBuy", "ui_button_green", info->_bttnGreen, info->_greenText);
  Ref<ShopItemInfo> self = info;
  info->_bttnGreen->GetComponent<Button>()->onClick->Add([self] {
    if (self) self->Buy();
  });
  // Gets no handler: this button only shows why the item cannot be bought.
  InfoButton(*o, "BttnNoBuy", "ui_button_gray", info->_bttnGray, info->_grayText);
}

void Goods(GameObject& window, Shop& shop) {
  GameObject& page = Page(window, "Goods");
  shop._buyItem = &page;
  GameObject* viewport = Child(page, "Viewport");
  RectTransform& rt = viewport->rectTransform();
  rt.anchorMin = {0.0f, 0.0f};
  rt.anchorMax = {1.0f, 1.0f};
  // With the pivot on the left edge, the negative width below is taken off the right side only.
  // That leaves 400 + 24 = 424 units for the details panel and a gap.
  rt.pivot = {0.0f, 0.5f};
  rt.sizeDelta = {-(kInfoWidth + 24.0f), 0.0f};
  rt.anchoredPosition = {0.0f, 0.0f};
  viewport->AddComponent<RectMask>();
  AddImage(*viewport, "", true)->color = {0.0f, 0.0f, 0.0f, 0.0f};  // the wheel scrolls anywhere in it
  auto* scroll = viewport->AddComponent<ScrollRect>();
  GameObject* grid = Child(*viewport, "Grid");
  TopContent(*grid, 0.0f);
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->spacing = {kCellGap, kCellGap};
  layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Shop::FitContent divides by this count to get the number of rows and gives up when it is below
  // 1.
  layout->constraintCount = kColumns;
  scroll->content = grid;
  scroll->viewport = viewport;
  shop._content = grid;
  // Cells are made from this by Shop::ListGoods, which runs only in a shop not opened from the
  // inventory.
  shop._prefabItem = Cell();
  Info(page, shop);
}

// --- coin packs ----------------------------------------------------------------

// A pack's card across a fraction of the page: picture, what it gives, its button.
GameObject& Card(GameObject& page, const std::string& name, int index, int count, const std::string& sprite) {
  GameObject* card = Child(page, name);
  RectTransform& rt = card->rectTransform();
  // Cards split the page evenly through their anchors: of 4 cards, index 1 spans 0.25 to 0.5 of
  // the width. The count must be at least 1, which holds because the callers' loops do not run for
  // an empty list.
  const float share = 1.0f / static_cast<float>(count);
  rt.anchorMin = {share * static_cast<float>(index), 0.0f};
  rt.anchorMax = {share * static_cast<float>(index + 1), 1.0f};
  rt.pivot = {0.5f, 0.5f};
  // Takes 10 units off each side of the card, so neighbours stand 20 apart.
  rt.sizeDelta = {-20.0f, 0.0f};
  rt.anchoredPosition = {0.0f, 0.0f};
  AddImage(*card, "ui_textbox", false);
  GameObject* picture = Child(*card, "Picture");
  Pin(*picture, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -24.0f}, {220.0f, 220.0f});
  AddImage(*picture, sprite, false)->preserveAspect = true;
  return *card;
}

Label* CardValue(GameObject& card, float size) {
  GameObject* value = Child(card, "Value");
  // The picture ends 24 + 220 = 244 below the card's top, so the value starts 18 units under it.
  Pin(*value, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -262.0f}, {240.0f, 56.0f});
  Label* label = AddLabel(*value, size, TextAlignment::Center, kGold);
  label->bold = true;
  label->enableWordWrapping = false;
  return label;
}

// The button comes without a handler; the caller adds its component and connects the click.
GameObject& CardButton(GameObject& card, const std::string& name, const std::string& sprite) {
  GameObject* o = Child(card, name);
  Pin(*o, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 28.0f}, {230.0f, 76.0f});
  AddImage(*o, sprite);
  o->AddComponent<Button>();
  return *o;
}

void FreeCoins(GameObject& card, BuyGold& pack) {
  GameObject& o = CardButton(card, "AdsButton", "ui_button_yellow");
  auto* ads = o.AddComponent<AdsButton>();
  // The advert button works on the pack it is given, so the pack has to exist before this is
  // called.
  ads->_buyGold = &pack;
  ads->_text = ButtonText(o, 32.0f, kAdsRed);
  ads->_gray = "ui_button_gray";
  ads->_grayText = kPriceGray;
  // Matches the sprite and text colour the button was just built with, as the gray pair is for its
  // other state.
  ads->_yellow = "ui_button_yellow";
  ads->_redText = kAdsRed;
  Ref<AdsButton> self = ads;
  o.GetComponent<Button>()->onClick->Add([self] {
    if (self) self->Click();
  });
}

// Builds one of two kinds of card: a free pack gets the advert button and no price, the others a
// gem price and a button that buys directly. Index and count serve only to place the card.
void CoinPack(GameObject& page, const ShopData::CoinPack& data, int index, int count) {
  GameObject& card = Card(page, data.Free ? "FreeCoins" : "CoinPack", index, count, data.Sprite);
  Label* value = CardValue(card, 32.0f);
  if (data.Free) {
    // The pack has no button of its own (the advert button pays it), so it
    // sits on an object without a picture for it to recolour.
    GameObject* holder = Child(card, "FreePack");
    auto* pack = holder->AddComponent<BuyGold>();
    pack->_crntValue = data.Value;
    pack->_valueText = value;
    FreeCoins(card, *pack);
    return;
  }
  GameObject& o = CardButton(card, "BuyGold", "ui_button_blue");
  GameObject* gem = Child(o, "Gem");
  Pin(*gem, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 3.0f}, {46.0f, 46.0f});
  Label* price = ButtonText(o, 34.0f, kPriceBlue);
  // Sits on the button object itself, unlike the free pack, so that it has the button's picture at
  // hand to recolour.
  auto* pack = o.AddComponent<BuyGold>();
  pack->_crntValue = data.Value;
  pack->_crntPrice = data.Price;
  pack->_valueText = value;
  pack->_priceText = price;
  pack->_gemIcon = AddImage(*gem, "icon_gem", false);
  pack->_gemIcon->preserveAspect = true;
  pack->_gray = kPriceGray;
  pack->_blue = kPriceBlue;
  pack->_gemBlue = "icon_gem";
  pack->_bttnGray = "ui_button_gray";
  pack->_bttnBlue = "ui_button_blue";
  Ref<BuyGold> self = pack;
  o.GetComponent<Button>()->onClick->Add([self] {
    if (self) self->Buy();
  });
}

void CoinPage(GameObject& window, Shop& shop, const ShopData& data) {
  GameObject& page = Page(window, "Coins");
  shop._buyGold = &page;
  // Counts the records that passed loading. More packs make narrower cards, but picture and button
  // keep their fixed widths, so a long list needs a new layout.
  const int count = static_cast<int>(data.CoinPacks.size());
  for (int i = 0; i < count; ++i) CoinPack(page, data.CoinPacks[i], i, count);
}

// --- gem packs ---------------------------------------------------------------

void GemPage(GameObject& window, Shop& shop, const ShopData& data) {
  GameObject& page = Page(window, "Gems");
  shop._buyGem = &page;
  const int count = static_cast<int>(data.GemPacks.size());
  for (int i = 0; i < count; ++i) {
    const ShopData::GemPack& pack = data.GemPacks[i];
    GameObject& card = Card(page, "GemPack", i, count, pack.Sprite);
    Label* value = CardValue(card, 40.0f);
    GameObject* icon = Child(card, "Gem");
    Pin(*icon, {0.5f, 1.0f}, {0.5f, 1.0f}, {-70.0f, -262.0f}, {52.0f, 52.0f});
    AddImage(*icon, "icon_gem", false)->preserveAspect = true;
    // Makes room for the gem on the same line: the icon spans -96 to -44 from the card's centre,
    // and the label, now 120 wide around 20, spans -40 to 80.
    value->gameObject().rectTransform().anchoredPosition.x += 20.0f;
    value->gameObject().rectTransform().sizeDelta.x = 120.0f;
    GameObject& o = CardButton(card, "BuyGem", "ui_button_green");
    ButtonText(o, 32.0f);  // the first child: the price
    auto* gem = o.AddComponent<BuyGem>();
    gem->_value = pack.Value;
    gem->_price = pack.Price;
    // A position in ShopData's ProductIds, already checked against its size by ShopData::Load.
    gem->_indexBuyId = pack.Index;
    gem->_textValue = value;
    Ref<BuyGem> self = gem;
    o.GetComponent<Button>()->onClick->Add([self] {
      if (self) self->Buy();
    });
  }
}

}  // namespace

// Extends the inventory's cell with the two markers that only the shop uses. The ShopItem must
// come from that inner template, since it is used here without a null test.
Prefab Cell() {
  return {"ShopItem", [](GameObject& root) {
            InventoryPrefabs::Cell().build(root);
            auto* cell = root.GetComponent<ShopItem>();
            cell->_focusPrefab = {"Focus", [](GameObject& marker) {
                                    marker.rectTransform().Stretch();
                                    // On stretched anchors this is extra size, so the frame
                                    // reaches 10 units past the cell on each side.
                                    marker.rectTransform().sizeDelta = {20.0f, 20.0f};
                                    AddImage(marker, "ui_focus_select", false);
                                  }};
            cell->_focus = {"Owned", [](GameObject& marker) {
                              Pin(marker, {1.0f, 1.0f}, {1.0f, 1.0f}, {-4.0f, -4.0f}, {52.0f, 52.0f});
                              AddImage(marker, "ui_owned", false);
                            }};
          }};
}

// The builder keeps a share of the data, so the catalogue lives as long as the prefab does. It is
// dereferenced without a test and must not be null.
Prefab Panel(std::shared_ptr<const ShopData> data) {
  return {"Shop", [data](GameObject& root) {
            root.rectTransform().Stretch();
            AddImage(root, "")->color = kDim;
            auto* shop = root.AddComponent<Shop>();
            GameObject* window = Child(root, "Window");
            Inset(*window, 40.0f, 40.0f, 30.0f, 30.0f);
            AddImage(*window, "ui_panel");
            Tabs(*window, *shop);
            // These two labels also hold the counters' current numbers, which Shop reads back from
            // their text, so nothing but the number may be written there.
            shop->_coinsText = Counter(*window, "CoinsCounter", "icon_coin", 330.0f);
            shop->_gemText = Counter(*window, "GemsCounter", "icon_gem", 90.0f);
            CloseButton(*window, *shop);
            Goods(*window, *shop);
            CoinPage(*window, *shop, *data);
            GemPage(*window, *shop, *data);
          }};
}

}  // namespace ShopPrefabs
