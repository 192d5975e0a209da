/*
 * Turns keys, locations, rewards and error reasons into text in the player's language. The texts
 * sit in constant tables with one column per language; most calls first ask Column for the current
 * one, then either search a table from top to bottom or fill a message. Messages take a number
 * through WithNumber and a string through Around. The language is read from SS::sv at each call,
 * so a language change shows up in the next text asked for, while strings already handed out stay
 * as they were. An unknown key or language gives an empty string instead of an error.
 */
#include "shell/LaungeSystem.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/StaticReset.h"
#include "state/lng.h"
#include "state/Location.h"
#include "state/SS.h"

// Optional translator for item names, empty until other code assigns it. RewardItem is its one
// user here and shows the raw name while it is empty.
std::function<std::string(const std::string&)> LaungeSystem::NameLang;

namespace {
// Registered during static initialisation; the callback drops the translator, so a function set
// before a reset is not called after it.
const bool kResetRegistered = StaticReset::Register([] { LaungeSystem::NameLang = nullptr; });
}  // namespace

namespace {

// One text per language, in the order of lng: rus, eng, por.
using Texts = std::array<std::string_view, 3>;

// Views into string literals, which live as long as the program, so the table owns no memory and
// the lookups copy a text out. A row given fewer than three texts still compiles and shows an
// empty string for the languages left out.
struct WordEntry {
  std::string_view key;
  Texts text;
};

// Rows are matched by the location's value, not by their position, so their order is free and a
// location may be left out.
struct LocationEntry {
  Location location;
  Texts text;
};

// Keys are English identifiers or Russian words, compared byte for byte.
constexpr WordEntry kWords[] = {
    {"Coins",
     {"Монет",
      "Coins",
      "Moedas"}},
    {"Забрать",
     {"Забрать",
      "Take",
      "Leva"}},
    {"НуженИнтернет",
     {"Необходимо подключение к Интернету.",
      "An internet connection is required.",
      "É necessária uma conexão com a internet."}},
    {"NewBlock",
     {"Новый блок синхронизации «Vozuro 360» открыт.",
      "The new «Vozuro 360» synchronization unit is open.",
      "O novo bloco de sincronização do «Vozuro 360» está aberto."}},
    {"NewEnemy",
     {"Доступен новый соперник в кулачных боях.",
      "A new opponent in fist fights is available.",
      "Um novo inimigo está disponível para batalhas."}},
    {"NoEnergy",
     {"Не получилось! У Вас закончилась энергия.",
      "It didn't work out! You've run out of energy.",
      "Não funcionou! Você ficou sem energia."}},
    {"НетУдочки",
     {"У вас нет удочки для ловли рыбы.",
      "You don't have a fishing rod to catch fish.",
      "Você não tem uma vara de pesca para pescar."}},
    {"KeplerNeed3lvl",
     {"Для продолжения синхронизации Vozuro 360 должен быть 3 уровня.",
      "To continue syncing, Vozuro 360 must be level 3.",
      "Para continuar a sincronização, Vozuro 360 deve estar no nível 3."}},
    {"T360LinkNotBuilt",
     {"Связь с «Vozuro 360» ещё не налажена. Загляните к роботу позже.",
      "The link to «Vozuro 360» is not built yet. Come back to the robot later.",
      "A ligação com o «Vozuro 360» ainda não foi construída. Volte ao robô mais tarde."}},
    {"KeplerNeed6lvl",
     {"Для продолжения синхронизации Vozuro 360 должен быть 6 уровня.",
      "To continue syncing, Vozuro 360 must be level 6.",
      "Para continuar a sincronização, Vozuro 360 deve estar no nível 6."}},
    {"NeedHands",
     {"Для уборки квартиры Тарвику нужены Руки домашних забот.",
      "Tarvik needs «Hands of household chores» to clean the apartment.",
      "Para limpar o apartamento, Tarvik precisa de «Mãos para tarefas domésticas»"}},
    {"NeedNoodles",
     {"Для приготовления рамена нужна лапша. Купите ее в супермаркете.",
      "Noodles are needed to make ramen. Buy it at the supermarket.",
      "Você precisa de macarrão para fazer ramen. Você precisa comprá-lo no supermercado."}},
    {"CloseDoor",
     {"Дверь заперта. Орлена сейчас в супермаркете.",
      "The door is locked. Orlen is at the supermarket now.",
      "A porta está trancada. Orlen está no supermercado agora."}},
    {"ScreenNoPower",
     {"Монитор не включается, видимо, сломан.",
      "The monitor does not turn on, apparently broken.",
      "O monitor não liga, aparentemente quebrado."}},
    {"RepairMonitor",
     {"Для ремонта монитора нужен текстолит, кремний и 3 полупроводника.",
      "To repair the monitor, you need a textolite, silicon and 3 semiconductors.",
      "Para reparar o monitor, você precisará de textolite, silício e 3 semicondutores."}},
    {"NoPowder",
     {"У Вас нет стирального порошка.",
      "You don't have laundry detergent.",
      "Você não tem sabão em pó."}},
    {"NoDirtyShmot",
     {"У вас нет грязных вещей.",
      "You don't have dirty things.",
      "Você não tem coisas sujas."}},
    {"ClearShmot",
     {"Грязные вещи постираны. Получен предмет: чистый плащ Орлены 1шт.",
      "Dirty things are washed. Item received: Orlen's clean cloak.",
      "As coisas sujas são lavadas. Item obtido: Manto limpo de Orlen."}},
    {"BuildingHeroClose",
     {"Здание Стражхолл закрыто.",
      "The building of the Guardhall is closed.",
      "O prédio da Guardhall está fechado."}},
    {"GateClosed",
     {"Ворота в замок закрыты. Дальше идти нет смысла.",
      "The gates to the castle are closed. There's no point in going any further.",
      "Os portões do castelo estão fechados. Não adianta ir mais longe."}},
    {"NotKatana",
     {"У Вас нет катаны.",
      "You don't have a katana.",
      "Você não tem uma katana."}},
    {"NowWay",
     {"Очень темное место, лучше туда не спускаться.",
      "It's a very dark place, it's better not to go down there.",
      "Lugar muito escuro, é melhor não descer lá."}},
    {"KillSpider",
     {"Вы срaзили Королеву Пауков. Отправляйтесь к правителю поселения.",
      "You have defeated the Spider Queen. Go to the ruler of the settlement.",
      "Você derrotou a Rainha Aranha. Vá até o governador do assentamento."}},
    {"СундукЗакрыт",
     {"Сундук не получилось открыть.",
      "It didn't work out! The chest is closed.",
      "Não funcionou!"}},
    {"РепутацияСамурая",
     {"Репутация Кельвара увеличена.",
      "The reputation of the Kelvar has been increased.",
      "A reputação do Kelvar aumentou."}},
    {"ЗапертаДверь",
     {"Дом давно уже заброшен, но дверь в нём заперта.",
      "The house has been abandoned for a long time, but the door is locked in it.",
      "A casa está abandonada há muito tempo, mas a porta está trancada."}},
    {"СлышимВопль",
     {"Попытавшись открыть дверь, вы услышали сзади шелест листьев и омерзительный вопль...",
      "When you tried to open the door, you heard the rustle of leaves and a disgusting scream from behind...",
      "Quando você tentou abrir a porta, ouviu o farfalhar de folhas atrás de você e um grito nojento..."}},
    {"DoorClose",
     {"Все попытки открыть дверь оказались безуспешны. Дом хоть и ветхий, но дверь крепкая.",
      "All attempts to open the door were unsuccessful. The house is dilapidated, but the door is strong.",
      "Todas as tentativas de abrir a porta foram infrutíferas. A casa é velha, mas a porta é forte."}},
    {"Veltron",
     {"Открыв с помощью ключа замок и шагнув в темноту оказавшегося за дверью помещения, сделав еще пару шагов вы поняли, что находитесь среди огромных зарослей. Ветки дрожат, быстро передвигаясь по ним, к вам приближается зловещий Вельтрон.",
      "Having opened the lock with a key and stepped into the darkness of the room behind the door, after taking a couple more steps, you realized that you were among huge thickets. The branches are shaking, moving quickly along them, an ominous Veltron is approaching you.",
      "Abrindo a fechadura com a chave e entrando na escuridão do quarto do lado de fora da porta, dando mais alguns passos, você percebeu que estava entre enormes moitas. Os galhos estão tremendo, movendo-se rapidamente ao longo deles, o sinistro Veltronestá se aproximando de você."}},
    {"VeltronFinish",
     {"Расправившись с Вельтроном и внимательно обыскав подвал, в углу под кучей мусора вы обнаружили электронный пропуск Зункоти в лабораторию и немного монет. К сожалению, не обошлось и без потерь - во время сражения вы обронили Ключ от дома и он упал в болото.",
      "Having dealt with Veltron and carefully searched the basement, in the corner under a pile of garbage you found an electronic Zuncoti pass to the laboratory and some coins. Unfortunately, it was not without losses - during the battle you dropped the Key to the house and it fell into the swamp.",
      "Depois de lidar com Veltron e vasculhar cuidadosamente o porão, no canto sob uma pilha de lixo, você encontrou o passe eletrônico de Zunkoti para o laboratório e algumas moedas. Infelizmente, houve algumas perdas - durante a batalha você deixou cair a Chave da Casa e ela caiu no pântano."}},
    {"Квартира убрана",
     {"Квартира убрана.",
      "The flat is clean.",
      "O apartamento está limpo."}},
    {"Продолжить?",
     {"Продолжить?",
      "Continue?",
      "Continuar?"}},
    {"ArcadeInfoPrefix",
     {"Для того, чтобы открыть новый блок синхронизации ",
      "In order to unlock the new ",
      "Para abrir um novo bloco de sincronizacao para o "}},
    {"ArcadeInfoSuffix",
     {", нужно поднять уровень дрона-сихронизатора.",
      " Synchronization Block, you need to level up the Synchronizer Drone.",
      ", voce precisa aumentar o nivel do drone sincronizador."}},
    {"ArcadeInfoThanks",
     {"Спасибо за прохождение игры. Продолжение уже в разработке! Если Вам понравилась игра, поставьте оценку в Google Play :)",
      "Thanks for playing the game. The sequel is already in development! If you like the game, rate it on Google Play :)",
      "Obrigado por jogar o jogo. A sequencia ja esta em desenvolvimento! Se voce gosta do jogo, avalie-o no Google Play :)"}},
    {"ArcadeInfoTarvik",
     {"Тарвика",
      "Tarvik",
      "Tarvik"}},
    {"ArcadeInfoVoviz",
     {"Вируса",
      "Voviz",
      "Voviz"}},
    // The player's menus and save slots.
    {"MenuContinue", {"Продолжить", "Continue", "Continuar"}},
    {"MenuNewGame", {"Новая игра", "New game", "Novo jogo"}},
    {"MenuLoad", {"Загрузить", "Load", "Carregar"}},
    {"MenuSave", {"Сохранить", "Save", "Salvar"}},
    {"MenuSettings", {"Настройки", "Settings", "Configurações"}},
    {"MenuQuit", {"Выйти из игры", "Quit", "Sair"}},
    {"MenuResume", {"Вернуться в игру", "Resume", "Retomar"}},
    {"MenuHistory", {"История", "History", "Histórico"}},
    {"MenuTitle", {"Главное меню", "Title screen", "Tela inicial"}},
    {"MenuGame", {"Меню", "Menu", "Menu"}},
    {"MenuYes", {"Да", "Yes", "Sim"}},
    {"MenuNo", {"Нет", "No", "Não"}},
    {"MenuClose", {"Закрыть", "Close", "Fechar"}},
    {"NewGameConfirm",
     {"Начать новую игру? Текущая игра будет потеряна, если она не сохранена в ячейку.",
      "Start a new game? The game under way is lost unless it is kept in a save slot.",
      "Começar um novo jogo? O jogo atual será perdido se não estiver guardado num espaço de salvamento."}},
    {"SlotsSaveTitle", {"Сохранить игру", "Save game", "Salvar jogo"}},
    {"SlotsLoadTitle", {"Загрузить игру", "Load game", "Carregar jogo"}},
    {"SlotEmpty", {"Пустая ячейка", "Empty slot", "Espaço vazio"}},
    {"SlotQuick", {"Быстрое сохранение", "Quick save", "Salvamento rápido"}},
    {"SlotDamaged", {"Сохранение повреждено", "This save cannot be read", "Este salvamento não pode ser lido"}},
    {"SlotOverwrite", {"Записать поверх этого сохранения?", "Overwrite this save?", "Substituir este salvamento?"}},
    {"SlotDelete", {"Удалить это сохранение?", "Delete this save?", "Excluir este salvamento?"}},
    {"SlotDeleteButton", {"Удалить", "Delete", "Excluir"}},
    {"SlotPage", {"Страница", "Page", "Página"}},
    {"SlotArcade", {"Синхронизация «Возуро 360»", "Vozuro 360 synchronisation", "Sincronização Vozuro 360"}},
    {"SlotPrologue", {"Пролог", "Prologue", "Prólogo"}},
    {"QuickSaved", {"Игра сохранена в ячейку быстрого сохранения.", "The game was saved in the quick save slot.",
                    "O jogo foi salvo no espaço de salvamento rápido."}},
    {"QuickNone", {"Быстрого сохранения ещё нет.", "There is no quick save yet.", "Ainda não há salvamento rápido."}},
    {"HeroTarvik", {"Тарвик", "Tarvik", "Tarvik"}},
    {"HeroVoviz", {"Вирус", "Voviz", "Voviz"}},
    {"VoiceOn",
     {"Озвучивание включено.",
      "Self-voicing on.",
      "Narração ativada."}},
    {"VoiceOff",
     {"Озвучивание выключено.",
      "Self-voicing off.",
      "Narração desativada."}},
};

// Zedorarar and BarFight are left out on purpose: they have no name.
constexpr LocationEntry kLocations[] = {
    {Location::Portal, {"Пустырь Мертвого Часа", "Wasteland of the Dead Hour", "Deserto da Hora Morta"}},
    {Location::CityLaboratory, {"Город B", "City B", "Cidade B"}},
    {Location::Laboratory, {"Научная лаборатория", "Scientific Laboratory", "Laboratório Científico"}},
    {Location::Velgrad, {"Вельград", "Velgrad", "Velgrad"}},
    {Location::HomeBedroom, {"Спальня", "Bedroom", "Quarto"}},
    {Location::HomeKitchen, {"Кухня", "Kitchen", "Cozinha"}},
    {Location::Waterfall, {"Водопад Келли", "Waterfall Kelly", "Cachoeira Kelly"}},
    {Location::HomeHallway, {"Прихожая", "Hallway", "Antecâmara"}},
    {Location::Vigiriya, {"Район Вигирия", "Vigiriya District", "Area de Vigiria"}},
    {Location::Cave, {"Паучий Грот", "Spider Grotto", "Gruta das Aranhas"}},
    {Location::PradatoryPath, {"Хищная тропа", "Predatory Path", "Estrada Predatória"}},
    {Location::Etale, {"Город Етале", "City of Etale", "Cidade de Etale"}},
    {Location::SuperMarket, {"Супермаркет", "Supermarket", "Supermercado"}},
    {Location::North, {"Замок Веков", "Castle of the Ages", "Castelo das Eras"}},
    {Location::Dump, {"Мёртвый город", "Dead City", "Cidade morta"}},
    {Location::HighwayA, {"Магистраль А", "Highway A", "Rodovia A"}},
    {Location::HighwayB, {"Магистраль В", "Highway B", "Rodovia B"}},
    {Location::Bar, {"Бар «Большая глотка»", "The Big Gulp Bar", "Bar «Garganta Grande»"}},
    {Location::BarLoc, {"Район Фелине", "Feline District", "Área Felina"}},
    {Location::PredatoryHome, {"Заброшенный дом", "Abandoned house", "Casa abandonada"}},
    {Location::Shinava, {"Окраина Шинава", "Outskirts of Shinawa", "Arredores de Shinava"}},
    {Location::Kagiyar, {"Деревня Кагияр", "Kagiyar Village", "Vila de Kagiyar"}},
};

// The four messages; a number goes where "{0}" stands, an item name or a
// class letter between the Before and After parts.
constexpr Texts kRewardExp = {
    "Получено : {0} единиц опыта.",
    "Received: {0} units of experience.",
    "Recebido: {0} pontos de experiência."};
// WithNumber searches for the slot, so each translation may put it wherever its grammar wants. 50
// coins in English give "Received : 50 coins."
constexpr Texts kRewardCoins = {"Получено : {0} монет.", "Received : {0} coins.", "Recebido: {0} moedas."};
// The trailing space is part of the text, because Around puts nothing between the pieces.
constexpr Texts kRewardItemBefore = {"Получен предмет: ", "Item received: ", "Item recebido: "};
// The leading space parts the item name from the count. The count is fixed text, so one message
// speaks of one piece.
constexpr Texts kRewardItemAfter = {" 1шт.", " 1 pc.", " 1 pc."};
// The class letter follows directly. Level 3 in English reads "To continue syncing, you must be an
// A class hero."
constexpr Texts kNeedCharacterLvlBefore = {
    "Для продолжения синхронизации вы должны быть героем ",
    "To continue syncing, you must be an ",
    "Você deve ser um herói da classe "};
// Starts with a space in each language to keep the letter apart from the next word.
constexpr Texts kNeedCharacterLvlAfter = {" класса.", " class hero.", " para continuar sincronizando."};

// The reason is the system's own words ("No space left on device").
constexpr Texts kSaveFailedBefore = {"Не удалось сохранить прогресс: ", "Progress could not be saved: ",
                                     "Não foi possível salvar o progresso: "};
// The same full stop three times, since Around picks a column from both parts. A reason that
// brings its own full stop would end with two.
constexpr Texts kSaveFailedAfter = {".", ".", "."};

// Has to match the spelling in the formats exactly: WithNumber looks for these three characters
// and replaces just as many.
constexpr std::string_view kNumberSlot = "{0}";

// The column of the current language, or nothing for a value outside lng.
std::optional<std::size_t> Column() {
  // Texts may be asked for before the state exists; callers that go through Column then get an
  // empty string.
  if (!SS::sv) return std::nullopt;
  // The cast makes the enumerator the column index, so the order of lng and the order of the texts
  // in each row have to change together.
  const int lang = static_cast<int>(SS::sv->Lang);
  // Both ends are checked as int: a negative value converted to size_t first would become a huge
  // index. With three texts, 0 to 2 pass, and 3 or -1 give nothing.
  if (lang < 0 || lang >= static_cast<int>(std::tuple_size_v<Texts>)) return std::nullopt;
  return static_cast<std::size_t>(lang);
}

// Picks the format for the current language and puts the number in its slot. With English and 25,
// kRewardExp becomes "Received: 25 units of experience."
std::string WithNumber(const Texts& format, int number) {
  const auto column = Column();
  if (!column) return {};
  // A copy, because the tables are constant and the replacement below changes the text.
  std::string text(format[*column]);
  const auto slot = text.find(kNumberSlot);
  // Replaces the first slot only. A format without one is returned as it stands, since replace
  // with npos as the position would throw. The number is printed plainly, with a minus sign if
  // negative and no grouping of thousands.
  if (slot != std::string::npos) text.replace(slot, kNumberSlot.size(), std::to_string(number));
  return text;
}

// Joins the three pieces in the given column. The column indexes both arrays unchecked, so it has
// to come from Column. The middle is added as it is and not searched for a number slot, so an item
// name or a reason may contain any characters.
std::string Around(const Texts& before, const std::string& middle, const Texts& after, std::size_t column) {
  std::string text(before[column]);
  text += middle;
  text += after[column];
  return text;
}

}  // namespace

