/*
 * Checks the location layouts in three passes: which files exist, what each one holds, and whether
 * its objects cover what the location's script uses. Nodes flattens the nested objects into one
 * list with a readable path for each, and the object, entry and script checks loop over such a
 * list. RowOf links a layout to its story row through the file stem; without a row the comparisons
 * with the script are skipped, while the rest still runs.
 */
#include "lint/LayoutChecks.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "common/ToolText.h"
#include "lint/StoryTable.h"

using namespace json_look;

namespace {

const std::vector<std::string_view> kLayoutKeys = {"Background", "Objects", "LocBttn"};
const std::vector<std::string_view> kObjectKeys = {"Name",    "Sprite",  "Rect",    "Active",  "Handler",
                                                   "Argument", "TextRus", "TextEng", "TextPor", "Children"};
const std::vector<std::string_view> kEntryKeys = {"Obj", "NameRus", "NameEng", "NamePor"};

// Every object of a layout, parents before children, with the path that
// names it in messages ("Objects[0].Children[1] (\"_hint\")").
struct Node {
  // Borrowed from the layout's JSON, so the layout must outlive the node and stay unchanged while
  // it is in use.
  const Json* json;
  std::string where;
};

// Depth first: an object is added, then its whole subtree, then its next sibling. The parent's
// label becomes the prefix of its children's paths.
void Collect(const Json& list, const std::string& path, std::vector<Node>& out) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& o = list[i];
    std::string where = path + "[" + std::to_string(i) + "]";
    if (o.is_object() && o.contains("Name") && o["Name"].is_string()) {
      where += " (" + tool_text::Quoted(o["Name"].get<std::string>()) + ")";
    }
    // Elements that are not objects are added too, so that Object can report them; dropping them
    // here would hide the mistake.
    out.push_back({&o, where});
    if (o.is_object() && o.contains("Children") && o["Children"].is_array()) {
      Collect(o["Children"], where + ".Children", out);
    }
  }
}

std::vector<Node> Nodes(const Json& layout) {
  std::vector<Node> out;
  // A missing or mistyped Objects gives an empty list and no report from here; CheckLayoutObjects
  // has List look at it separately.
  if (layout.contains("Objects") && layout["Objects"].is_array()) Collect(layout["Objects"], "Objects", out);
  return out;
}

// Absent, mistyped and empty all come back as "", and nothing is reported, so callers can treat
// the three as one case. It also accepts values that are not objects.
std::string TextOf(const Json& o, const char* key) {
  return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : std::string();
}

// Null when the file stem is not a location; callers must test for it.
const story::LocationRow* RowOf(const LayoutFile& layout) {
  auto loc = story::LocationByName(layout.stem);
  return loc ? &story::Locations()[*loc] : nullptr;
}

// `row` may be null, and then the Handler is checked only for being text. After a non-object has
// been reported nothing more is done with it, as the later steps look up keys.
void Object(const AssetTree& tree, const LayoutFile& layout, const story::LocationRow* row, const Node& node,
            Report& report) {
  const std::string& file = layout.file;
  const Json& o = *node.json;
  if (!o.is_object()) {
    report.Add(file, node.where + ": must be an object");
    return;
  }
  UnknownKeys(file, node.where, o, kObjectKeys, report);
  if (auto name = Text(file, node.where, o, "Name", report); name && name->empty()) {
    report.Add(file, node.where + ": Name is empty (the script and the tests find objects by name)");
  }
  CheckRect(file, node.where, o, report);
  if (o.contains("Sprite")) {
    // An empty Sprite is accepted for an object, unlike the layout's Background, which is always
    // looked up.
    if (auto sprite = Text(file, node.where, o, "Sprite", report); sprite && !sprite->empty() &&
                                                                     !tree.HasPicture(*sprite)) {
      report.Add(file, node.where + ": Sprite " + tool_text::Quoted(*sprite) + " names no picture (no pictures/" +
                           *sprite + ".svg or .png)");
    }
  }
  // Active, Argument and Children are optional: their types are checked only when the key is
  // there.
  if (o.contains("Active")) Flag(file, node.where, o, "Active", report);
  if (o.contains("Argument")) Text(file, node.where, o, "Argument", report);
  if (o.contains("Children")) List(file, node.where, o, "Children", report);
  ThreeLanguages(file, node.where, o, "Text", report, true);
  if (o.contains("Handler")) {
    auto handler = Text(file, node.where, o, "Handler", report);
    // An empty Handler is allowed and means the object calls nothing. Any other must equal one of
    // the row's handlers exactly.
    if (handler && !handler->empty() && row &&
        std::find(row->handlers.begin(), row->handlers.end(), *handler) == row->handlers.end()) {
      std::string known;
      // Builds the list for the message, such as "OnDoor, OnWindow"; it stays empty when the
      // script has no handlers.
      for (std::string_view h : row->handlers) known += (known.empty() ? "" : ", ") + std::string(h);
      report.Add(file, node.where + ": Handler " + tool_text::Quoted(*handler) + " is not a handler of the " +
                           std::string(row->name) + " script (" + (known.empty() ? "it has none" : known) + ")");
    }
  }
}

