/*
 * Compares the texts LaungeSystem returns with markdown tables embedded as string literals. Parse
 * turns a table into a header and rows of trimmed cells, Col finds a column by its header, and
 * Quoted pulls the texts out of a cell. The tests set Lang, and CrntLoc for place names, through
 * the shared SS::sv before calling LaungeSystem, because its functions take no language argument.
 * Item names also pass through the replaceable NameLang hook, which the tests set or clear
 * themselves.
 */
#include "shell/LaungeSystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/StaticReset.h"
#include "state/lng.h"
#include "state/Location.h"
#include "state/SS.h"

namespace {

// The language tables as the design document has them, pasted verbatim. The
// expectations below are read from these copies, not from LaungeSystem's own
// constants, so a slip in either shows up as a mismatch.
const char* const kWordTable = R"md(
| Key | English | Russian | Portuguese |
|---|---|---|---|
| "Coins" | "Coins" | "Монет" | "Moedas" |
| "Забрать" | "Take" | "Забрать" | "Leva" |
| "НуженИнтернет" | "An internet connection is required." | "Необходимо подключение к Интернету." | "É necessária uma conexão com a internet." |
| "NewBlock" | "The new «Vozuro 360» synchronization unit is open." | "Новый блок синхронизации «Vozuro 360» открыт." | "O novo bloco de sincronização do «Vozuro 360» está aberto." |
| "NewEnemy" | "A new opponent in fist fights is available." | "Доступен новый соперник в кулачных боях." | "Um novo inimigo está disponível para batalhas." |
| "NoEnergy" | "It didn't work out! You've run out of energy." | "Не получилось! У Вас закончилась энергия." | "Não funcionou! Você ficou sem energia." |
| "НетУдочки" | "You don't have a fishing rod to catch fish." | "У вас нет удочки для ловли рыбы." | "Você não tem uma vara de pesca para pescar." |
| "KeplerNeed3lvl" | "To continue syncing, Vozuro 360 must be level 3." | "Для продолжения синхронизации Vozuro 360 должен быть 3 уровня." | "Para continuar a sincronização, Vozuro 360 deve estar no nível 3." |
| "KeplerNeed6lvl" | "To continue syncing, Vozuro 360 must be level 6." | "Для продолжения синхронизации Vozuro 360 должен быть 6 уровня." | "Para continuar a sincronização, Vozuro 360 deve estar no nível 6." |
| "NeedHands" | "Tarvik needs «Hands of household chores» to clean the apartment." | "Для уборки квартиры Тарвику нужены Руки домашних забот." | "Para limpar o apartamento, Tarvik precisa de «Mãos para tarefas domésticas»" |
| "NeedNoodles" | "Noodles are needed to make ramen. Buy it at the supermarket." | "Для приготовления рамена нужна лапша. Купите ее в супермаркете." | "Você precisa de macarrão para fazer ramen. Você precisa comprá-lo no supermercado." |
| "CloseDoor" | "The door is locked. Orlen is at the supermarket now." | "Дверь заперта. Орлена сейчас в супермаркете." | "A porta está trancada. Orlen está no supermercado agora." |
| "ScreenNoPower" | "The monitor does not turn on, apparently broken." | "Монитор не включается, видимо, сломан." | "O monitor não liga, aparentemente quebrado." |
| "RepairMonitor" | "To repair the monitor, you need a textolite, silicon and 3 semiconductors." | "Для ремонта монитора нужен текстолит, кремний и 3 полупроводника." | "Para reparar o monitor, você precisará de textolite, silício e 3 semicondutores." |
| "NoPowder" | "You don't have laundry detergent." | "У Вас нет стирального порошка." | "Você não tem sabão em pó." |
| "NoDirtyShmot" | "You don't have dirty things." | "У вас нет грязных вещей." | "Você não tem coisas sujas." |
| "ClearShmot" | "Dirty things are washed. Item received: Orlen's clean cloak." | "Грязные вещи постираны. Получен предмет: чистый плащ Орлены 1шт." | "As coisas sujas são lavadas. Item obtido: Manto limpo de Orlen." |
| "BuildingHeroClose" | "The building of the Guardhall is closed." | "Здание Стражхолл закрыто." | "O prédio da Guardhall está fechado." |
| "GateClosed" | "The gates to the castle are closed. There's no point in going any further." | "Ворота в замок закрыты. Дальше идти нет смысла." | "Os portões do castelo estão fechados. Não adianta ir mais longe." |
| "NotKatana" | "You don't have a katana." | "У Вас нет катаны." | "Você não tem uma katana." |
| "NowWay" | "It's a very dark place, it's better not to go down there." | "Очень темное место, лучше туда не спускаться." | "Lugar muito escuro, é melhor não descer lá." |
| "KillSpider" | "You have defeated the Spider Queen. Go to the ruler of the settlement." | "Вы срaзили Королеву Пауков. Отправляйтесь к правителю поселения." | "Você derrotou a Rainha Aranha. Vá até o governador do assentamento." |
| "СундукЗакрыт" | "It didn't work out! The chest is closed." | "Сундук не получилось открыть." | "Não funcionou!" |
| "РепутацияСамурая" | "The reputation of the Kelvar has been increased." | "Репутация Кельвара увеличена." | "A reputação do Kelvar aumentou." |
| "ЗапертаДверь" | "The house has been abandoned for a long time, but the door is locked in it." | "Дом давно уже заброшен, но дверь в нём заперта." | "A casa está abandonada há muito tempo, mas a porta está trancada." |
| "СлышимВопль" | "When you tried to open the door, you heard the rustle of leaves and a disgusting scream from behind..." | "Попытавшись открыть дверь, вы услышали сзади шелест листьев и омерзительный вопль..." | "Quando você tentou abrir a porta, ouviu o farfalhar de folhas atrás de você e um grito nojento..." |
| "DoorClose" | "All attempts to open the door were unsuccessful. The house is dilapidated, but the door is strong." | "Все попытки открыть дверь оказались безуспешны. Дом хоть и ветхий, но дверь крепкая." | "Todas as tentativas de abrir a porta foram infrutíferas. A casa é velha, mas a porta é forte." |
| "Veltron" | "Having opened the lock with a key and stepped into the darkness of the room behind the door, after taking a couple more steps, you realized that you were among huge thickets. The branches are shaking, moving quickly along them, an ominous Veltron is approaching you." | "Открыв с помощью ключа замок и шагнув в темноту оказавшегося за дверью помещения, сделав еще пару шагов вы поняли, что находитесь среди огромных зарослей. Ветки дрожат, быстро передвигаясь по ним, к вам приближается зловещий Вельтрон." | "Abrindo a fechadura com a chave e entrando na escuridão do quarto do lado de fora da porta, dando mais alguns passos, você percebeu que estava entre enormes moitas. Os galhos estão tremendo, movendo-se rapidamente ao longo deles, o sinistro Veltronestá se aproximando de você." |
| "VeltronFinish" | "Having dealt with Veltron and carefully searched the basement, in the corner under a pile of garbage you found an electronic Zuncoti pass to the laboratory and some coins. Unfortunately, it was not without losses - during the battle you dropped the Key to the house and it fell into the swamp." | "Расправившись с Вельтроном и внимательно обыскав подвал, в углу под кучей мусора вы обнаружили электронный пропуск Зункоти в лабораторию и немного монет. К сожалению, не обошлось и без потерь - во время сражения вы обронили Ключ от дома и он упал в болото." | "Depois de lidar com Veltron e vasculhar cuidadosamente o porão, no canto sob uma pilha de lixo, você encontrou o passe eletrônico de Zunkoti para o laboratório e algumas moedas. Infelizmente, houve algumas perdas - durante a batalha você deixou cair a Chave da Casa e ela caiu no pântano." |
)md";

