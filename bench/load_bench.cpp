// Reading the largest module of the content and building it on a stage.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/families.h"
#include "runtime/content/module_reader.h"
#include "runtime/core/loader_slot.h"
#include "runtime/testing/player.h"

namespace {

namespace fs = std::filesystem;

// The largest module file under the content folder that reads; the busy
// fixture when none does.
std::pair<fs::path, std::string> largestModule() {
    // Size comes first in the pair, so comparing pairs compares bytes, and the path only decides
    // between files of equal size.
    std::vector<std::pair<uintmax_t, fs::path>> files;
    std::error_code ec;
    // With `ec` given, a missing folder makes the walk empty instead of throwing, and the fixture
    // is then used.
    for (const auto& e : fs::recursive_directory_iterator(BENCH_CONTENT, ec)) {
        if (e.path().extension() != ".json") continue;
        std::ifstream in(e.path());
        // A file shorter than 512 bytes leaves the rest of the string as NULs, which does not
        // hinder the search.
        std::string head(512, '\0');
        in.read(head.data(), 512);
        if (head.find("pinyin-module/1") != std::string::npos) files.emplace_back(e.file_size(), e.path());
    }
    // Sorting through reverse iterators puts the largest file first, so the loop below can return
    // at the first one that reads.
    std::sort(files.rbegin(), files.rend());
    for (const auto& [size, file] : files) {
        auto rel = fs::relative(file, BENCH_CONTENT).replace_extension().generic_string();
        content::ModuleReader reader{content::ContentRoot(BENCH_CONTENT)};
        if (std::holds_alternative<std::shared_ptr<const rt::ModuleDefinition>>(reader.read(rel)))
            return {BENCH_CONTENT, rel};
    }
    return {BENCH_FIXTURES, "busy"};
}

void readAndBuild(benchmark::State& state) {
    const auto [dir, module] = largestModule();
    state.SetLabel(module);
    testing_player::Player player(dir, course::allFamilies());
    for (auto _ : state) {
        content::ModuleReader reader{content::ContentRoot(dir)};  // nothing cached between runs
        benchmark::DoNotOptimize(&rt::startRoot(player.stage(), reader.read(module)));
        // Emptying the stage is not timed, yet it must happen in every run, or each module would
        // be built beside those of the runs before.
        state.PauseTiming();
        player.stage().removeAllChildren();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(fs::file_size(fs::path(dir) / (module + ".json")));
}
BENCHMARK(readAndBuild)->Name("ReadAndBuildLargestModule")->Unit(benchmark::kMillisecond);

}  // namespace
