// Loading the grid localiser's translation file: a file of 20,000 and one of
// 200,000 languages (sections of two texts each), against reading the larger
// file's bytes alone. Loading must grow with the size of the file: the last
// lines print the ratio of the two loads (ten times the sections) and that
// of the larger load to its plain read.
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
BENCHMARK(BM_LoadTranslationFile)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
    best.PrintRatio("ten times the languages", "BM_LoadTranslationFile/20000", "BM_LoadTranslationFile/200000", 13);
    best.PrintRatio("load / plain read", "BM_ReadTranslationFileBytes/200000", "BM_LoadTranslationFile/200000", 50);
  });
  return keldo::RunInterleaved(argc, argv, reporter);
}
