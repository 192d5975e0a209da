/*
 * Runs a fixed table of checks over one loaded asset tree and returns the problems with two
 * counts. The tree is loaded once, and loading writes to the same report that the checks then
 * fill, so read errors and findings end up in one list. The checks get the tree as const and share
 * nothing through it but what was loaded.
 */
#include "lint/Lint.h"

#include "lint/ArcadeChecks.h"
#include "lint/DialogChecks.h"
#include "lint/DuelChecks.h"
#include "lint/EnemyChecks.h"
#include "lint/ItemChecks.h"
#include "lint/LayoutChecks.h"
#include "lint/MapChecks.h"
#include "lint/MissionChecks.h"
#include "lint/RosterChecks.h"
#include "lint/ShopChecks.h"

const std::vector<LintCheck>& LintChecks() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The order here is the order in which problems of one file appear, because sorting keeps
  // it.
  static const std::vector<LintCheck> checks = {
      {"roster fields", CheckRosterFields},
      {"roster entries", CheckRosterEntries},
      {"roster sprites", CheckRosterSprites},
      {"dialogs",
       [](const AssetTree& tree, Report& report) {
         for (const DialogFile& dialog : tree.dialogs) {
           for (const NamedDialogCheck& check : DialogChecks()) check.check(tree, dialog, report);
         }
       }},
      {"dialog names", CheckDialogNames},
      {"item records", CheckItemRecords},
      {"item catalogue", CheckItemCatalogue},
      {"item budget", CheckItemBudget},
      {"shop", CheckShop},
      {"missions", CheckMissions},
      {"map places", CheckMapPlaces},
      {"map reach", CheckMapReach},
      {"layout files", CheckLayoutFiles},
      {"layout objects", CheckLayoutObjects},
      {"layout script", CheckLayoutScript},
      {"duels", CheckDuels},
      {"opponents", CheckEnemies},
      {"arcade levels", CheckArcadeLevels},
  };
  return checks;
}

LintResult RunLint(const std::filesystem::path& assets) {
  LintResult result;
  const AssetTree tree = LoadAssetTree(assets, result.report);
  for (const LintCheck& check : LintChecks()) check.run(tree, result.report);
  // Has to follow the last check: several checks report under the same file, and problems added
  // later would stay ungrouped.
  result.report.SortByFile();
  result.dialogs = tree.dialogFiles;
  // A roster that did not load counts as 0, the same as an empty one; the report tells them apart.
  result.characters = tree.roster.roster ? tree.roster.roster->Characters.size() : 0;
  return result;
}

std::string LintSummary(const LintResult& result) {
  return "checked " + std::to_string(result.dialogs) + " dialogs, " + std::to_string(result.characters) +
         " characters";
}