// Chooses among texts the caller already holds instead of a table. SS::sv has to be set before the
// call. The result refers to one of the arguments, so it lives no longer than that string: copy it
// when the arguments are temporaries.
const std::string& LaungeSystem::InLang(const std::string& rus, const std::string& eng, const std::string& por) {
  // Static, so that the reference returned for an unlisted language stays valid after the call.
  static const std::string none;
  // There is no default case: a value outside the three languages leaves the switch and reaches
  // the empty string below.
  switch (SS::sv->Lang) {
    case lng::rus: return rus;
    case lng::eng: return eng;
    case lng::por: return por;
  }
  return none;
}

// Looks a word up in a language given by number, whatever the player's own language is, and
// therefore works without SS::sv. WordIn("MenuYes", 1) gives "Yes", and 2 gives "Sim".
std::string LaungeSystem::WordIn(const std::string& word, int language) {
  // The same range check as in Column; it has to come before the cast to size_t in the loop.
  if (language < 0 || language >= static_cast<int>(std::tuple_size_v<Texts>)) return {};
  for (const WordEntry& entry : kWords) {
    // The first row with the key wins, so a second row with the same key further down would not be
    // reached.
    if (entry.key == word) return std::string(entry.text[static_cast<std::size_t>(language)]);
  }
  // A key missing from the table gives an empty string, not the key itself.
  return {};
}

