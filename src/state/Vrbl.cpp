#include "state/Vrbl.h"

#include "engine/Debug.h"
#include "engine/StaticReset.h"

std::shared_ptr<Vrbl::List> Vrbl::Vrbls = Vrbl::DefaultList();
std::shared_ptr<Vrbl::Dictionary> Vrbl::VrblsDic;
std::weak_ptr<Vrbl::List> Vrbl::indexed_;

namespace {
// Back to what a new process holds (see StaticReset); the index follows
// the new list on its next use.
const bool kResetRegistered = StaticReset::Register([] {
  Vrbl::Vrbls = Vrbl::DefaultList();
  Vrbl::VrblsDic.reset();
});
}  // namespace

namespace {
std::string NameOf(Value name) { return "story variable " + std::to_string(static_cast<int>(name)); }
}  // namespace

std::shared_ptr<Vrbl::List> Vrbl::DefaultList() {

  auto list = std::make_shared<List>();
  list->push_back(std::make_shared<VrblList>(
      VrblList{Value::Location, {"start", "portal", "cityLaboratory", "laboratory"}, ""}));
  list->push_back(std::make_shared<VrblList>(VrblList{Value::YesNo, {"null(1)", "yes(2)", "no(3)", "(4)", "(5)"}, ""}));
  return list;
}

std::shared_ptr<Vrbl::VrblList> Vrbl::Find(Value name) {
  if (!Vrbls) Vrbls = std::make_shared<List>();
  for (const auto& entry : *Vrbls) {
    if (entry && entry->Name == name) return entry;  // the first one, as the dictionary keeps it
  }
  return nullptr;
}

std::string Vrbl::Get(Value name) {
  if (auto entry = Find(name)) return entry->crnt;
  return "";  // an older save without this variable: it has no value yet
}

void Vrbl::Set(Value name, const std::string& meaning) {
  if (auto entry = Find(name)) {
    entry->crnt = meaning;
    return;
  }
  // A save written before this variable existed: add it, so it is kept.
  Debug::LogWarning(NameOf(name) + " was missing from the save; added with \"" + meaning + "\"");
  auto entry = std::make_shared<VrblList>(VrblList{name, {}, meaning});
  Vrbls->push_back(entry);
  if (VrblsDic && Indexes(Vrbls)) VrblsDic->emplace(name, entry);
}

std::shared_ptr<Vrbl::Dictionary> Vrbl::DictionaryGenerate() {
  if (VrblsDic) VrblsDic->clear();
  if (!Vrbls) Vrbls = std::make_shared<List>();
  auto dic = std::make_shared<Dictionary>();
  for (const auto& entry : *Vrbls) {
    if (!entry) continue;
    if (!dic->emplace(entry->Name, entry).second) {
      Debug::LogWarning(NameOf(entry->Name) + " appears twice in the save; the first one is used");
    }
  }
  indexed_ = Vrbls;
  return dic;
}

void Vrbl::UpdateVrbls() {
  if (!VrblsDic || !Indexes(Vrbls)) VrblsDic = DictionaryGenerate();
}

bool Vrbl::Indexes(const std::shared_ptr<List>& list) {
  // A weak handle, so a freed list whose address is reused is not mistaken for it.
  return !indexed_.expired() && indexed_.lock() == list;
}

void Vrbl::Test() { VrblsDic = DictionaryGenerate(); }
