#include "shared/LetterTable.h"
#include "shared/Module.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Makes the sample data folder current while it lives.
class InSampleFolder {
public:
    InSampleFolder() { std::filesystem::current_path(MORVALLO_SAMPLE_DATA); }
    ~InSampleFolder() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_ = std::filesystem::current_path();
};

// The whole load from the sample data folder: the file read, the 272 fields
// and the code-name tables.
void BM_ParseLetterTable(benchmark::State& state)
{
    const InSampleFolder folder;
    for (auto _ : state) {
        ParseLetterTable();
        benchmark::DoNotOptimize(LetterTable);
    }
    ResetModule();
}
BENCHMARK(BM_ParseLetterTable);

// The 272 fields alone, from the text already read: the load less its file
// access.
void BM_ReadLetterRows(benchmark::State& state)
{
    {
        const InSampleFolder folder;
        ReadDataFile();
    }
    for (auto _ : state) {
        g_ParsePos = 1;
        ReadLetterRows();
        benchmark::DoNotOptimize(LetterTable);
    }
    ResetModule();
}
BENCHMARK(BM_ReadLetterRows);

} // namespace

BENCHMARK_MAIN();