// The lookup for the current language. The key has to match in full, including case and
// punctuation: "Продолжить?" is found with its question mark and not without it. An empty result
// can mean either no usable language or an unknown key; the caller cannot tell which.
std::string LaungeSystem::Word(const std::string& word) {
  const auto column = Column();
  // Without a usable language the search is skipped, as there would be no column to read.
  if (!column) return {};
  for (const WordEntry& entry : kWords) {
    if (entry.key == word) return std::string(entry.text[*column]);
  }
  return {};
}

// The name of the place the player is in now. SS::sv is read here, before the check inside
// NameLocOf, so it has to be set already.
std::string LaungeSystem::NameLoc() { return NameLocOf(SS::sv->CrntLoc); }

// Names any location in the current language, not just the player's own. The language still comes
// from SS::sv, and without it the name is empty.
std::string LaungeSystem::NameLocOf(Location current) {
  const auto column = Column();
  if (!column) return {};
  for (const LocationEntry& entry : kLocations) {
    if (entry.location == current) return std::string(entry.text[*column]);
  }
  // Reached by Zedorarar and BarFight too, so callers have to cope with a location whose name is
  // empty.
  return {};
}

// The amount is put in as given; zero and negative numbers are not filtered out, so a caller that
// wants no message for them has to check first.
std::string LaungeSystem::RewardExp(int exp) { return WithNumber(kRewardExp, exp); }

