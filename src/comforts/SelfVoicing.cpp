/*
 * Turns story events into speech. Awake subscribes to phrases, choices and focus moves, and
 * OnDestroy takes the same subscriptions back with the stored tokens. Each handler checks On first
 * and then goes through Say, which hands the text to the installed engine with the current
 * language. The handlers are static and keep no state of their own.
 */
#include "comforts/SelfVoicing.h"

#include "engine/GameObject.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiSystem.h"
#include "platform/Speech.h"
#include "shell/ComfortActions.h"
#include "shell/ComfortEvents.h"
#include "shell/LaungeSystem.h"
#include "shell/PlayerSettings.h"
#include "state/SS.h"

void SelfVoicing::Awake() {
  phraseToken_ = ComfortEvents::PhraseShown.Add(&SelfVoicing::Phrase);
  choicesToken_ = ComfortEvents::ChoicesShown.Add(&SelfVoicing::Choices);
  focusToken_ = UiSystem::FocusMoved.Add(&SelfVoicing::Focus);
  ComfortActions::Set("voice", &SelfVoicing::Toggle);
}

void SelfVoicing::OnDestroy() {
  ComfortEvents::PhraseShown.Remove(phraseToken_);
  ComfortEvents::ChoicesShown.Remove(choicesToken_);
  UiSystem::FocusMoved.Remove(focusToken_);
  ComfortActions::Clear("voice");
  // A voice that outlived its scene would read a story no longer shown.
  if (Speech* speech = Speech::Installed()) speech->Stop();
}

std::string SelfVoicing::LanguageCode() {
  if (!SS::sv) return "ru";  // the story's own language
  return LaungeSystem::InLang("ru", "en", "pt");
}

std::string SelfVoicing::PhraseLine(const std::string& speaker, const std::string& text) {
  // A line without a speaker gets no leading full stop; "King" and "Halt" give "King. Halt".
  if (speaker.empty()) return text;
  return speaker + ". " + text;
}

// Asked at each event, so a changed setting takes effect at the next one without subscribing
// again.
bool SelfVoicing::On() { return PlayerSettings::Current().selfVoicing && Speech::Installed() != nullptr; }

void SelfVoicing::Say(const std::string& text, bool cutShort) {
  Speech* speech = Speech::Installed();
  // Empty text returns before Stop, so it does not cut off what is being read.
  if (!speech || text.empty()) return;
  if (cutShort) speech->Stop();
  speech->Speak(text, LanguageCode());
}

// Calls Say without asking On, which is already false by then when the voice goes off.
void SelfVoicing::Toggle() {
  PlayerSettings& settings = PlayerSettings::Current();
  settings.selfVoicing = !settings.selfVoicing;
  PlayerSettings::Save();
  // Said even as it goes off, so the player knows the key was taken.
  Say(LaungeSystem::Word(settings.selfVoicing ? "VoiceOn" : "VoiceOff"), true);
}

void SelfVoicing::Phrase(const std::string& speaker, const std::string& text) {
  if (!On()) return;
  Say(PhraseLine(speaker, text), true);
}

void SelfVoicing::Choices(const std::vector<std::string>& texts) {
  if (!On()) return;
  // After the phrase they answer, which goes on being read.
  for (const std::string& text : texts) Say(text, false);
}

void SelfVoicing::Focus(GameObject& button) {
  if (!On()) return;
  Say(FocusNavigator::LabelOf(button), true);
}
