/*
 * Copies what the dialog box shows into a bounded list shared by the whole process, in all three
 * languages, and picks a language only when a text is read back. Both recorders end in Push.
 */
#include "comforts/History.h"

#include <algorithm>

#include "dialogs/CharactersList.h"
#include "dialogs/DialogTablo.h"
#include "shell/LaungeSystem.h"

void History::Push(Entry entry) {
  entries_.push_back(std::move(entry));
  while (entries_.size() > kLimit) entries_.pop_front();
}

void History::RecordPhrase(const DialogTablo& box) {
  const PhraseList* phrase = box.crntPhrase();
  if (!phrase || !box.ownText()) return;
  Entry entry;
  entry.text = {phrase->TextRus, phrase->TextEng, phrase->TextPor};
  // With no speaker the three names stay empty, which the history panel takes as a line without a
  // name.
  if (const CharactersList* who = box.Speaker()) entry.speaker = {who->NameRus, who->NameEng, who->NamePor};
  Push(std::move(entry));
}

void History::RecordChoice(const DialogTablo& box, int menuIndex) {
  const PhraseList* phrase = box.crntPhrase();
  if (!phrase || !phrase->Menu || menuIndex < 0 || static_cast<std::size_t>(menuIndex) >= phrase->Menu->size()) return;
  const PhraseList::MenuList& choice = (*phrase->Menu)[static_cast<std::size_t>(menuIndex)];
  Entry entry;
  entry.choice = true;
  // A gem choice takes its words from the box's constants, not from the menu entry.
  entry.text = choice.IsGem() ? Texts{DialogTablo::kGemWords[0], DialogTablo::kGemWords[1], DialogTablo::kGemWords[2]}
                              : Texts{choice.ChoiceRus, choice.ChoiceEng, choice.ChoicePor};
  Push(std::move(entry));
}

std::string History::Shown(const Texts& texts) {
  std::string text = LaungeSystem::InLang(texts[0], texts[1], texts[2]);
  // The slash is a single ASCII byte that never occurs inside a longer UTF-8 letter, so Cyrillic
  // text stays whole.
  std::replace(text.begin(), text.end(), '/', ' ');
  return text;
}
