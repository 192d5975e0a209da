#include "locations/LocCityLaboratory.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "locations/Show.h"

void LocCityLaboratory::Awake() {
  AddHandler("Click", [this](const std::string&) { Click(); });
}

void LocCityLaboratory::Start() {
  // The guard is only there for Tarvik: Voviz works here and walks past an empty post.
  for (const char* name : {"_brannok", "_brannokBase"}) {
    Image* picture = Picture(name);
    if (!picture) continue;
    picture->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    if (T()()) Show::FadeImg(*picture);
  }
  StoryScript::Start();
}

Image* LocCityLaboratory::Picture(const char* name) const {
  GameObject* object = Obj(name);
  return object ? object->GetComponent<Image>() : nullptr;
}

void LocCityLaboratory::FadeBrannok() const {
  if (Image* brannok = Picture("_brannok")) Show::FadeImg(*brannok);
}

void LocCityLaboratory::Click() {
  FirstOf({
      {T() && !Has("ПропускКарта"),
       [this] {
         // He steps out to talk and back to his post when the talk ends.
         FadeBrannok();
         Say("БраннокУходи", Bound<LocCityLaboratory>([](LocCityLaboratory& gate) { gate.FadeBrannok(); }));
         Add(ПопастьВЛабораторию);
       }},
      {T() && Has("ПропускКарта"),
       [] {
         Complete(ПопастьВЛабораторию);
         Go(Location::Laboratory);
       }},
      {V(), [] { Go(Location::Laboratory); }},
  });
}