// The first cell holds the location number followed by its name in backticks. A dash stands for a
// location without a name. Russian comes before English here, unlike in the word table, which is
// why columns are looked up by header and not by a fixed index.
const char* const kLocationTable = R"md(
| `CrntLoc` | Russian | English | Portuguese |
|---|---|---|---|
| 1 `Portal` | "Пустырь Мертвого Часа" | "Wasteland of the Dead Hour" | "Deserto da Hora Morta" |
| 2 `CityLaboratory` | "Город B" | "City B" | "Cidade B" |
| 3 `Laboratory` | "Научная лаборатория" | "Scientific Laboratory" | "Laboratório Científico" |
| 4 `Velgrad` | "Вельград" | "Velgrad" | "Velgrad" |
| 5 `HomeBedroom` | "Спальня" | "Bedroom" | "Quarto" |
| 6 `HomeKitchen` | "Кухня" | "Kitchen" | "Cozinha" |
| 7 `Waterfall` | "Водопад Келли" | "Waterfall Kelly" | "Cachoeira Kelly" |
| 8 `HomeHallway` | "Прихожая" | "Hallway" | "Antecâmara" |
| 9 `Vigiriya` | "Район Вигирия" | "Vigiriya District" | "Area de Vigiria" |
| 10 `Cave` | "Паучий Грот" | "Spider Grotto" | "Gruta das Aranhas" |
| 11 `PradatoryPath` | "Хищная тропа" | "Predatory Path" | "Estrada Predatória" |
| 12 `Etale` | "Город Етале" | "City of Etale" | "Cidade de Etale" |
| 13 `SuperMarket` | "Супермаркет" | "Supermarket" | "Supermercado" |
| 14 `North` | "Замок Веков" | "Castle of the Ages" | "Castelo das Eras" |
| 15 `Dump` | "Мёртвый город" | "Dead City" | "Cidade morta" |
| 16 `HighwayA` | "Магистраль А" | "Highway A" | "Rodovia A" |
| 17 `HighwayB` | "Магистраль В" | "Highway B" | "Rodovia B" |
| 18 `Zedorarar` | — | — | — |
| 19 `Bar` | "Бар «Большая глотка»" | "The Big Gulp Bar" | "Bar «Garganta Grande»" |
| 20 `BarLoc` | "Район Фелине" | "Feline District" | "Área Felina" |
| 21 `BarFight` | — | — | — |
| 22 `PredatoryHome` | "Заброшенный дом" | "Abandoned house" | "Casa abandonada" |
| 23 `Shinava` | "Окраина Шинава" | "Outskirts of Shinawa" | "Arredores de Shinava" |
| 24 `Kagiyar` | "Деревня Кагияр" | "Kagiyar Village" | "Vila de Kagiyar" |
)md";

