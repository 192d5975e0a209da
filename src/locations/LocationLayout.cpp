/*
 * Turns a location's JSON text into a LocationLayout and that into a Prefab which builds the
 * location on demand. Read loads the file and hands its text to Parse, which checks each part and
 * logs and skips the damaged ones. Template wraps the result in a builder that creates the
 * background, the location's script and then the tree of objects, with their buttons bound to that
 * script. Sizes stay in background pixels until PlaceIn turns them into fractions of the parent.
 */
#include "locations/LocationLayout.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/JsonFields.h"
#include "engine/Scene.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "locations/LocBttn.h"
#include "locations/LocationScript.h"
#include "shell/LaungeSystem.h"
#include "state/SS.h"

namespace {

// Indexed by the numeric value of Location, so the order must follow the enumerators: 1 gives
// "Portal", 12 gives "Etale". A new location needs its name here and a higher limit in FileStem.
const char* const kStems[] = {"Start",     "Portal",    "CityLaboratory", "Laboratory", "Velgrad",
                              "HomeBedroom", "HomeKitchen", "Waterfall",  "HomeHallway", "Vigiriya",
                              "Cave",      "PradatoryPath", "Etale",      "SuperMarket", "North",
                              "Dump",      "HighwayA",  "HighwayB",       "Zedorarar",  "Bar",
                              "BarLoc",    "BarFight",  "PredatoryHome",  "Shinava",    "Kagiyar"};

// A missing key and a value that is not a string both read as empty, without a log entry. The
// caller decides what empty means: a missing Name drops the object, a missing Handler just makes
// it no button.
std::string Text(const JsonReader& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// An object with a field of the wrong type is left out with its children;
// the rest of the layout still shows.
bool ReadObject(const JsonReader& j, LocationLayout::Object& out, const std::string& where) {
  if (!j.is_object()) {
    Debug::LogError(where + ": an object must be a JSON object");
    return false;
  }
  out.Name = Text(j, "Name");
  if (out.Name.empty()) {
    Debug::LogError(where + ": an object without a Name is left out");
    return false;
  }
  // The path grows with each level, so a message about a nested object names its parents, as in
  // "Cave.json: Sign: Arrow: Rect must be ...".
  const std::string at = where + ": " + out.Name;
  // Without a Rect the default of 100 by 100 at the parent's top left stays; a malformed one drops
  // the object.
  if (auto it = j.find("Rect"); it != j.end()) {
    if (!it->is_array() || it->size() != 4 || !std::all_of(it->begin(), it->end(), [](const JsonReader& v) { return v.is_number(); })) {
      Debug::LogError(at + ": Rect must be [x, y, width, height]; left out");
      return false;
    }
    for (int i = 0; i < 4; ++i) out.Rect[i] = (*it)[i].get<float>();
  }
  if (auto it = j.find("Active"); it != j.end() && it->is_boolean()) out.Active = it->get<bool>();
  out.Sprite = Text(j, "Sprite");
  out.Handler = Text(j, "Handler");
  out.Argument = Text(j, "Argument");
  out.TextRus = Text(j, "TextRus");
  out.TextEng = Text(j, "TextEng");
  out.TextPor = Text(j, "TextPor");
  if (auto it = j.find("Children"); it != j.end() && it->is_array()) {
    for (const JsonReader& c : *it) {
      LocationLayout::Object child;
      // A damaged child is dropped alone; its parent and the other children stay.
      if (ReadObject(c, child, at)) out.Children.push_back(std::move(child));
    }
  }
  return true;
}

// Anchors that span the rect inside a parent of `parentSize` pixels: the
// object scales with the background instead of keeping a fixed size.
void PlaceIn(GameObject& o, const std::array<float, 4>& r, float parentW, float parentH) {
  RectTransform& rt = o.rectTransform();
  // A parent without a size would mean a division by zero, so 1 stands in for it.
  const float w = parentW > 0 ? parentW : 1.0f;
  const float h = parentH > 0 ? parentH : 1.0f;
  // Rects count y down from the top, anchors count up from the bottom, hence the 1 minus. For
  // [320, 180, 640, 360] in 1280 by 720, anchorMin is (0.25, 0.25) and anchorMax (0.75, 0.75).
  rt.anchorMin = {r[0] / w, 1.0f - (r[1] + r[3]) / h};
  rt.anchorMax = {(r[0] + r[2]) / w, 1.0f - r[1] / h};
  rt.pivot = {0.5f, 0.5f};
  rt.anchoredPosition = {0.0f, 0.0f};
  rt.sizeDelta = {0.0f, 0.0f};
}

// A caption on an object (an exit sign): kept off the ends, where the
// sign's arrows are, and sized to the sign's height.
void AddText(GameObject& o, const std::string& text, float height) {
  GameObject* t = o.scene().CreateObject("Text", &o);
  t->rectTransform().Stretch();
  // Negative values shrink the stretched box: a sign 100 high gets a caption area 110 narrower and
  // 16 lower than itself. The text starts at size 46 and may shrink to 12 to fit on its one line.
  t->rectTransform().sizeDelta = {-height * 1.1f, -height * 0.16f};
  auto* label = t->AddComponent<Label>();
  label->text = text;
  label->color = {1.0f, 1.0f, 1.0f, 1.0f};
  label->fontSize = height * 0.46f;
  label->enableAutoSizing = true;
  label->fontSizeMax = height * 0.46f;
  label->fontSizeMin = 12.0f;
  label->alignment = TextAlignment::Center;
  label->enableWordWrapping = false;
  label->bold = true;
}

void BuildObject(GameObject& parent, const LocationLayout::Object& data, float parentW, float parentH,
                 LocationScript& script) {
  GameObject* o = parent.scene().CreateObject(data.Name, &parent);
  PlaceIn(*o, data.Rect, parentW, parentH);
  if (!data.Sprite.empty() || !data.Handler.empty()) {
    auto* image = o->AddComponent<Image>();
    image->sprite = data.Sprite;
    image->preserveAspect = true;
    // Without a picture: an area of the background that still takes taps.
    if (data.Sprite.empty()) image->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // Only objects with a handler catch taps; a plain picture lets them through to whatever lies
    // beneath it.
    image->raycastTarget = !data.Handler.empty();
  }
  if (!data.Handler.empty()) {
    auto* button = o->AddComponent<Button>();
    // The button keeps a handle to the script and its own copies of the two strings, so a tap
    // after the script is gone does nothing.
    Ref<LocationScript> owner = &script;
    button->onClick->Add([owner, handler = data.Handler, argument = data.Argument] {
      if (owner) owner->Click(handler, argument);
    });
  }
  // The language is chosen while the object is built, so a caption follows a language change only
  // when the location is built again.
  const std::string& text = LaungeSystem::InLang(data.TextRus, data.TextEng, data.TextPor);
  if (!text.empty()) AddText(*o, text, data.Rect[3]);
  // A child's Rect is measured from this object's top left, so this object's own width and height
  // become the parent size.
  for (const LocationLayout::Object& child : data.Children) BuildObject(*o, child, data.Rect[2], data.Rect[3], script);
  // Hidden objects are still built in full, so that a script can show them later.
  if (!data.Active) o->SetActive(false);
}

}  // namespace

std::string LocationLayout::FileStem(Location loc) {
  const int v = static_cast<int>(loc);
  return v >= 0 && v <= 24 ? kStems[v] : std::string();
}

LocationLayout LocationLayout::Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    Debug::LogError("location layout " + file.string() + " not found; the location shows black");
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.filename().string());
}