// One wording serves each amount, as the number does not change the words around it.
std::string LaungeSystem::RewardCoins(int coins) { return WithNumber(kRewardCoins, coins); }

// Translates the item's name if it can, then sets it between the two parts of the message. An item
// shown as "Katana" reads "Item received: Katana 1 pc." in English.
std::string LaungeSystem::RewardItem(const std::string& nameItem) {
  const auto column = Column();
  if (!column) return {};
  // The test comes first because calling an empty std::function throws. Whatever the translator
  // returns is shown, even an empty string.
  const std::string shown = NameLang ? NameLang(nameItem) : nameItem;
  return Around(kRewardItemBefore, shown, kRewardItemAfter, *column);
}

// Takes the level as a number and shows it as a class letter: 2 in English reads "To continue
// syncing, you must be an B class hero."
std::string LaungeSystem::NeedCharacterLvl(int lvl) {
  const auto column = Column();
  if (!column) return {};
  // The letter is the same in each language, so only the text around it depends on the column.
  return Around(kNeedCharacterLvlBefore, ClassLetter(lvl), kNeedCharacterLvlAfter, *column);
}

// Wraps the reason without translating it, so its language may differ from the sentence around it.
// An empty result means there was no usable language, not that the save succeeded.
std::string LaungeSystem::SaveFailed(const std::string& reason) {
  const auto column = Column();
  if (!column) return {};
  return Around(kSaveFailedBefore, reason, kSaveFailedAfter, *column);
}

// Levels 2, 3 and 4 have letters of their own. Any other number, such as 1, 0, -1 or 5, gives "C",
// so the result is never empty and an out-of-range level looks like the lowest class.
std::string LaungeSystem::ClassLetter(int lvl) {
  switch (lvl) {
    case 2:
      return "B";
    case 3:
      return "A";
    case 4:
      return "S";
    default:
      return "C";
  }
}