// The first two rows hold one quoted text with a {0} slot. The other two hold a pair of quoted
// parts with an unquoted name between them, so Quoted returns one text for the former and two for
// the latter.
const char* const kMessageTable = R"md(
| Operation | `rus` | `eng` | `por` |
|---|---|---|---|
| `RewardExp` | "Получено : {0} единиц опыта." | "Received: {0} units of experience." | "Recebido: {0} pontos de experiência." |
| `RewardCoins` | "Получено : {0} монет." | "Received : {0} coins." | "Recebido: {0} moedas." |
| `RewardItem` | "Получен предмет: " + item name + " 1шт." | "Item received: " + item name + " 1 pc." | "Item recebido: " + item name + " 1 pc." |
| `NeedCharacterLvl` | "Для продолжения синхронизации вы должны быть героем " + class + " класса." | "To continue syncing, you must be an " + class + " class hero." | "Você deve ser um herói da classe " + class + " para continuar sincronizando." |
)md";

using Row = std::vector<std::string>;

// Takes what lies between each pair of neighbouring bars, so the text after the last bar is
// dropped and a bar inside a cell would split it. For example, | "Coins" | "Монет" | gives two
// cells, with their quotes still on.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  // On a line without a bar, npos + 1 wraps to 0, the loop finds nothing and the result is empty.
  std::string::size_type from = line.find('|') + 1;
  for (auto bar = line.find('|', from); bar != std::string::npos; bar = line.find('|', from)) {
    std::string cell = line.substr(from, bar - from);
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    // A blank cell has no first character to cut from, and substr at npos would throw. It is kept
    // as an empty string so that the cells after it stay under their headers.
    cells.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
    // The closing bar of one cell is also the opening bar of the next.
    from = bar + 1;
  }
  return cells;
}