// Always returns a layout: text that cannot be used gives an empty one, which Template shows as a
// black screen. Background, Objects and LocBttn are each optional.
LocationLayout LocationLayout::Parse(const std::string& text, const std::string& fileName) {
  LocationLayout out;
  std::string problem;
  const std::optional<JsonReader> parsed = json_fields::Parse<JsonReader>(text, problem);
  if (!parsed) {
    Debug::LogError("location layout " + fileName + " is not JSON (" + problem + "); the location shows black");
    return out;
  }
  const JsonReader& j = *parsed;
  if (!j.is_object()) {
    Debug::LogError("location layout " + fileName + " must be a JSON object");
    return out;
  }
  out.Background = Text(j, "Background");
  if (auto it = j.find("Objects"); it != j.end() && it->is_array()) {
    for (const JsonReader& o : *it) {
      Object object;
      if (ReadObject(o, object, fileName)) out.Objects.push_back(std::move(object));
    }
  }
  if (auto it = j.find("LocBttn"); it != j.end() && it->is_array()) {
    for (const JsonReader& p : *it) {
      // Only Obj is required; a missing name in one of the languages stays empty.
      if (!p.is_object() || Text(p, "Obj").empty()) {
        Debug::LogError(fileName + ": a LocBttn entry needs an Obj; left out");
        continue;
      }
      out.LocBttn.push_back({Text(p, "Obj"), Text(p, "NameRus"), Text(p, "NameEng"), Text(p, "NamePor")});
    }
  }
  return out;
}

Prefab LocationLayout::Template(Location loc, std::shared_ptr<const LocationLayout> layout) {
  const std::string stem = FileStem(loc).empty() ? "Start" : FileStem(loc);
  // The builder runs for each clone, long after this call has returned, so it shares ownership of
  // the layout instead of referring to the caller's.
  return Prefab{stem, [loc, layout](GameObject& root) {
                  root.rectTransform().Stretch();
                  auto* background = root.AddComponent<Image>();
                  background->sprite = layout->Background;
                  background->color = {1.0f, 1.0f, 1.0f, 1.0f};
                  if (layout->Background.empty()) background->color = {0.0f, 0.0f, 0.0f, 1.0f};
                  auto* fitter = root.AddComponent<AspectRatioFitter>();
                  // The background keeps its 16:9 shape and covers the whole parent, with the
                  // excess cut off. In a 1024 by 768 window it is 768 high and about 1365 wide, so
                  // some 341 pixels of width fall outside.
                  fitter->aspectMode = AspectRatioFitter::AspectMode::EnvelopeParent;
                  fitter->aspectRatio = kWidth / kHeight;
                  // The script comes before the objects because BuildObject binds their buttons to
                  // it.
                  LocationScript* script = LocationScript::Create(loc, root);
                  for (const Object& o : layout->Objects) BuildObject(root, o, kWidth, kHeight, *script);
                  if (layout->LocBttn.empty()) return;
                  auto* list = root.AddComponent<::LocBttn>();
                  for (const Place& p : layout->LocBttn) {
                    // Places are looked up by name among the objects just built, so this must
                    // follow the loop above. An unknown name costs only its own entry.
                    GameObject* obj = root.FindChild(p.Obj);
                    if (!obj) {
                      Debug::LogError("layout " + root.name + ": LocBttn names " + p.Obj + ", which it has not");
                      continue;
                    }
                    list->BttnObj.push_back({obj, p.NameRus, p.NameEng, p.NamePor});
                  }
                }};
}
