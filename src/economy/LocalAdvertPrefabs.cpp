/*
 * Builds the object trees of the desktop's test adverts: a full-screen card and a strip along the
 * bottom. Card and Banner return templates, and the building is done by their lambdas on the root
 * they are given. The card adds its LocalAdvert first, because BuildProgress and BuildClose store
 * the bar, the button and the countdown label in it. The still is drawn at random inside the
 * lambda, so two cards may show different pictures. The banner gets no LocalAdvert and has no
 * button.
 */
#include "economy/LocalAdvertPrefabs.h"

#include "economy/LocalAdvert.h"
#include "economy/PanelLayout.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"

using namespace PanelLayout;

namespace LocalAdvertPrefabs {

namespace {

struct Still {
  const char* sprite;
  const char* rus;
  const char* eng;
  const char* por;
};

// Sprite and translations share a row, so one index picks a picture with its matching line. The
// draw in Card takes its limit from std::size, so a new row joins in without another change.
const Still kStills[] = {
    {"advert_arcade", "Vozuro 360: разбей башню, пока кольца не сомкнулись!",
     "Vozuro 360: break the tower before the rings close in!",
     "Vozuro 360: quebre a torre antes que os anéis se fechem!"},
    {"advert_heroes", "Тарвик и Возиз снова в Вельграде", "Tarvik and Voviz are back in Velgrad",
     "Tarvik e Voviz estão de volta a Velgrad"},
    {"advert_hint", "Совет: здоровье героя чинится в его значке", "Tip: repair your hero from the hero icon",
     "Dica: repare o herói pelo ícone do herói"},
};

constexpr Color kBackdrop{0.02f, 0.02f, 0.05f, 0.94f};
constexpr Color kPlate{0.85f, 0.18f, 0.16f, 0.95f};
constexpr Color kTrack{1.0f, 1.0f, 1.0f, 0.18f};

void BuildBadge(GameObject& root) {
  GameObject* badge = Child(root, "Badge");
  // Anchor and pivot are both the top left corner and y grows upwards, so the plate starts 24 from
  // the left edge and 20 below the top, ending at 354 across and 76 down.
  Pin(*badge, {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -20.0f}, {330.0f, 56.0f});
  badge->AddComponent<Image>()->color = kPlate;
  GameObject* text = Child(*badge, "Text");
  Inset(*text, 12.0f, 12.0f, 6.0f, 6.0f);
  AddText(*text, 30.0f, TextAlignment::Center, "Тестовая реклама", "Test advert", "Anúncio de teste", kWhite)->bold =
      true;
}

void BuildProgress(GameObject& root, LocalAdvert& advert) {
  GameObject* track = Child(root, "Progress");
  RectTransform& rt = track->rectTransform();
  rt.anchorMin = {0.0f, 0.0f};
  // The anchors span the parent's width, so a sizeDelta of 0 across means full width. Both anchors
  // have y at 0, so the 10 is the plain height.
  rt.anchorMax = {1.0f, 0.0f};
  rt.pivot = {0.5f, 0.0f};
  rt.anchoredPosition = {0.0f, 0.0f};
  rt.sizeDelta = {0.0f, 10.0f};
  track->AddComponent<Image>()->color = kTrack;
  GameObject* fill = Child(*track, "Fill");
  fill->rectTransform().Stretch();
  auto* image = fill->AddComponent<Image>();
  image->color = kGold;
  // The fill is stretched over the whole track and shows the share given by fillAmount: at 0.25 a
  // quarter of the track is covered. It starts at 0, as nothing has played yet.
  image->type = Image::Type::Filled;
  image->fillAmount = 0.0f;
  advert._progress = image;
}

void BuildClose(GameObject& root, LocalAdvert& advert) {
  GameObject* close = Child(root, "BttnCloseAds");
  Pin(*close, {1.0f, 0.0f}, {1.0f, 0.0f}, {-28.0f, 30.0f}, {320.0f, 80.0f});
  AddImage(*close, "ui_button");
  auto* button = close->AddComponent<Button>();
  // Starts locked, since a new card still has its countdown to run. LocalAdvert reaches the button
  // through _close.
  button->interactable = false;
  Ref<LocalAdvert> self = &advert;
  // The handler holds a Ref and tests it on each tap, so a tap does nothing once the reference is
  // empty.
  button->onClick->Add([self] {
    if (self) self->Close();
  });
  advert._close = button;
  GameObject* text = Child(*close, "Text");
  Inset(*text, 16.0f, 16.0f, 8.0f, 8.0f);
  // Built without text or AdaptiveText: the label is handed over as _countdown and its words are
  // the advert's business.
  Label* label = AddLabel(*text, 30.0f, TextAlignment::Center, kWhite);
  label->bold = true;
  advert._countdown = label;
}

}  // namespace

Prefab Card() {
  return {"LocalAdvert", [](GameObject& root) {
            root.rectTransform().Stretch();
            root.AddComponent<Image>()->color = kBackdrop;  // a raycast target: nothing below takes taps
            auto* advert = root.AddComponent<LocalAdvert>();
            // With three stills the index must stay within 0 to 2, so this counts on Range leaving
            // out its upper bound.
            const Still& still = kStills[Random::Range(0, static_cast<int>(std::size(kStills)))];
            GameObject* picture = Child(root, "Picture");
            Inset(*picture, 0.0f, 0.0f, 0.0f, 0.0f);
            // The picture takes no taps itself; the backdrop on the root is the raycast target.
            // Keeping the aspect leaves the backdrop visible where the screen has another shape.
            AddImage(*picture, still.sprite, false)->preserveAspect = true;
            GameObject* caption = Child(root, "Caption");
            // Shifted left of centre to clear the close button. On a canvas 1280 wide the caption
            // runs from 80 to 840, and the button from 932 to 1252.
            Pin(*caption, {0.5f, 0.0f}, {0.5f, 0.0f}, {-180.0f, 34.0f}, {760.0f, 72.0f});
            Label* line = AddText(*caption, 32.0f, TextAlignment::Center, still.rus, still.eng, still.por, kWhite);
            line->bold = true;
            BuildBadge(root);
            BuildProgress(root, *advert);
            BuildClose(root, *advert);
          }};
}

Prefab Banner() {
  return {"LocalBanner", [](GameObject& root) {
            RectTransform& rt = root.rectTransform();
            rt.anchorMin = {0.0f, 0.0f};
            rt.anchorMax = {1.0f, 0.0f};
            rt.pivot = {0.5f, 0.0f};
            rt.anchoredPosition = {0.0f, 0.0f};
            rt.sizeDelta = {0.0f, 90.0f};
            // Not a raycast target: the game under the strip stays playable.
            auto* back = AddImage(root, "", false);
            back->color = {0.08f, 0.07f, 0.16f, 0.92f};
            GameObject* plate = Child(root, "Badge");
            Pin(*plate, {0.0f, 0.5f}, {0.0f, 0.5f}, {16.0f, 0.0f}, {260.0f, 54.0f});
            plate->AddComponent<Image>()->color = kPlate;
            // This image is added directly and not through AddImage with raycast off, so the flag
            // is cleared by hand; otherwise the plate could catch taps meant for the game.
            plate->GetComponent<Image>()->raycastTarget = false;
            GameObject* badge = Child(*plate, "Text");
            Inset(*badge, 10.0f, 10.0f, 6.0f, 6.0f);
            AddText(*badge, 26.0f, TextAlignment::Center, "Тестовый баннер", "Test banner", "Banner de teste", kWhite)
                ->bold = true;
            GameObject* text = Child(root, "Text");
            // The left margin of 300 clears the plate, which ends at 16 + 260 = 276.
            Inset(*text, 300.0f, 20.0f, 10.0f, 10.0f);
            AddText(*text, 28.0f, TextAlignment::Left, "Местная тестовая реклама игры Вельград",
                    "A local test advert of the Velgrad game", "Um anúncio local de teste do jogo Velgrad");
          }};
}

}  // namespace LocalAdvertPrefabs