// The texts between double quotes in a cell, in order.
std::vector<std::string> Quoted(const std::string& cell) {
  // Spaces inside the quotes are kept. The cell "Item received: " + item name + " 1 pc." gives two
  // texts, the first ending in a space and the second starting with one, so they can be joined
  // around a name as they are.
  std::vector<std::string> texts;
  for (auto open = cell.find('"'); open != std::string::npos; open = cell.find('"', open)) {
    const auto close = cell.find('"', open + 1);
    // A quote without a partner ends the scan, and the texts found so far are still returned.
    if (close == std::string::npos) break;
    texts.push_back(cell.substr(open + 1, close - open - 1));
    // Moves past the closing quote, otherwise the next search would take it for an opening one.
    open = close + 1;
  }
  return texts;
}

// A table: its header cells and its body rows (the |---| line skipped).
struct Table {
  // Stays empty until Parse meets the first table line, which is how Parse tells the header from
  // the body.
  Row header;
  std::vector<Row> rows;

  // Index of the column whose header is `name`.
  std::size_t Col(const std::string& name) const {
    // The match is exact, so a header written in backticks must be asked for with them.
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name) return i;
    }
    // Records a failure without stopping the test. The 0 returned afterwards makes the caller read
    // the first column, so further mismatches may follow from this one.
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
};

// The first line starting with a bar becomes the header and later ones become rows. The raw
// literals begin with a line break, so their first line is empty and gets skipped along with the
// separator.
Table Parse(const char* markdown) {
  Table table;
  std::istringstream in(markdown);
  std::string line;
  while (std::getline(in, line)) {
    // rfind with position 0 can match only at the start of the line, so this is a prefix test. The
    // first half drops lines outside the table, the second drops the separator.
    if (line.rfind("|", 0) != 0 || line.rfind("|---", 0) == 0) continue;
    if (table.header.empty()) {
      table.header = Cells(line);
    } else {
      table.rows.push_back(Cells(line));
    }
  }
  return table;
}

// The loops below run over this list, so a language added here also needs an entry in both column
// maps, whose at() throws on a missing key.
constexpr lng kLanguages[] = {lng::rus, lng::eng, lng::por};

// Values of Lang that are no language.
const int kNoLanguages[] = {3, 4, -1, 255, INT_MAX, INT_MIN};

// Gives the numeric value as text, for failure messages.
std::string NameOf(lng lang) { return std::to_string(static_cast<int>(lang)); }

// Document header of each language's column, per table.
const std::map<lng, std::string> kWordColumns = {{lng::rus, "Russian"}, {lng::eng, "English"}, {lng::por, "Portuguese"}};
// The backticks belong to the header text, since Cells trims nothing but spaces.
const std::map<lng, std::string> kMessageColumns = {{lng::rus, "`rus`"}, {lng::eng, "`eng`"}, {lng::por, "`por`"}};

// Fixture with the language setters and the helpers that read the message table. It resets static
// state around each test, because the tests write to SS::sv and to the static NameLang hook.
class LaungeSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { StaticReset::All(); }
  // Some tests leave a NameLang lambda that refers to their local variables, so a reset also
  // follows the test and not just precedes it.
  void TearDown() override { StaticReset::All(); }

  static void Use(lng lang) { SS::sv->Lang = lang; }
  // The cast lets a test store numbers that match no language.
  static void UseNumber(int lang) { SS::sv->Lang = static_cast<lng>(lang); }

  // The message table's single text (RewardExp, RewardCoins) or its two
  // parts around the inserted value (RewardItem, NeedCharacterLvl).
  static std::vector<std::string> Message(const std::string& operation, lng lang) {
    // Parsed anew on each call, so the helper keeps no state between tests.
    const Table table = Parse(kMessageTable);
    for (const Row& row : table.rows) {
      // The operation names stand in backticks in the table, so they are added before comparing.
      // Message("RewardCoins", lng::eng) returns the single text "Received : {0} coins."
      if (row[0] == "`" + operation + "`") return Quoted(row[table.Col(kMessageColumns.at(lang))]);
    }
    // The empty list returned after this fails the size assertion in the caller before any part is
    // indexed.
    ADD_FAILURE() << "no message " << operation;
    return {};
  }

  // Works on its own copy of the format and fills the first slot: "Received : {0} coins." with
  // "50" becomes "Received : 50 coins."
  static std::string Replace(std::string format, const std::string& value) {
    const auto slot = format.find("{0}");
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the check below keeps replace from throwing on npos.
    EXPECT_NE(slot, std::string::npos) << format;
    if (slot != std::string::npos) format.replace(slot, 3, value);
    return format;
  }
};

