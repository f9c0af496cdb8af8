// Records on their way into a save file and back: the image, then its texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

class RecordLayout;

// A failure shows in the file's error flag.
void write_word(std::FILE* file, std::int32_t word);
void write_record(std::FILE* file, const RecordLayout& layout, const void* record);

// A file that is being loaded. Whatever is wrong with it is fatal, and closes it first. It has no destructor,
// as gi.error would not run one.
class SaveReader {
public:
    explicit SaveReader(const char* file_name);

    // False when the file ends first.
    [[nodiscard]] bool try_read(void* bytes, std::size_t size);

    void read(void* bytes, std::size_t size);
    std::int32_t read_word();

    // Leaves the pointers that are not saved as they are. Texts are taken from the level's memory.
    void read_record(const RecordLayout& layout, void* record);

    void close();
    [[noreturn]] void fail(const char* message);

    // Says that the file is damaged, and how.
    [[noreturn]] void refuse(const char* flaw, const char* field = nullptr);

private:
    const char* name;
    std::FILE* file;
};
