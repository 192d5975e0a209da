/*
 * Runs one command on one dialog file and reports the outcome as text and an exit code.
 * RunDialogTool lets CLI11 split the arguments, packs them into a Request and hands that to the
 * function listed in Commands(), or to PrintListing for `show`. An editing command checks its
 * arguments, loads the dialog, changes it in memory, saves it and returns the sentence to print.
 * Each failure the tool detects travels as a UsageError to the one handler at the end of
 * RunDialogTool, so the steps in between need no error codes.
 */
#include "dialog/DialogTool.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "common/ToolText.h"

namespace {

using tool_text::Quoted;

// Thrown for anything the user has to fix; becomes the one-line message.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The arguments stay plain strings in this struct; each command parses and counts its own, so that
// its messages can use its own words.
struct Request {
  std::filesystem::path file;
  std::string command;
  std::vector<std::string> args;
};

// Accepts plain decimal digits and nothing else. from_chars takes no sign or leading space for an
// unsigned value, so "-1" and "+1" fail at once; "12x" stops at the x, which leaves ptr short of
// end; a number too large for size_t sets ec.
std::size_t ParseNumber(const std::string& text, const char* what) {
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) {
    throw UsageError(std::string(what) + " must be a number (0, 1, 2, ...), not " + Quoted(text));
  }
  return value;
}

// `usage` finishes the sentence "COMMAND takes ...", so pass a phrase such as "INDEX", not a whole
// message.
void ExpectArgs(const Request& r, std::size_t count, const char* usage) {
  if (r.args.size() != count) throw UsageError(r.command + " takes " + usage);
}

std::string PhraseCount(std::size_t n) { return std::to_string(n) + (n == 1 ? " phrase" : " phrases"); }

// Checks the index and also makes it the dialog's current phrase. RemovePhrase and SwapPhrase of
// the record take no index, so they depend on this call coming first. The reference points into
// dialog.Phrases and must not be used after that list grows, shrinks or is reordered. In a dialog
// without phrases every index is refused.
PhraseList& PhraseAt(DialogData& dialog, std::size_t index) {
  if (index >= dialog.Phrases.size()) {
    throw UsageError("there is no phrase " + std::to_string(index) + " (the dialog has " +
                     PhraseCount(dialog.Phrases.size()) + ")");
  }
  dialog.crntIndex = static_cast<std::int32_t>(index);
  return dialog.Phrases[index];
}

// The record is moved out of the load result, which is dropped here; the caller owns the only copy
// and edits it freely, since the file changes only in SaveOrThrow.
DialogData LoadOrThrow(const std::filesystem::path& file) {
  auto loaded = DialogData::Load(file);
  if (!loaded) throw UsageError(loaded.error);
  return std::move(*loaded.record);
}

// Save hands back an error text on failure and nothing on success, so a value here means the edit
// did not reach the file.
void SaveOrThrow(const DialogData& dialog, const std::filesystem::path& file) {
  if (auto error = dialog.Save(file)) throw UsageError(*error);
}

// --- the commands: each checks its arguments before the file is read, and
// writes nothing unless the whole edit went through.

std::string AddPhrase(const Request& r) {
  // An optional tells a language that was not given from one given as an empty text; only the
  // given ones replace what the new phrase starts with.
  std::optional<std::string> rus, eng, por;
  // Arguments come in pairs of option and text, hence the step of two. Anything at an option's
  // place that is not one of the three languages is refused by name, which is also how stray words
  // end up in a message.
  for (std::size_t i = 0; i < r.args.size(); i += 2) {
    const std::string& option = r.args[i];
    std::optional<std::string>* target = option == "--rus"   ? &rus
                                         : option == "--eng" ? &eng
                                         : option == "--por" ? &por
                                                             : nullptr;
    if (!target) throw UsageError("add-phrase takes --rus, --eng or --por TEXT, not " + Quoted(option));
    // An odd number of arguments leaves the last option without a partner; this must be checked
    // before i + 1 is read.
    if (i + 1 >= r.args.size()) throw UsageError(option + " needs a text");
    *target = r.args[i + 1];
  }
  std::error_code ec;
  // Must be asked before the save, which creates the file; the answer also decides the wording of
  // the result.
  const bool isNew = !std::filesystem::exists(r.file, ec);
  DialogData dialog;
  if (isNew) {
    // A new dialog is named after its file: Intro.json gives "Intro".
    dialog.name = r.file.stem().string();
  } else {
    // An existing file that cannot be loaded ends the command here, so it is not replaced by a
    // dialog with one phrase.
    dialog = LoadOrThrow(r.file);
  }
  dialog.AddPhrase();
  // Taken after AddPhrase, because growing the list may move the phrases and leave an earlier
  // reference dangling. The new phrase is expected at the end.
  PhraseList& phrase = dialog.Phrases.back();
  if (rus) phrase.TextRus = *rus;
  if (eng) phrase.TextEng = *eng;
  if (por) phrase.TextPor = *por;
  SaveOrThrow(dialog, r.file);
  return "added phrase " + std::to_string(dialog.crntIndex) + (isNew ? " to a new dialog" : "");
}

