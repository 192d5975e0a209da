// The dialog and roster readers, every lint check on what they read, and
// the editing operations of velgrad-dialog: the input is a dialog file (or
// a roster), optionally followed by a NUL and bytes that choose edits.
//
// Properties beyond the sanitizers: an edited dialog that can be written
// reads back to the same bytes (the tool's files stay diffable), and a
// file the tool wrote can be read by the tool.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "dialog/DialogTool.h"
#include "dialogs/CharactersList.h"
#include "dialogs/DialogData.h"
#include "engine/Debug.h"
#include "lint/Lint.h"

namespace {

fuzz::Scratch scratch("dialog_data");
const char* const kFile = "data/dialogs/fuzz.json";

const RosterFile& ShippedRoster() {
  static const RosterFile roster = [] {
    RosterFile r;
    std::string text, problem;
    if (!dialog_fields::ReadText(fuzz::Assets() / r.file, text, problem)) fuzz::Broken("no shipped roster");
    r.raw = Json::parse(text);
    r.roster = dialog_fields::FromJson<CharactersRoster>(r.raw, r.file).record;
    return r;
  }();
  return roster;
}

bool PlainName(const std::string& name) {
  const bool climbs = name == ".." || name.starts_with("../") || name.ends_with("/..") ||
                      name.find("/../") != std::string::npos;
  return !climbs && !name.starts_with('/') && name.find('\0') == std::string::npos;
}

// A picture name that leaves the assets folder is a data error, whether or
// not a file happens to sit where it points.
void CheckNamesReported(const std::optional<DialogData>& dialog, const Report& report) {
  if (!dialog) return;
  bool reported = false;
  for (const Problem& p : report.Problems()) reported = reported || p.what.find("Fon") != std::string::npos;
  for (const PhraseList& phrase : dialog->Phrases) {
    if (phrase.Fon && !PlainName(*phrase.Fon) && !reported) {
      fuzz::Broken("the lint passes a Fon outside the assets folder: " + *phrase.Fon);
    }
  }
}

void Lint(std::string_view text, const std::optional<DialogData>& dialog) {
  AssetTree tree;
  tree.root = fuzz::Assets();
  tree.roster = ShippedRoster();
  std::string problem;
  const std::optional<Json> raw = dialog_fields::ParseJson(text, problem);
  if (!raw) return;
  if (auto roster = dialog_fields::FromJson<CharactersRoster>(*raw, tree.roster.file)) {
    tree.roster.roster = std::move(*roster.record);
    tree.roster.raw = *raw;
  }
  if (dialog) {
    // Twice, under names that differ in letter case, for the name check.
    tree.dialogs.push_back({kFile, *dialog, *raw});
    tree.dialogs.push_back({"data/dialogs/FUZZ.json", *dialog, *raw});
    tree.dialogs.back().dialog.name = "FUZZ";
    tree.dialogFiles = 2;
  }
  Report report;
  for (const LintCheck& check : LintChecks()) check.run(tree, report);
  report.SortByFile();
  for (const Problem& p : report.Problems()) {
    if (p.Line().empty()) fuzz::Broken("an empty report line");
  }
  CheckNamesReported(dialog, report);
}

PhraseList* Current(DialogData& d) {
  if (d.crntIndex < 0 || static_cast<std::size_t>(d.crntIndex) >= d.Phrases.size()) return nullptr;
  return &d.Phrases[static_cast<std::size_t>(d.crntIndex)];
}

// One edit as the editor's buttons make it, chosen by a byte; the byte's
// high bits pick the phrase or the item.
void Edit(DialogData& d, unsigned byte) {
  const unsigned pick = byte >> 4;
  switch (byte & 15u) {
    case 0: d.AddPhrase(); break;
    case 1: d.RemovePhrase(); break;
    case 2: d.SwapPhrase("=>"); break;
    case 3: d.SwapPhrase("<="); break;
    case 4: d.crntIndex = static_cast<std::int32_t>(pick) - 1; break;  // -1 and past the end too
    case 5: if (auto* p = Current(d)) p->AddMenu(); break;
    case 6: if (auto* p = Current(d)) p->RemoveMenu(pick); break;
    case 7: if (auto* p = Current(d)) p->AddVrblIf(); break;
    case 8: if (auto* p = Current(d)) p->RemoveIf(pick); break;
    case 9: if (auto* p = Current(d)) p->AddVrblEdit(); break;
    case 10: if (auto* p = Current(d)) p->RemoveEdit(pick); break;
    case 11: if (auto* p = Current(d)) p->AddActiveChar(); break;
    case 12: if (auto* p = Current(d)) p->AddActiveCharDefould(d.Characters); break;
    case 13:
      if (auto* p = Current(d); p && p->VrblIf && pick < p->VrblIf->size()) (*p->VrblIf)[pick].AddVrblEdit();
      break;
    case 14:
      if (auto* p = Current(d); p && p->VrblIf && !p->VrblIf->empty()) (*p->VrblIf)[0].RemoveEdit(pick);
      break;
    default: d.SwapPhrase(pick & 1u ? "=>" : "sideways"); break;  // other texts only renumber
  }
}

void EditAndReload(DialogData dialog, fuzz::Actions& actions) {
  for (int i = 0; i < 64 && !actions.empty(); ++i) Edit(dialog, actions.Next(0));
  std::ostringstream listing;
  PrintListing(dialog, listing);
  std::string text;
  try {
    text = dialog.ToText();
  } catch (const Json::exception&) {
    return;  // a text that is not UTF-8: the tool refuses to write it
  }
  auto again = DialogData::FromText(text, kFile);
  if (!again) fuzz::Broken("an edited dialog does not read back: " + again.error + "\n" + text);
  if (again.record->ToText() != text) fuzz::Broken("an edited dialog reads back different:\n" + text);
}

// The command line itself on a file: its argument checks and its writes.
void RunTool(std::string_view text, fuzz::Actions& actions) {
  const std::filesystem::path file = scratch.Fresh() / "fuzz.json";
  std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
  const std::string index = std::to_string(actions.Next(0) % 8);
  const std::string choice = std::to_string(actions.Next(0) % 4);
  static const std::vector<std::vector<std::string>> commands = {
      {"show"}, {"add-phrase", "--rus", "Новая", "--eng", "New"}, {"remove-phrase", "I"}, {"swap-phrase", "I", "=>"},
      {"swap-phrase", "I", "<="}, {"add-menu", "I"}, {"remove-menu", "I", "C"}, {"add-if", "I"}, {"add-edit", "I"}};
  std::vector<std::string> args{file.string()};
  for (std::string arg : commands[actions.Next(0) % commands.size()]) {
    args.push_back(arg == "I" ? index : arg == "C" ? choice : arg);
  }
  std::ostringstream out, err;
  const int code = RunDialogTool(args, out, err);
  if (code == kDialogToolOk && args[1] != "show") {
    auto written = DialogData::Load(file);
    if (!written) fuzz::Broken("velgrad-dialog wrote a file it cannot read: " + written.error);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Debug::SetEcho(false);
  ShippedRoster();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [text, tail] = fuzz::SplitAtNul(data, size);
  Debug::ClearLines();
  auto loaded = DialogData::FromText(text, kFile);
  Lint(text, loaded.record);
  fuzz::Actions actions(tail);
  if (loaded) EditAndReload(*loaded.record, actions);
  RunTool(text, actions);
  return 0;
}
