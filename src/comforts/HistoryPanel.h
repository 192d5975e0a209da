#pragma once
#include "engine/Component.h"
#include "engine/Prefab.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "state/lng.h"

class GameObject;

// The history panel: what was read since the game started, oldest at the
// top, opened scrolled to the newest. Written in the player's language of
// the moment; a language change while it is open writes it anew.
class HistoryPanel : public Component {
 public:
  // --- configured by the panel template ---
  Ref<GameObject> _content;  // the scroll view's content: one entry per line of history
  Ref<ScrollRect> _scroll;
  Prefab _entry;             // speaker and text (the choice taken in gold)

  // Reference units of one entry: a rough count of its wrapped lines, since
  // our labels shrink a text that does not fit rather than grow.
  static float EntryHeight(bool withSpeaker, const std::string& text);
  static constexpr float kEntryWidth = 860.0f;
  static constexpr float kTextSize = 24.0f;

  void Fill();
  void Close();

  void Start() override;
  void Update() override;

 private:
  lng _filledIn = lng::rus;
};