std::string RemovePhrase(const Request& r) {
  ExpectArgs(r, 1, "INDEX");
  const std::size_t index = ParseNumber(r.args[0], "INDEX");
  DialogData dialog = LoadOrThrow(r.file);
  // Called for its check and for selecting the phrase; the returned reference is not needed, and
  // would not survive the removal.
  PhraseAt(dialog, index);
  dialog.RemovePhrase();
  SaveOrThrow(dialog, r.file);
  return "removed phrase " + std::to_string(index) + "; jumps renumbered";
}

std::string SwapPhrase(const Request& r) {
  ExpectArgs(r, 2, "INDEX and a direction, => or <=");
  const std::size_t index = ParseNumber(r.args[0], "INDEX");
  const std::string& direction = r.args[1];
  // The direction is checked before the load, so SwapPhrase of the record gets one of the two
  // arrows and nothing else.
  if (direction != "=>" && direction != "<=") {
    throw UsageError("the direction must be => or <=, not " + Quoted(direction));
  }
  DialogData dialog = LoadOrThrow(r.file);
  PhraseAt(dialog, index);
  // The ends of the list are refused with a message of their own. PhraseAt has already made sure
  // that index is below the size, so index + 1 can equal it but not pass it. A dialog with one
  // phrase is refused in both directions.
  if (direction == "<=" && index == 0) throw UsageError("phrase 0 is the first; it cannot move back");
  if (direction == "=>" && index + 1 == dialog.Phrases.size()) {
    throw UsageError("phrase " + std::to_string(index) + " is the last; it cannot move on");
  }
  dialog.SwapPhrase(direction);
  SaveOrThrow(dialog, r.file);
  // The new position is read back from crntIndex, so this message relies on SwapPhrase taking the
  // current index along with the phrase.
  return "moved phrase " + std::to_string(index) + " to " + std::to_string(dialog.crntIndex) + "; jumps renumbered";
}

// What a command added to a phrase, and a remark for the author if any.
struct Added {
  std::string what;
  std::string remark;
};

// The commands that take one phrase INDEX and add something to it: load,
// change, save, and say what was added.
template <typename Change>
std::string AddToPhrase(const Request& r, Change change) {
  // `change` runs after the index is known to be good and before the save, and must leave
  // dialog.Phrases itself alone, since it works through a reference into that list. The pieces of
  // its answer are joined around the phrase number: "added choice 0", " to phrase 3", then the
  // remark.
  ExpectArgs(r, 1, "INDEX");
  const std::size_t index = ParseNumber(r.args[0], "INDEX");
  DialogData dialog = LoadOrThrow(r.file);
  PhraseList& phrase = PhraseAt(dialog, index);
  const Added added = change(phrase);
  SaveOrThrow(dialog, r.file);
  return added.what + " to phrase " + std::to_string(index) + added.remark;
}

std::string AddMenu(const Request& r) {
  return AddToPhrase(r, [](PhraseList& phrase) {
    phrase.AddMenu();
    // Counted after the addition, so the new choice has the number count - 1. The first one gets
    // the remark, because a single choice does not yet make a menu that is shown.
    const std::size_t count = phrase.Menu->size();
    return Added{"added choice " + std::to_string(count - 1),
                 count == 1 ? " (a menu is shown only from two choices on)" : ""};
  });
}