TEST_F(LaungeSystemTest, WordGivesEveryKeysTextInEachLanguage) {
  const Table table = Parse(kWordTable);
  // Without a row count, a table that parsed to nothing would let the loop below pass without
  // comparing anything.
  ASSERT_EQ(table.rows.size(), 29u) << "the pasted key table lost rows";
  for (const Row& row : table.rows) {
    // The key is written in quotes in the table, and Word expects it without them.
    const auto key = Quoted(row[table.Col("Key")]);
    ASSERT_EQ(key.size(), 1u) << row[0];
    for (lng lang : kLanguages) {
      const auto text = Quoted(row[table.Col(kWordColumns.at(lang))]);
      // A double quote inside a text would split it and show up here as a wrong count. The angle
      // quotes in the texts are different characters and do no harm.
      ASSERT_EQ(text.size(), 1u) << row[0];
      Use(lang);
      EXPECT_EQ(LaungeSystem::Word(key[0]), text[0]) << "key " << key[0] << ", Lang " << NameOf(lang);
    }
  }
}

TEST_F(LaungeSystemTest, WordOfAKeyNotExactlyInTheTableIsEmpty) {
  // Variations in case, surrounding spaces, length and repetition, each one step from a real key.
  // "Забрать" is left out of the texts at the end because it is a key as well as its own Russian
  // text.
  const std::string nearMisses[] = {
      "coins", "COINS", "Coins ", " Coins", "Coin", "CoinsCoins", "", "забрать", "ЗАБРАТЬ", "newBlock",
      "Veltronfinish", "Veltron Finish",
      std::string("Veltron\0", 8),  // a terminator inside the key must not cut the comparison short
      "NoEnergy\n",
      // texts are not keys, even where a key is a word of the table
      "Take", "Монет", "Leva", "Moedas",
  };
  for (lng lang : kLanguages) {
    Use(lang);
    for (const std::string& key : nearMisses) {
      // The brackets in the message make leading and trailing spaces in the key visible.
      EXPECT_EQ(LaungeSystem::Word(key), "") << "key [" << key << "], Lang " << NameOf(lang);
    }
  }
}

TEST_F(LaungeSystemTest, NameLocGivesTheLocationsNameOrNothing) {
  const Table table = Parse(kLocationTable);
  // The count includes the two rows that have dashes instead of names.
  ASSERT_EQ(table.rows.size(), 24u) << "the pasted location table lost rows";
  // Location number -> the row's cells; Start is not in the table.
  std::map<int, Row> byNumber;
  // stoi reads the leading digits and stops at the space, so "18 `Zedorarar`" is stored under 18.
  for (const Row& row : table.rows) byNumber[std::stoi(row[0])] = row;

  // Runs past both ends of the table: -1, 0, 25 and 26 have no row, so the expected name stays
  // empty for them.
  for (int number = -1; number <= 26; ++number) {
    SS::sv->CrntLoc = static_cast<Location>(number);
    for (lng lang : kLanguages) {
      Use(lang);
      std::string expected;
      if (const auto row = byNumber.find(number); row != byNumber.end()) {
        // The column map of the word table serves here too, since both tables use the same
        // language headers.
        const std::string& cell = row->second[table.Col(kWordColumns.at(lang))];
        const auto text = Quoted(cell);
        if (cell == "—") {
          // A dash cell leaves the expected name empty, the same result as for a number without a
          // row.
          ASSERT_TRUE(text.empty()) << cell;
        } else {
          ASSERT_EQ(text.size(), 1u) << cell;
          expected = text[0];
          // An empty pair of quotes would otherwise pass for a location without a name.
          ASSERT_FALSE(expected.empty()) << cell;
        }
      }
      EXPECT_EQ(LaungeSystem::NameLoc(), expected) << "CrntLoc " << number << ", Lang " << NameOf(lang);
    }
  }
}

