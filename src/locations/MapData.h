#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "state/Location.h"

// The places of the travel map as assets/data/map.json lists them.
struct MapData {
  struct Place {
    std::string Name;
    std::vector<Location> _nameLocs;
    std::string Sprite;
    std::array<float, 4> Rect{0, 0, 100, 100};  // in the map picture's pixels (1280×720)
    std::string NameRus, NameEng, NamePor;
    std::vector<std::string> _neighboringLocations;
  };

  std::string Picture;
  std::vector<Place> Places;

  // Damaged places are logged and left out; a missing file gives an empty map.
  static MapData Read(const std::filesystem::path& file);
  static MapData Parse(const std::string& text, const std::string& fileName);
};