std::string RemoveMenu(const Request& r) {
  ExpectArgs(r, 2, "INDEX and CHOICE");
  // Both numbers are parsed before the file is loaded, so a mistyped CHOICE is reported even when
  // the file is unreadable too.
  const std::size_t index = ParseNumber(r.args[0], "INDEX");
  const std::size_t choice = ParseNumber(r.args[1], "CHOICE");
  DialogData dialog = LoadOrThrow(r.file);
  PhraseList& phrase = PhraseAt(dialog, index);
  // Checked apart from the range below, and first: the size of a menu can only be read when there
  // is one.
  if (!phrase.Menu || phrase.Menu->empty()) throw UsageError("phrase " + std::to_string(index) + " has no menu");
  if (choice >= phrase.Menu->size()) {
    throw UsageError("phrase " + std::to_string(index) + " has no choice " + std::to_string(choice) + " (its menu has " +
                     std::to_string(phrase.Menu->size()) + ")");
  }
  phrase.RemoveMenu(choice);
  SaveOrThrow(dialog, r.file);
  // RemoveMenu of the record may drop the whole menu, so the optional is tested again for the
  // message and must not be dereferenced here.
  return "removed choice " + std::to_string(choice) + " of phrase " + std::to_string(index) +
         (phrase.Menu ? "" : "; the menu is gone");
}

std::string AddIf(const Request& r) {
  return AddToPhrase(r, [](PhraseList& phrase) {
    // AddVrblIf fills the optional list when it was absent, so it can be read right after; the new
    // jump is the last one.
    phrase.AddVrblIf();
    return Added{"added conditional jump " + std::to_string(phrase.VrblIf->size() - 1), ""};
  });
}

std::string AddEdit(const Request& r) {
  return AddToPhrase(r, [](PhraseList& phrase) {
    phrase.AddVrblEdit();
    return Added{"added assignment " + std::to_string(phrase.VrblEdit->size() - 1), ""};
  });
}

using Command = std::function<std::string(const Request&)>;

// The commands that edit. Each becomes a subcommand of the command line;
// `show` is the one that only reads.
struct CommandEntry {
  const char* name;
  Command run;
};

// Built once and kept until the program ends. CommandLine stores pointers to these entries, so the
// list must not change afterwards. A command added here becomes a subcommand without further work,
// but its help text is written separately in DialogToolHelp.
const std::vector<CommandEntry>& Commands() {
  static const std::vector<CommandEntry> commands = {
      {"add-phrase", AddPhrase}, {"remove-phrase", RemovePhrase}, {"swap-phrase", SwapPhrase},
      {"add-menu", AddMenu},     {"remove-menu", RemoveMenu},     {"add-if", AddIf},
      {"add-edit", AddEdit},
  };
  return commands;
}

std::string SlotCharacter(const DialogData& dialog, const PhraseList::ActiveChar& slot) {
  // The sign is tested before the cast, since -1 as size_t would be a huge number. A bad index
  // gives a placeholder instead of an error, so `show` can still list a dialog that needs mending.
  if (slot.IndexChar >= 0 && static_cast<std::size_t>(slot.IndexChar) < dialog.Characters.size()) {
    return tool_text::CharacterLabel(dialog.Characters[slot.IndexChar]);
  }
  return "(no such character)";
}

void PrintConditions(const std::optional<std::vector<PhraseList::VrblEditList>>& conditions, std::ostream& out) {
  // No conditions at all means that the jump holds every time. Several are joined with "and", as
  // in: YesNo == "yes(2)" and YesNo == "no(3)".
  if (!conditions || conditions->empty()) {
    out << "always";
    return;
  }
  for (std::size_t i = 0; i < conditions->size(); ++i) {
    const auto& c = (*conditions)[i];
    out << (i ? " and " : "") << tool_text::ValueLabel(c.Get) << " == " << Quoted(c.Set);
  }
}

}  // namespace

