/*
 * Shows the recorded history as a scrolling column, oldest entry first. Start fills it and scrolls
 * to the end; Update fills it again when the language in the save changes. Fill builds one line
 * from the template for each entry and sets all heights itself, from an estimate of how the text
 * wraps.
 */
#include "comforts/HistoryPanel.h"

#include <algorithm>
#include <cmath>

#include "comforts/History.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Label.h"
#include "state/SS.h"

namespace {

// Counts letters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): "Да" is four bytes
// but counts as 2.
std::size_t CharCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

constexpr float kLineHeight = HistoryPanel::kTextSize * 1.3f;
constexpr float kSpeakerHeight = 30.0f;
constexpr float kPadding = 14.0f;

}  // namespace

float HistoryPanel::EntryHeight(bool withSpeaker, const std::string& text) {
  // Cyrillic and Latin letters average about half the font size in width.
  const float perLine = std::floor((kEntryWidth - 40.0f) / (kTextSize * 0.5f));
  // Rounded up, and at least one line even for an empty text: at 50 letters a line, 120 letters
  // give 2.4 and so 3 lines.
  const float lines = std::max(1.0f, std::ceil(static_cast<float>(CharCount(text)) / perLine));
  return (withSpeaker ? kSpeakerHeight : 0.0f) + lines * kLineHeight + kPadding;
}

void HistoryPanel::Start() {
  Fill();
  // The newest lines are what a reader came back for.
  if (_scroll) _scroll->SetVerticalNormalizedPosition(0.0f);
}

void HistoryPanel::Update() {
  if (SS::sv && SS::sv->Lang != _filledIn) Fill();
}

void HistoryPanel::Fill() {
  // Noted before the early return, so a panel lacking its content or template does not try again
  // on every Update.
  if (SS::sv) _filledIn = SS::sv->Lang;
  if (!_content || !_entry.build) return;
  for (GameObject* child : _content->children()) {
    child->SetActive(false);  // out of the layout now, not at the end of the frame
    scene().Destroy(child);
  }
  float height = 0.0f;
  // A copy, so the placeholder for an empty history is never added to the real one.
  std::deque<History::Entry> shown = History::Entries();
  if (shown.empty()) {
    History::Entry nothing;
    nothing.text = {"Пока ничего не прочитано.", "Nothing has been read yet.", "Nada foi lido ainda."};
    shown.push_back(nothing);
  }
  for (const History::Entry& entry : shown) {
    GameObject* line = scene().Instantiate(_entry, _content.get());
    const std::string speaker = History::Shown(entry.speaker);
    const std::string text = History::Shown(entry.text);
    // The template's two labels: the speaker, then the text.
    GameObject* name = line->childCount() > 0 ? line->GetChild(0) : nullptr;
    GameObject* body = line->childCount() > 1 ? line->GetChild(1) : nullptr;
    if (name) {
      name->SetActive(!speaker.empty());
      if (auto* label = name->GetComponent<Label>()) label->text = speaker;
    }
    if (body) {
      RectTransform& rt = body->rectTransform();
      // Half the padding goes above the text: it starts 7 down without a speaker and 37 down under
      // one.
      rt.anchoredPosition.y = speaker.empty() ? -kPadding * 0.5f : -kSpeakerHeight - kPadding * 0.5f;
      if (auto* label = body->GetComponent<Label>()) {
        label->text = entry.choice ? "» " + text : text;
        if (entry.choice) label->color = {1.0f, 0.82f, 0.35f, 1.0f};
      }
    }
    const float h = EntryHeight(!speaker.empty(), text);
    line->rectTransform().sizeDelta.y = h;
    // Takes off again what EntryHeight added, leaving just the height of the text lines.
    if (body) body->rectTransform().sizeDelta.y = h - (speaker.empty() ? kPadding : kSpeakerHeight + kPadding);
    height += h;
  }
  const int count = static_cast<int>(shown.size());
  // Ten entries have nine gaps, so 54. The 6 has to equal the spacing of the content's layout, or
  // the scroll range will not match the lines.
  if (count > 1) height += static_cast<float>(count - 1) * 6.0f;  // the layout's spacing
  _content->rectTransform().sizeDelta.y = height;
}

void HistoryPanel::Close() { scene().Destroy(&gameObject()); }
