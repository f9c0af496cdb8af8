// Feeds files to a fuzz target without the fuzzer: each file named, and each file in a folder named, in
// the order of their names. CI replays in this way the inputs that once failed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputs_in(const fs::path& path)
{
    if (!fs::is_directory(path))
        return {path};
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    // Listed before the target runs, for it changes the working directory.
    std::vector<fs::path> files;
    for (int arg = 1; arg < argc; ++arg) {
        for (const fs::path& file : inputs_in(fs::absolute(argv[arg])))
            files.push_back(file);
    }
    int replayed = 0;
    for (const fs::path& file : files) {
        {
            std::ifstream stream(file, std::ios::binary);
            if (!stream) {
                std::fprintf(stderr, "Can't read %s\n", file.c_str());
                return 1;
            }
            const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(stream), {}};
            std::printf("%s\n", file.c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++replayed;
        }
    }
    std::printf("Replayed %d inputs\n", replayed);
    return replayed > 0 ? 0 : 1;
}
