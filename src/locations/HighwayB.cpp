#include "locations/HighwayB.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "locations/HighwayA.h"
#include "shell/FadeTime.h"

void HighwayB::Awake() {
  AddHandler("ClickTobas", [this](const std::string&) { ClickTobas(); });
  AddHandler("ClickZedorarar", [this](const std::string&) { ClickZedorarar(); });
}

Image* HighwayB::ButtonImage() const {
  GameObject* button = Obj("_tobasBttn");
  return button ? button->GetComponent<Image>() : nullptr;
}

void HighwayB::Start() {
  StoryScript::Start();
  // Tarvik's car stays out of sight until he has been told where he is.
  if (Image* image = ButtonImage()) {
    const bool shown = (V() || Seen("МыСейчасВсоседнемГороде"))();
    image->color = ::Color{1.0f, 1.0f, 1.0f, shown ? 1.0f : 0.0f};
  }
}

void HighwayB::Jump() {
  if (!(T() && !Seen("МыСейчасВсоседнемГороде"))()) return;
  Say("МыСейчасВсоседнемГороде", Bound<HighwayB>([](HighwayB& road) {
        if (Image* image = road.ButtonImage()) UiTweens::Fade(*image, 1.0f, kDurationFade);
      }));
  // At once, not when the dialog closes: the arrival itself is the step.
  Next(Kep_7lvl_ТарвикТобас);
}

void HighwayB::ClickTobas() { TobasDrive(); }

void HighwayB::ClickZedorarar() { Go(Location::Zedorarar); }

void HighwayB::TobasDrive() { HighwayA::Drive(_tobasDrive, Location::HighwayA); }