TEST_F(LaungeSystemTest, NumberMessagesPutTheDecimalNumberInPlaceOfTheSlot) {
  // Covers zero, a minus sign and both ends of int. 1234567 would reveal digit grouping, which
  // to_string does not add.
  const int numbers[] = {0, 1, 50, 1234567, -7, INT_MAX, INT_MIN};
  for (lng lang : kLanguages) {
    Use(lang);
    const auto exp = Message("RewardExp", lang);
    const auto coins = Message("RewardCoins", lang);
    // Both lists are indexed at 0 below, so the test has to stop here if a text was not found.
    ASSERT_EQ(exp.size(), 1u);
    ASSERT_EQ(coins.size(), 1u);
    for (int n : numbers) {
      const std::string digits = std::to_string(n);
      EXPECT_EQ(LaungeSystem::RewardExp(n), Replace(exp[0], digits)) << "Lang " << NameOf(lang);
      EXPECT_EQ(LaungeSystem::RewardCoins(n), Replace(coins[0], digits)) << "Lang " << NameOf(lang);
    }
  }
}

TEST_F(LaungeSystemTest, RewardItemShowsTheInventorysNameOrTheAssetName) {
  const std::string items[] = {"Рыба", "Катана", "Key", ""};
  // Collects the asset names passed to the hook, so the number of calls can be checked as well as
  // the text.
  std::vector<std::string> asked;
  // What the inventory's name hook answers, including "no such item".
  const std::map<std::string, std::string> names = {
      {"Рыба", "Fish"}, {"Катана", "Катана Тобаса"}, {"Key", ""}, {"", "?"}};

  for (lng lang : kLanguages) {
    Use(lang);
    const auto parts = Message("RewardItem", lang);
    ASSERT_EQ(parts.size(), 2u);

    // Must be cleared again for each language, because the previous round left a hook installed.
    // Without a hook the asset name itself appears in the message.
    LaungeSystem::NameLang = nullptr;
    for (const std::string& item : items) {
      EXPECT_EQ(LaungeSystem::RewardItem(item), parts[0] + item + parts[1]) << "no hook, Lang " << NameOf(lang);
    }

    // Captures the local list and map by reference, so the hook must not be called once this test
    // has ended. A name missing from the map would make at() throw.
    LaungeSystem::NameLang = [&](const std::string& asset) {
      asked.push_back(asset);
      return names.at(asset);
    };
    // The hook's answer is used as it is, even when empty: "Key" maps to "", and the message then
    // has nothing between its two parts instead of falling back to the asset name.
    for (const std::string& item : items) {
      asked.clear();
      EXPECT_EQ(LaungeSystem::RewardItem(item), parts[0] + names.at(item) + parts[1]) << "Lang " << NameOf(lang);
      // Exactly one lookup per message, with the asset name unaltered. The list is cleared before
      // each call, so earlier items do not count.
      EXPECT_EQ(asked, std::vector<std::string>{item});
    }
  }
}

TEST_F(LaungeSystemTest, NeedCharacterLvlNamesTheClassOfTheLevel) {
  struct Case {
    int lvl;
    const char* letter;
  };
  // The hero icon's mapping: 2 B, 3 A, 4 S; level 1 and everything else C.
  const Case cases[] = {{1, "C"}, {2, "B"}, {3, "A"}, {4, "S"},       {0, "C"},
                        {5, "C"}, {-1, "C"}, {-3, "C"}, {INT_MAX, "C"}, {INT_MIN, "C"}};
  for (const Case& c : cases) {
    // The letter is tested on its own first, so a wrong mapping can be told apart from a wrong
    // message text below.
    EXPECT_EQ(LaungeSystem::ClassLetter(c.lvl), c.letter) << "level " << c.lvl;
  }
  for (lng lang : kLanguages) {
    Use(lang);
    const auto parts = Message("NeedCharacterLvl", lang);
    ASSERT_EQ(parts.size(), 2u);
    for (const Case& c : cases) {
      // Only the letter varies with the level. Level 3 in English gives "To continue syncing, you
      // must be an A class hero."
      EXPECT_EQ(LaungeSystem::NeedCharacterLvl(c.lvl), parts[0] + c.letter + parts[1])
          << "level " << c.lvl << ", Lang " << NameOf(lang);
    }
  }
}

