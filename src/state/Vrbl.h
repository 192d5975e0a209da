#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/JsonFields.h"
#include "state/Value.h"

// The story variables: named texts that dialogs set and test. The live list
// is the very list the save record holds (SaveVrbls), and the dictionary
// indexes the same entries, so a Set is seen everywhere and saved next time.
class Vrbl {
 public:
  struct VrblList {
    Value Name = Value::YesNo;
    std::vector<std::string> Set;  // the values authors may use; not checked at run time
    std::string crnt;              // empty until first set

    JSON_FIELDS(VrblList, Name, Set, crnt)
  };
  using List = std::vector<std::shared_ptr<VrblList>>;
  using Dictionary = std::map<Value, std::shared_ptr<VrblList>>;

  // The live variables (after a load: the save record's SaveVrbls list itself).
  static std::shared_ptr<List> Vrbls;
  // Index over Vrbls; null until first built.
  static std::shared_ptr<Dictionary> VrblsDic;

  static std::string Get(Value name);
  static void Set(Value name, const std::string& meaning);
  // Empties the current dictionary and builds a new one over Vrbls.
  static std::shared_ptr<Dictionary> DictionaryGenerate();
  // Rebuilds the dictionary only when there is none or Vrbls was replaced.
  static void UpdateVrbls();
  // Rebuilds the dictionary unconditionally.
  static void Test();

  // Location, then YesNo, both empty: the variables of a new game.
  static std::shared_ptr<List> DefaultList();

 private:
  static std::shared_ptr<VrblList> Find(Value name);
  static bool Indexes(const std::shared_ptr<List>& list);
  static std::weak_ptr<List> indexed_;  // the list VrblsDic was built over
};
