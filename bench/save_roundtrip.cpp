// One save round trip of a well-advanced game: serialise, write atomically,
// read back and parse. Goal: well under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Debug.h"
#include "platform/FileStorage.h"
#include "state/SaveFile.h"
#include "state/SS.h"

namespace {

std::shared_ptr<SS::Save> BigRecord() {
  auto save = std::make_shared<SS::Save>();
  // Counts cycle through 1 to 7: item 6 gets 7 and item 7 gets 1 again.
  for (int i = 0; i < 50; ++i) save->Tarvik->ItemsInventory.push_back({"Предмет " + std::to_string(i), i % 7 + 1});
  // Copied only after the loop above, so the player's hero carries the same fifty items; copied
  // earlier, it would start without them and the record would be smaller.
  save->Player = std::make_shared<SS::Save::Hero>(*save->Tarvik);
  for (int m = 0; m < 14; ++m) save->ActiveMissions.push_back({static_cast<Mission>(m), {}, m % 4, m == 0});
  // Every third dialog from 0 has its flag set, 67 of the 200.
  for (int d = 0; d < 200; ++d) save->Dialogs.push_back({"Диалог" + std::to_string(d), d % 3 == 0});
  save->SaveVrbls = Vrbl::DefaultList();
  return save;
}

void BM_SaveRoundTrip(benchmark::State& state) {
  Debug::SetEcho(false);
  // The process id keeps two benchmark runs at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("velgrad-bench-" + std::to_string(::getpid()));
  FileStorage storage(dir);
  const auto file = dir / "Save.json";
  // Built once before the timed loop, so filling the record is not measured.
  const auto record = BigRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SaveFile::Dump(Json(*record));
    storage.WriteText(file, text);
    SS::Save back;
    JsonReader::parse(*storage.ReadText(file)).get_to(back);  // as SaveFile::Load reads
    // Keeps the compiler from dropping the parse as unused work.
    benchmark::DoNotOptimize(back.Gem);
    bytes = text.size();
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRoundTrip)->Unit(benchmark::kMicrosecond);

// The same without the disk: what the game itself costs.
void BM_SaveSerialiseParse(benchmark::State& state) {
  const auto record = BigRecord();
  for (auto _ : state) {
    const std::string text = SaveFile::Dump(Json(*record));
    SS::Save back;
    // Parses the string just dumped, so the difference from BM_SaveRoundTrip is the storage's
    // share.
    JsonReader::parse(text).get_to(back);
    benchmark::DoNotOptimize(back.Gem);
  }
}
BENCHMARK(BM_SaveSerialiseParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