// A record's own three texts (item names, place names, layout labels).
TEST_F(LaungeSystemTest, InLangPicksTheRecordsTextOfTheLanguage) {
  // The three texts differ, so a mix-up of the argument order cannot go unnoticed.
  const std::pair<lng, std::string> cases[] = {{lng::rus, "Рыба"}, {lng::eng, "Fish"}, {lng::por, "Peixe"}};
  for (const auto& [lang, text] : cases) {
    Use(lang);
    EXPECT_EQ(LaungeSystem::InLang("Рыба", "Fish", "Peixe"), text) << "Lang " << static_cast<int>(lang);
  }
}

TEST_F(LaungeSystemTest, NoLanguageGivesEmptyTextsEverywhere) {
  const Table words = Parse(kWordTable);
  // An empty table would skip the Word checks below without a failure.
  ASSERT_FALSE(words.rows.empty());
  bool hookAsked = false;
  // Returns the asset name unchanged, so a message built in spite of the unknown language would
  // not be empty.
  LaungeSystem::NameLang = [&](const std::string& asset) {
    hookAsked = true;
    return asset;
  };
  for (int lang : kNoLanguages) {
    // From here to the end of the loop body nothing changes Lang, so each call sees the same
    // unknown value.
    UseNumber(lang);
    for (const Row& row : words.rows) {
      // Key is the first column, so row[0] is read directly. at(0) throws if the cell holds no
      // quoted text, where plain indexing would be undefined.
      EXPECT_EQ(LaungeSystem::Word(Quoted(row[0]).at(0)), "") << row[0] << ", Lang " << lang;
    }
    // Covers all 24 numbered locations plus 0, so names that exist in the real languages must
    // vanish here too.
    for (int number = 0; number <= 24; ++number) {
      SS::sv->CrntLoc = static_cast<Location>(number);
      EXPECT_EQ(LaungeSystem::NameLoc(), "") << "CrntLoc " << number << ", Lang " << lang;
    }
    EXPECT_EQ(LaungeSystem::RewardExp(10), "") << "Lang " << lang;
    EXPECT_EQ(LaungeSystem::RewardCoins(10), "") << "Lang " << lang;
    EXPECT_EQ(LaungeSystem::RewardItem("Рыба"), "") << "Lang " << lang;
    EXPECT_EQ(LaungeSystem::NeedCharacterLvl(3), "") << "Lang " << lang;
    EXPECT_EQ(LaungeSystem::InLang("Рыба", "Fish", "Peixe"), "") << "Lang " << lang;
  }
  // Checked after the loop, so it covers every value in kNoLanguages. An empty message alone would
  // not show whether the hook had been called.
  EXPECT_FALSE(hookAsked) << "an item name was looked up for a message that is not shown";
}

// The cases the design document calls out, with its texts written out.
TEST_F(LaungeSystemTest, DocumentedEdgeCases) {
  // The expected texts are literals here, so these checks do not depend on Parse, Cells or Quoted.
  Use(lng::eng);
  EXPECT_EQ(LaungeSystem::Word("NewBlock"), "The new «Vozuro 360» synchronization unit is open.");
  // The same key as above, so the empty result can come only from the language.
  UseNumber(3);
  EXPECT_EQ(LaungeSystem::Word("NewBlock"), "");

  for (lng lang : kLanguages) {
    Use(lang);
    EXPECT_EQ(LaungeSystem::Word("coins"), "") << "Lang " << NameOf(lang);
  }

  Use(lng::por);
  // A location with dashes in the table, followed by one with a Portuguese name, while Lang stays
  // the same.
  SS::sv->CrntLoc = Location::Zedorarar;
  EXPECT_EQ(LaungeSystem::NameLoc(), "");
  SS::sv->CrntLoc = Location::Bar;
  EXPECT_EQ(LaungeSystem::NameLoc(), "Bar «Garganta Grande»");

  Use(lng::eng);
  // The space before the colon is part of the table's English text for coins. The Portuguese one
  // has none.
  EXPECT_EQ(LaungeSystem::RewardCoins(50), "Received : 50 coins.");
  EXPECT_EQ(LaungeSystem::NeedCharacterLvl(3), std::string("To continue syncing, you must be an ") + "A" + " class hero.");
}

}  // namespace