void PrintListing(const DialogData& dialog, std::ostream& out) {
  out << dialog.name << ": " << dialog.Characters.size()
      << (dialog.Characters.size() == 1 ? " character, " : " characters, ") << PhraseCount(dialog.Phrases.size())
      << "\n";
  if (!dialog.Characters.empty()) {
    out << "characters:";
    for (std::size_t i = 0; i < dialog.Characters.size(); ++i) {
      out << (i ? ", " : " ") << i << " " << tool_text::CharacterLabel(dialog.Characters[i]);
    }
    out << "\n";
  }
  for (std::size_t i = 0; i < dialog.Phrases.size(); ++i) {
    const PhraseList& p = dialog.Phrases[i];
    std::string speaker;
    std::string slots;
    // One pass builds both the slot list and the heading's speaker. When several slots are marked
    // as speaking, each is marked in the list but the last one gives the name in the heading.
    if (p.ActiveChars) {
      for (const auto& slot : *p.ActiveChars) {
        if (!slots.empty()) slots += ", ";
        slots += std::to_string(slot.IndexChar) + " " + SlotCharacter(dialog, slot) + (slot.SpeekChar ? " (speaks)" : "");
        if (slot.SpeekChar) speaker = SlotCharacter(dialog, slot);
      }
    }
    out << "\n#" << i << " " << (speaker.empty() ? "(nobody speaks)" : speaker) << "\n";
    out << "   rus: " << Quoted(p.TextRus) << "\n";
    out << "   eng: " << Quoted(p.TextEng) << "\n";
    out << "   por: " << Quoted(p.TextPor) << "\n";
    out << "   slots: " << (slots.empty() ? "none" : slots) << "\n";
    if (p.Fon) out << "   fon: " << *p.Fon << "\n";
    // The remark follows what overrides the printed jump: closing comes first, then a menu that is
    // shown. A skipped phrase does not show its menu, so its own jump is left without a remark.
    out << "   next: " << p.JumpNextIndex
        << (p.CloseDialog ? " (the dialog closes here)" : p.HasMenu() && !p.SkipPhrase ? " (the menu decides)" : "")
        << "\n";
    std::string flags;
    for (const auto& [set, label] : {std::pair{p.CloseDialog, "CloseDialog"}, std::pair{p.CompliteDialog, "CompliteDialog"},
                                     std::pair{p.SkipPhrase, "SkipPhrase"}}) {
      if (set) flags += flags.empty() ? label : std::string(", ") + label;
    }
    if (!flags.empty()) out << "   flags: " << flags << "\n";
    if (p.Menu) {
      if (!p.HasMenu()) out << "   (a menu of one choice is not shown)\n";
      for (std::size_t c = 0; c < p.Menu->size(); ++c) {
        const auto& choice = (*p.Menu)[c];
        out << "   choice " << c << ": ";
        // A gem choice is drawn as a button, so its label is printed in place of the three texts.
        if (choice.IsGem()) {
          out << "GEM (gem button)";
        } else {
          out << Quoted(choice.ChoiceRus) << " | " << Quoted(choice.ChoiceEng) << " | " << Quoted(choice.ChoicePor);
        }
        out << " -> " << choice.JumpNextIndex << "\n";
      }
    }
    if (p.VrblIf) {
      for (std::size_t c = 0; c < p.VrblIf->size(); ++c) {
        out << "   if " << c << ": ";
        PrintConditions((*p.VrblIf)[c].VrblEdit, out);
        out << " -> " << (*p.VrblIf)[c].JumpNextIndex << "\n";
      }
    }
    if (p.VrblEdit) {
      for (std::size_t c = 0; c < p.VrblEdit->size(); ++c) {
        const auto& edit = (*p.VrblEdit)[c];
        out << "   edit " << c << ": " << tool_text::ValueLabel(edit.Get) << " := " << Quoted(edit.Set) << "\n";
      }
    }
  }
}

// Printed for --help. The commands and their arguments are listed by hand, so a change in
// Commands() or in a command's arguments has to be repeated here.
std::string DialogToolHelp() {
  return R"(usage: velgrad-dialog FILE COMMAND [ARGS]

Edits one dialog file (assets/data/dialogs/NAME.json). Every edit renumbers
the jumps the way the editor does: a jump follows its phrase, found by its
Russian text, and a jump to a removed phrase goes to phrase 0. Phrases that
share a Russian text count as one, so give each phrase its own TextRus.
The file is written back in the game's format, through a temporary file, and
only when the command succeeded.

commands:
  add-phrase [--rus TEXT] [--eng TEXT] [--por TEXT]
                            append a phrase; when FILE does not exist yet,
                            a new dialog is created with that one phrase
  remove-phrase INDEX       remove the phrase
  swap-phrase INDEX =>|<=   exchange the phrase with the next (=>) or the
                            previous (<=) one; quote the arrow ('=>'), or
                            the shell takes > and < for redirections
  add-menu INDEX            append an empty choice to the phrase's menu
  remove-menu INDEX CHOICE  remove a choice; when one is left, the menu goes
  add-if INDEX              append an empty conditional jump
  add-edit INDEX            append an empty story-variable assignment
  show                      list the phrases; writes nothing

Phrases and choices are numbered from 0. Errors print one line and exit
with 2, leaving the file as it was.
)";
}

namespace {

// The command line as CLI11 reads it: FILE, then one subcommand per
// command. A command's arguments are kept as given and checked by the
// command, which says what is wrong in the words of this tool's help;
// anything CLI11 does not recognise (an unknown option, "-1") reaches it
// the same way.
struct CommandLine {
  // CLI11 keeps references to `file` and the three texts and fills them during parse, so they have
  // to live as long as `app` and stay at the same address. The subcommand pointers belong to
  // `app`.
  CLI::App app{"Edits one dialog file", "velgrad-dialog"};
  std::string file;
  std::vector<std::pair<CLI::App*, const CommandEntry*>> commands;
  CLI::App* show = nullptr;
  std::optional<std::string> rus, eng, por;

