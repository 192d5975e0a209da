#pragma once
#include <vector>

#include "comforts/SaveSlots.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class GameObject;

// The save slots, a page of six at a time: saving into a slot (asking
// before it overwrites one), loading one, deleting one (asking first).
// While loading, a fourth page shows the quick save.
class SlotsPanel : public Component {
 public:
  static constexpr int kQuickPage = SaveSlots::kPages;

  struct Cell {
    Ref<GameObject> root;
    Ref<Button> button;
    Ref<Image> thumbnail;
    Ref<Label> title, date, place;  // the number (or "Quick save"), when, who and where
    Ref<GameObject> remove;
  };

  // --- configured by the template ---
  std::vector<Cell> _cells;       // kPerPage of them, in reading order
  std::vector<Ref<Button>> _tabs;  // one per page, the quick page last
  Ref<Label> _heading;

  bool saving() const { return _saving; }
  int page() const { return _page; }
  // The headers on screen, in the order of the cells.
  const std::vector<SaveSlots::Header>& shown() const { return _shown; }

  void Open(bool saving);
  void ShowPage(int page);
  // The cell at this place on the page was tapped.
  void Pick(int cell);
  void Delete(int cell);
  void Close();
  // Reads the slots of the page again (after a write or a delete).
  void Refresh();

 private:
  void ShowCell(Cell& cell, const SaveSlots::Header& header);
  void SaveInto(int index);

  bool _saving = false;
  int _page = 0;
  std::vector<SaveSlots::Header> _shown;
};
