// The module's own memory with the default limits: the writable static data of the library as it is built
// (.data with the tables that are relocated at load, and .bss), and what the game takes when it starts a
// map: through TagMalloc, the entity and client arrays among it, and from the heap by its own code. The
// library's read-only part (code, constants, relocations, unwinding tables) is told apart, since the
// processes that load it share it; with_code_KiB adds it to the rest.
#include "tests/bench/heap_counter.h"
#include "tests/bench/stage.h"

#include <benchmark/benchmark.h>
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

struct StaticData {
    std::uint64_t data = 0;      // writable, from the file
    std::uint64_t bss = 0;       // writable, zero-filled at load
    std::uint64_t read_only = 0; // code and constants, shared between processes
};

template <typename Record>
Record read_at(const std::vector<char>& file, std::uint64_t offset)
{
    Record record{};
    if (offset + sizeof(Record) > file.size())
        throw std::runtime_error("The game library is cut short");
    std::memcpy(&record, file.data() + offset, sizeof(Record));
    return record;
}

StaticData static_data_of(const char* library)
{
    std::ifstream stream(library, std::ios::binary);
    const std::vector<char> file{std::istreambuf_iterator<char>(stream), {}};
    const auto header = read_at<Elf64_Ehdr>(file, 0);
    if (file.size() < SELFMAG || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error(std::string(library) + " is no 64-bit library");

    const auto section = [&](unsigned index) {
        return read_at<Elf64_Shdr>(file, header.e_shoff + std::uint64_t{index} * header.e_shentsize);
    };
    StaticData found;
    for (unsigned index = 0; index < header.e_shnum; ++index) {
        const Elf64_Shdr shown = section(index);
        if (!(shown.sh_flags & SHF_ALLOC))
            continue;
        if (shown.sh_flags & SHF_WRITE)
            (shown.sh_type == SHT_NOBITS ? found.bss : found.data) += shown.sh_size;
        else
            found.read_only += shown.sh_size;
    }
    return found;
}

constexpr double KIB = 1024;

void module_memory(benchmark::State& state)
{
    const StaticData library = static_data_of(GAME_LIBRARY);
    std::uint64_t tagged = 0;
    std::uint64_t heap = 0;
    Cost start;
    for (auto _ : state) {
        Stage stage;
        const std::uint64_t heap_before = game_heap_bytes();
        start = stage.measure([&] { stage.start(""); });
        state.SetIterationTime(start.module_ms / 1000);
        tagged = stage.server().engine().memory.byte_count();
        heap = game_heap_bytes() - heap_before;
    }
    state.counters["tagged_allocs"] = static_cast<double>(start.tagged_allocations);
    state.counters["heap_allocs"] = static_cast<double>(start.heap_allocations);
    state.counters["data_KiB"] = static_cast<double>(library.data) / KIB;
    state.counters["bss_KiB"] = static_cast<double>(library.bss) / KIB;
    state.counters["tagged_KiB"] = static_cast<double>(tagged) / KIB;
    state.counters["heap_KiB"] = static_cast<double>(heap) / KIB;
    const std::uint64_t own = library.data + library.bss + tagged + heap;
    state.counters["total_KiB"] = static_cast<double>(own) / KIB;
    state.counters["read_only_KiB"] = static_cast<double>(library.read_only) / KIB;
    state.counters["with_code_KiB"] = static_cast<double>(own + library.read_only) / KIB;
}

} // namespace

BENCHMARK(module_memory)
    ->Name("the module's memory with the default limits")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
