#pragma once
#include <memory>

#include "engine/JsonFields.h"
#include "state/Mission.h"
#include "missions/MissionData.h"

// The link from a mission under way to its authored record. The save file
// keeps only the mission's number here; the mission manager re-links the
// record by Name when it starts, so what is read back is never used.
struct MissionBlockLink {
  std::shared_ptr<const MissionData> data;

  const MissionData* operator->() const { return data.get(); }
  explicit operator bool() const { return data != nullptr; }

  template <typename J>
  friend void to_json(J& j, const MissionBlockLink& link) {
    if (link.data) {
      j = static_cast<int>(link.data->Name);
    } else {
      j = nullptr;
    }
  }
  template <typename J>
  friend void from_json(const J&, MissionBlockLink& link) {
    link.data.reset();
  }
};

// A mission under way: which one, its current step and whether the map tracks it.
struct MissionsSS {
  Mission Name = Mission::LostIdentity;
  MissionBlockLink MissionBlock;
  int CrntStep = 0;
  bool Select = false;

  JSON_FIELDS(MissionsSS, Name, MissionBlock, CrntStep, Select)
};