void Entries(const LayoutFile& layout, const std::vector<Node>& nodes, Report& report) {
  const std::string& file = layout.file;
  if (!layout.json.contains("LocBttn")) return;
  const Json* entries = List(file, "", layout.json, "LocBttn", report);
  if (!entries) return;
  std::map<std::string, const Json*> byName;
  // Covers nested objects as well as top-level ones, so an entry may name a child. If a name
  // repeats, the first object in the list is the one whose Handler is tested.
  for (const Node& n : nodes) byName.emplace(TextOf(*n.json, "Name"), n.json);
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const Json& e = (*entries)[i];
    const std::string where = "LocBttn[" + std::to_string(i) + "]";
    if (!e.is_object()) {
      report.Add(file, where + ": must be an object");
      continue;
    }
    UnknownKeys(file, where, e, kEntryKeys, report);
    ThreeLanguages(file, where, e, "Name", report);
    auto obj = Text(file, where, e, "Obj", report);
    if (!obj) continue;
    auto it = byName.find(*obj);
    if (it == byName.end()) {
      report.Add(file, where + ": Obj " + tool_text::Quoted(*obj) + " is not an object of this layout");
    } else if (TextOf(*it->second, "Handler").empty()) {
      report.Add(file, where + ": Obj " + tool_text::Quoted(*obj) +
                           " has no Handler, so choosing the entry would do nothing");
    }
  }
}

}  // namespace

// Compares both ways: a file whose stem is no location, and a location without a file. A tree
// without the layouts folder gets no reports here, instead of one for each location.
void CheckLayoutFiles(const AssetTree& tree, Report& report) {
  if (!tree.novel.layoutsFolder) return;
  std::set<std::string> present;
  for (const LayoutFile& layout : tree.novel.layouts) {
    present.insert(layout.stem);
    if (!story::LocationByName(layout.stem)) {
      report.Add(layout.file, tool_text::Quoted(layout.stem) +
                                  " is not a location (the file stem is the Location's name, such as Portal)");
    }
  }
  for (const story::LocationRow& row : story::Locations()) {
    // A layout that failed to read is reported under its own name already.
    std::error_code ec;
    const std::string file = std::string(kLayoutsFolder) + "/" + std::string(row.name) + ".json";
    // `present` holds only layouts that were read, so the disk is asked as well before a file is
    // called missing. This form of exists stores an error in `ec` instead of throwing, and then
    // returns false, which counts as missing.
    if (!present.count(std::string(row.name)) && !std::filesystem::exists(tree.root / file, ec)) {
      report.Add(file, "missing: the location " + std::string(row.name) + " has no layout");
    }
  }
}

void CheckLayoutObjects(const AssetTree& tree, Report& report) {
  for (const LayoutFile& layout : tree.novel.layouts) {
    const std::string& file = layout.file;
    UnknownKeys(file, "", layout.json, kLayoutKeys, report);
    if (auto bg = Text(file, "", layout.json, "Background", report); bg && !tree.HasPicture(*bg)) {
      report.Add(file, "Background " + tool_text::Quoted(*bg) + " names no picture (no pictures/" + *bg +
                           ".svg or .png)");
    }
    // Called only for its report; the objects themselves come from Nodes on the next line.
    List(file, "", layout.json, "Objects", report);
    const std::vector<Node> nodes = Nodes(layout.json);
    const story::LocationRow* row = RowOf(layout);
    // Name to the path of its first use. It spans the whole layout, so a child may not share a
    // name even with an object under another parent.
    std::map<std::string, std::string> first;
    for (const Node& node : nodes) {
      Object(tree, layout, row, node, report);
      const std::string name = TextOf(*node.json, "Name");
      // Two nameless objects are not repeats of each other; Object has already looked at their
      // Name.
      if (name.empty()) continue;
      auto [it, added] = first.emplace(name, node.where);
      if (!added) report.Add(file, node.where + ": Name is used again (first at " + it->second + ")");
    }
    // Runs once for the layout, after its objects, and reuses the same flattened list.
    Entries(layout, nodes, report);
  }
}

// The opposite direction to the Handler test in Object: there a layout may use only handlers the
// script has, here each handler and each named field of the script must turn up in the layout.
void CheckLayoutScript(const AssetTree& tree, Report& report) {
  for (const LayoutFile& layout : tree.novel.layouts) {
    const story::LocationRow* row = RowOf(layout);
    if (!row) continue;
    const std::vector<Node> nodes = Nodes(layout.json);
    std::set<std::string> names, handlers;
    // Objects at any depth count, whatever their Active says, so a hidden child is enough to
    // satisfy a field or a handler.
    for (const Node& n : nodes) {
      names.insert(TextOf(*n.json, "Name"));
      handlers.insert(TextOf(*n.json, "Handler"));
    }
    for (std::string_view field : row->fields) {
      if (!names.count(std::string(field))) {
        report.Add(layout.file, "no object " + tool_text::Quoted(field) + ": the " + std::string(row->name) +
                                    " script shows, hides or taps it by that name");
      }
    }
    for (std::string_view handler : row->handlers) {
      if (!handlers.count(std::string(handler))) {
        report.Add(layout.file, "no object calls " + std::string(handler) + ": that part of the " +
                                    std::string(row->name) + " script can never be reached");
      }
    }
  }
}