  CommandLine() {
    // Unknown words are collected instead of failing the parse, so RunDialogTool can name an
    // unknown command itself.
    app.allow_extras();
    app.add_option("FILE", file);
    // Kept apart from the editing commands because its output is a listing, not one sentence about
    // a change.
    show = Subcommand("show");
    for (const CommandEntry& command : Commands()) {
      CLI::App* sub = Subcommand(command.name);
      // The name must match the entry in Commands(); under another name the text options would not
      // be registered.
      if (std::string(command.name) == "add-phrase") {
        sub->add_option("--rus", rus);
        sub->add_option("--eng", eng);
        sub->add_option("--por", por);
      }
      commands.emplace_back(sub, &command);
    }
  }

  CLI::App* Subcommand(const char* name) {
    CLI::App* sub = app.add_subcommand(name);
    // No positionals of its own: what follows stays in the order written.
    sub->allow_extras();
    return sub;
  }

  // What follows the command's name, in the order it was written, with the
  // text options in front as `--rus TEXT` pairs.
  Request RequestFor(CLI::App* sub) const {
    // Rebuilds the argument list after the parse. The languages come in a fixed order whatever was
    // typed: `--eng Hi --rus X` becomes --rus X --eng Hi. AddPhrase reads them back as pairs.
    Request request{file, sub->get_name(), {}};
    for (const auto& [option, value] : {std::pair{"--rus", &rus}, std::pair{"--eng", &eng}, std::pair{"--por", &por}}) {
      if (*value) {
        request.args.push_back(option);
        request.args.push_back(**value);
      }
    }
    // What CLI11 did not recognise goes last, so the number of arguments still tells the command
    // about any surplus.
    for (const std::string& extra : sub->remaining()) request.args.push_back(extra);
    return request;
  }
};

// CLI11 stops at an option without its text before any command runs.
std::string OptionWithoutText(const CLI::ArgumentMismatch& e) {
  // The message begins with the option's name and a colon; the part before the colon is kept.
  // Without a colon find gives npos and the whole message stays.
  const std::string what = e.what();
  return what.substr(0, what.find(':')) + " needs a text";
}

}  // namespace

int RunDialogTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    CommandLine line;
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // the order CLI11 takes them in
    try {
      // CallForHelp and ArgumentMismatch are both kinds of ParseError, so they must be caught
      // before it. A UsageError thrown from these handlers leaves the inner try and is caught by
      // the outer one.
      line.app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
      out << DialogToolHelp();
      return kDialogToolOk;
    } catch (const CLI::ArgumentMismatch& e) {
      throw UsageError(OptionWithoutText(e));
    } catch (const CLI::ParseError& e) {
      throw UsageError(std::string(e.what()) + " (see --help)");
    }
    const std::vector<CLI::App*> chosen = line.app.get_subcommands();
    if (line.file.empty() || chosen.empty()) {
      // With a file but no known command, the first leftover word is taken for a mistyped command;
      // in the other cases the short usage line says more.
      if (!line.file.empty() && !line.app.remaining().empty()) {
        throw UsageError("unknown command " + Quoted(line.app.remaining().front()) + " (see --help)");
      }
      throw UsageError("usage: velgrad-dialog FILE COMMAND [ARGS] (see --help)");
    }
    if (chosen.front() == line.show) {
      const Request request = line.RequestFor(line.show);
      ExpectArgs(request, 0, "no arguments");
      // The load finishes before PrintListing starts, so a file that cannot be read leaves `out`
      // empty.
      PrintListing(LoadOrThrow(request.file), out);
      return kDialogToolOk;
    }
    for (const auto& [sub, command] : line.commands) {
      if (sub != chosen.front()) continue;
      const Request request = line.RequestFor(sub);
      const std::string done = command->run(request);  // nothing is printed for a failed edit
      out << request.file.string() << ": " << done << "\n";
      return kDialogToolOk;
    }
    // Each subcommand is either `show` or in the list above, so this only catches a mismatch
    // between the two and gives every path a result.
    throw UsageError("usage: velgrad-dialog FILE COMMAND [ARGS] (see --help)");
  } catch (const UsageError& e) {
    err << "velgrad-dialog: " << e.what() << "\n";
    return kDialogToolError;
  }
}
