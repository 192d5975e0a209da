#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "state/Location.h"

// The texts the game code puts on screen by itself: short notifications and
// labels looked up by key, the current location's display name and the
// reward / level-requirement messages. Everything answers in SS::sv->Lang;
// a language other than rus, eng or por gives the empty text everywhere.
// No state of its own: the tables are constants and every operation is static.
class LaungeSystem : public Component {
 public:
  // The text of a key. Keys are matched exactly (byte for byte, so case
  // matters); an unknown key gives the empty text.
  static std::string Word(const std::string& word);
  // The text of a key in a given language (labels that follow a change of language).
  static std::string WordIn(const std::string& word, int language);

  // One of a record's three texts (`NameRus`, `NameEng`, `NamePor` ...) in
  // the current language; the empty text for a language outside the three.
  static const std::string& InLang(const std::string& rus, const std::string& eng, const std::string& por);

  // The display name of SS::sv->CrntLoc. Start, Zedorarar, BarFight and
  // values outside the enumeration have no name: the empty text.
  static std::string NameLoc();
  // The same for any location (a save slot's).
  static std::string NameLocOf(Location location);

  // "{0}" of the message is replaced by the decimal number.
  static std::string RewardExp(int exp);
  static std::string RewardCoins(int coins);

  // The item is shown by NameLang(nameItem), or by nameItem itself while no
  // one has set NameLang.
  static std::string RewardItem(const std::string& nameItem);

  // The class shown is ClassLetter(lvl).
  static std::string NeedCharacterLvl(int lvl);

  // A save that could not be written, with the system's reason.
  static std::string SaveFailed(const std::string& reason);

  // Class letter of a level, the same mapping the hero icon shows:
  // 2 "B", 3 "A", 4 "S", and "C" for 1 and for every other value.
  static std::string ClassLetter(int lvl);

  // An item's display name in the current language from its asset name. The
  // inventory sets it when it is created; empty until then.
  static std::function<std::string(const std::string&)> NameLang;
};
