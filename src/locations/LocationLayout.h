#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "state/Location.h"

// One location's layout as the authors write it in
// assets/data/locations/NAME.json: a background and the objects on it.
// Rects are in the background picture's pixels (1280×720), so the objects
// stay on their spot when the background is scaled and cropped to the window.
struct LocationLayout {
  static constexpr float kWidth = 1280.0f;
  static constexpr float kHeight = 720.0f;

  struct Object {
    std::string Name;
    std::string Sprite;
    std::array<float, 4> Rect{0, 0, 100, 100};  // x, y from the parent's top left, w, h
    bool Active = true;
    std::string Handler;
    std::string Argument;
    std::string TextRus, TextEng, TextPor;
    std::vector<Object> Children;
  };
  struct Place {  // an entry of the location-name panel's list
    std::string Obj;
    std::string NameRus, NameEng, NamePor;
  };

  std::string Background;
  std::vector<Object> Objects;
  std::vector<Place> LocBttn;

  // The enumerator's name of a location ("Portal"), the layout's file stem;
  // empty outside 0..24.
  static std::string FileStem(Location loc);
  // Reads one file. Damaged parts are logged and left out; a missing or
  // unreadable file gives an empty layout (a black screen, never a crash).
  static LocationLayout Read(const std::filesystem::path& file);
  static LocationLayout Parse(const std::string& text, const std::string& fileName);

  // The location's template: background, objects, the location's script
  // with every button bound to its handler, and the list of places.
  static Prefab Template(Location loc, std::shared_ptr<const LocationLayout> layout);
};
