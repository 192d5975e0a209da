#include "dialogs/PhraseList.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace dialog_fields {

void Wrong(std::string problem) { throw FieldError("", std::move(problem)); }

std::string PlainMessage(const std::exception& e) {
  std::string_view text = e.what();
  if (text.starts_with("[json.exception.")) {
    const auto end = text.find("] ");
    if (end != std::string_view::npos) text.remove_prefix(end + 2);
  }
  return std::string(text);
}

std::string JoinPath(const std::string& step, const std::string& inner) {
  if (inner.empty()) return step;
  if (inner.front() == '[') return step + inner;
  return step + "." + inner;
}

bool ReadText(const std::filesystem::path& file, std::string& text, std::string& problem) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (!std::filesystem::exists(status)) {
    problem = "no such file";
    return false;
  }
  if (std::filesystem::is_directory(status)) {
    problem = "is a directory, not a file";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = std::string("cannot be read: ") + std::strerror(errno);
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) {
    problem = "cannot be read";
    return false;
  }
  text = std::move(all).str();
  return true;
}

std::optional<Json> ParseJson(std::string_view text, std::string& problem) {
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    problem = PlainMessage(e);
    return std::nullopt;
  }
}

}  // namespace dialog_fields

namespace {

// Lists that become empty go back to none, as a new phrase has them.
template <typename T>
bool RemoveAt(std::optional<std::vector<T>>& list, std::size_t index) {
  if (!list || index >= list->size()) return false;
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
  if (list->empty()) list.reset();
  return true;
}

template <typename T>
void Append(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
  list->emplace_back();
}

}  // namespace

void PhraseList::VrblIfList::AddVrblEdit() { Append(VrblEdit); }

bool PhraseList::VrblIfList::RemoveEdit(std::size_t index) { return RemoveAt(VrblEdit, index); }

void PhraseList::AddActiveChar() { Append(ActiveChars); }

void PhraseList::AddActiveCharDefould(const std::vector<Character>& characters) {
  if (!ActiveChars) ActiveChars.emplace();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    ActiveChars->push_back(ActiveChar{static_cast<std::int32_t>(i), false});
  }
}

void PhraseList::AddVrblEdit() { Append(VrblEdit); }

bool PhraseList::RemoveEdit(std::size_t index) { return RemoveAt(VrblEdit, index); }

void PhraseList::AddVrblIf() { Append(VrblIf); }

bool PhraseList::RemoveIf(std::size_t index) { return RemoveAt(VrblIf, index); }

void PhraseList::AddMenu() { Append(Menu); }

bool PhraseList::RemoveMenu(std::size_t index) {
  if (!RemoveAt(Menu, index)) return false;
  if (Menu && Menu->size() == 1) Menu.reset();
  return true;
}
