// Loading the grid localiser's translation file: files of 20,000, 100,000
// and 200,000 languages (sections of two texts each, 2.8 MB to 28 MB), and
// reading the largest file's bytes alone. Loading must grow with the size
// of the file: the last line prints the ratio of the 200,000 load to the
// 100,000 one (twice the size; both beyond the processor's caches, which the
// smallest file still fits); the plain read is the floor of any load.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench/support/BestTimes.h"
#include "framework/CxLocalizer.h"
#include "framework/IniFile.h"

namespace {

// Made on first use and kept in the temporary folder.
std::string TranslationFile(int sections) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("keldo-translation-bench-" + std::to_string(sections) + ".ini");
  if (!std::filesystem::exists(path)) {
    const std::string part = path.string() + ".part";
    {
      std::ofstream out(part);
      for (int i = 0; i < sections; ++i) {
        out << "[Idioma " << i << "]\nGridNoDataInfo=<Nenhum registro " << i
            << ">\nGridGroupByBoxCaption=Arraste um cabeçalho de coluna aqui para agrupar por ela\n";
      }
    }
    std::filesystem::rename(part, path);
  }
  return path.string();
}

void BM_LoadTranslationFile(benchmark::State& state) {
  const std::string path = TranslationFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    keldo::TcxLocalizer localizer(nullptr);
    localizer.LoadFromFile(path);
    benchmark::DoNotOptimize(localizer.LanguageCount());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_LoadTranslationFile)->Arg(20000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_ReadTranslationFileBytes(benchmark::State& state) {
  const std::string path = TranslationFile(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(keldo::ReadRegularFile(path).size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadTranslationFileBytes)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  keldo::BestTimesReporter reporter([](const keldo::BestTimesReporter& best) {
    best.PrintRatio("twice the languages", "BM_LoadTranslationFile/100000", "BM_LoadTranslationFile/200000", 2.5);
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
