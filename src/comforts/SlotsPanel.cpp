/*
 * Shows one page of save slots and runs saving, loading and deleting on them. Open sets the mode
 * and goes to ShowPage, which ends in Refresh; that reads the header of each slot on the page into
 * _shown and draws its cell. Pick and Delete look the tapped cell up in _shown, so they act on
 * what was last drawn. Writing and removing are followed by another Refresh.
 */
#include "comforts/SlotsPanel.h"

#include <cstdio>

#include "comforts/MenuHost.h"
#include "engine/GameObject.h"
#include "shell/LaungeSystem.h"

namespace {

std::string Numbered(int index) {
  if (index == SaveSlots::kQuick) return LaungeSystem::Word("SlotQuick");
  char text[8];
  std::snprintf(text, sizeof text, "%02d", index);
  return text;
}

// The golden tab is the page shown.
const Color kTabShown{1.0f, 0.82f, 0.35f, 1.0f};
const Color kTabOther{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

void SlotsPanel::Open(bool saving) {
  // Set before ShowPage, since the page check and each cell's button read it.
  _saving = saving;
  if (_heading) _heading->text = LaungeSystem::Word(saving ? "SlotsSaveTitle" : "SlotsLoadTitle");
  // The quick save is loaded from its page and written only by the quick save.
  if (_tabs.size() > static_cast<std::size_t>(kQuickPage) && _tabs[kQuickPage]) {
    _tabs[kQuickPage]->gameObject().SetActive(!saving);
  }
  ShowPage(0);
}

void SlotsPanel::ShowPage(int page) {
  if (page < 0 || page > kQuickPage || (page == kQuickPage && _saving)) return;
  _page = page;
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    if (!_tabs[i]) continue;
    _tabs[i]->normalColor = static_cast<int>(i) == page ? kTabShown : kTabOther;
  }
  Refresh();
}

void SlotsPanel::Refresh() {
  _shown.clear();
  for (std::size_t i = 0; i < _cells.size(); ++i) {
    Cell& cell = _cells[i];
    if (!cell.root) continue;
    const bool quick = _page == kQuickPage;
    // The quick save is a single slot, so it takes the first cell and the others are hidden.
    if (quick && i > 0) {
      cell.root->SetActive(false);
      continue;
    }
    cell.root->SetActive(true);
    // Numbered slots start at 1 and run on across pages: with six to a page, the first cell of
    // page 1 is 1 * 6 + 0 + 1 = 7.
    const int index = quick ? SaveSlots::kQuick : _page * SaveSlots::kPerPage + static_cast<int>(i) + 1;
    _shown.push_back(SaveSlots::Read(index));
    ShowCell(cell, _shown.back());
  }
}

void SlotsPanel::ShowCell(Cell& cell, const SaveSlots::Header& header) {
  const std::string number = Numbered(header.index);
  if (cell.title) cell.title->text = number;
  if (cell.date) cell.date->text = header.empty ? std::string() : header.date;
  if (cell.place) {
    if (header.empty) {
      cell.place->text = LaungeSystem::Word("SlotEmpty");
    } else if (!header.readable) {
      cell.place->text = LaungeSystem::Word("SlotDamaged");
    } else {
      const std::string place = header.PlaceName();
      cell.place->text = place.empty() ? header.HeroName() : header.HeroName() + " · " + place;
    }
  }
  if (cell.thumbnail) {
    cell.thumbnail->sprite = header.thumbnail;
    cell.thumbnail->gameObject().SetActive(!header.thumbnail.empty());
  }
  // An empty slot takes a save, not a load.
  if (cell.button) cell.button->interactable = _saving || (!header.empty && header.readable);
  // Offered for a damaged slot too, which cannot be loaded but can still be cleared.
  if (cell.remove) cell.remove->SetActive(!header.empty);
}

void SlotsPanel::Pick(int cell) {
  if (cell < 0 || cell >= static_cast<int>(_shown.size())) return;
  // A copy, as SaveInto ends in Refresh, which empties _shown.
  const SaveSlots::Header header = _shown[static_cast<std::size_t>(cell)];
  MenuHost* host = MenuHost::Live.get();
  if (!host) return;
  if (!_saving) {
    if (header.empty || !header.readable) return;
    if (SaveSlots::Load(header.index)) host->CloseAll();
    return;
  }
  if (header.empty) {
    SaveInto(header.index);
    return;
  }
  Ref<SlotsPanel> self = this;
  const int index = header.index;
  host->Confirm(LaungeSystem::Word("SlotOverwrite"), [self, index] {
    if (self) self->SaveInto(index);
  });
}

void SlotsPanel::SaveInto(int index) {
  SaveSlots::Write(index);
  Refresh();
}

void SlotsPanel::Delete(int cell) {
  if (cell < 0 || cell >= static_cast<int>(_shown.size()) || _shown[static_cast<std::size_t>(cell)].empty) return;
  MenuHost* host = MenuHost::Live.get();
  if (!host) return;
  Ref<SlotsPanel> self = this;
  // Taken now, because the page may be showing other slots by the time the answer comes.
  const int index = _shown[static_cast<std::size_t>(cell)].index;
  // The slot is removed even if the panel has closed meanwhile; only the redraw needs the panel.
  host->Confirm(LaungeSystem::Word("SlotDelete"), [self, index] {
    SaveSlots::Remove(index);
    if (self) self->Refresh();
  });
}

void SlotsPanel::Close() {
  if (MenuHost* host = MenuHost::Live.get()) host->Close(gameObject());
}
