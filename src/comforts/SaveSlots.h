#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/JsonFields.h"
#include "engine/StaticReset.h"
#include "state/CrntScene.h"
#include "state/Location.h"

// The player's save slots: copies of both records (Save.json and SaveT.json)
// beside the autosave, one folder each (Slots/01 ... Slots/18, and
// Slots/Quick for the quick save), with a small picture of the screen and a
// header saying when and where. The autosave itself is never touched by a
// slot write; loading a slot replaces both records and loads the scene
// they name, as a scene change does.
class SaveSlots {
 public:
  static constexpr int kPages = 3;
  static constexpr int kPerPage = 6;
  static constexpr int kCount = kPages * kPerPage;  // numbered 1..kCount
  static constexpr int kQuick = 0;                  // the quick save's own slot
  // Of the header. 0 is a slot without one (the two records alone, as an
  // older build or a player's copy leaves them); it still loads.
  static constexpr int kVersion = 1;
  static constexpr int kThumbWidth = 256;
  static constexpr int kThumbHeight = 144;
  // Sprites under this prefix are the slots' pictures (mounted on Slots/).
  static constexpr const char* kPicturePrefix = "slots";

  struct Header {
    int index = 0;
    bool empty = true;
    bool readable = true;  // false: the folder holds records that do not parse
    int version = 0;
    std::string date;       // local time of the save, "2026-12-24 10:31"
    int hero = 0;           // Player enumeration of the active hero
    Location location = Location::Start;
    ::CrntScene scene = ::CrntScene::Novella;
    std::string thumbnail;  // sprite name; empty when the slot has no picture

    // The hero and the place as the player reads them, in the current language.
    std::string HeroName() const;
    std::string PlaceName() const;
  };

  // Takes the picture of the screen as it is under the menus (set by the
  // game, which owns the renderer); false when there is nothing to draw with.
  static inline std::function<bool(const std::filesystem::path& file)> TakeThumbnail;

  static bool Valid(int index) { return index >= kQuick && index <= kCount; }
  static std::filesystem::path Root();
  static std::filesystem::path Folder(int index);

  // Writes the live records into the slot (replacing what it held). The
  // picture is taken as the last step; the header goes last so a slot
  // cut short by a crash reads as the old slot or as a headerless one.
  static bool Write(int index);
  // What the slot holds; `empty` when nothing.
  static Header Read(int index);
  // Makes the slot's records the live ones and the autosave, then loads
  // the scene they name (after the current frame). False, with nothing
  // changed, when the slot is empty or its records do not parse.
  static bool Load(int index);
  static bool Remove(int index);

 private:
  static std::string Now();
  static inline int thumbCount_ = 0;  // keeps thumbnail names unique within a run
  static inline const bool resetRegistered_ = StaticReset::Register([] {
    TakeThumbnail = nullptr;
    thumbCount_ = 0;
  });
};
