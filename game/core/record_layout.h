// How a record in memory maps to its image in a save file, which is its form on a 32-bit machine.
// Between one pointer and the next the two are the same bytes, so a layout is a list of such runs and a list
// of the references to convert. It is worked out from the field tables while compiling.
#pragma once

#include "game/core/fields.h"

#include <algorithm>
#include <array>
#include <initializer_list>

constexpr int ENTITY_IMAGE_SIZE = 1160;
constexpr int LEVEL_IMAGE_SIZE = 304;
constexpr int CLIENT_IMAGE_SIZE = 4016;
constexpr int GAME_IMAGE_SIZE = 1564;

// Bytes that are not copied. Unless a reference is stored there, the image holds 0.
struct Gap {
    int offset;
    int size;
    int image_offset;
    int image_size;
};

struct Run {
    int offset;
    int image_offset;
    int size;
};

class RecordLayout {
public:
    constexpr RecordLayout(int size, int size_of_image,
                           std::initializer_list<std::span<const SaveField>> tables,
                           std::span<const Gap> other_gaps)
        : image_size(size_of_image)
    {
        for (const std::span<const SaveField> table : tables) {
            for (const SaveField& row : table) {
                if (row.image_offset != SaveField::NOT_CONVERTED)
                    rows[row_count++] = row;
            }
        }

        std::array<Gap, CAPACITY> gaps{};
        auto end = std::copy(other_gaps.begin(), other_gaps.end(), gaps.begin());
        for (const SaveField& row : references())
            *end++ = {row.offset, sizeof(void*), row.image_offset, sizeof(std::int32_t)};
        *end++ = {size, 0, image_size, 0};
        std::sort(gaps.begin(), end, [](const Gap& a, const Gap& b) { return a.offset < b.offset; });
        find_runs({gaps.begin(), end});
    }

    // In the order of their tables, which is that of the texts in a file.
    constexpr std::span<const SaveField> references() const { return {rows.data(), row_count}; }
    constexpr std::span<const Run> runs() const { return {plain.data(), run_count}; }

    // Whether every run is as long in memory as in the image, but for the padding that aligns what follows.
    constexpr bool adds_up() const { return consistent; }

    int image_size;

private:
    static constexpr std::size_t CAPACITY = 80;

    constexpr void find_runs(std::span<const Gap> gaps)
    {
        constexpr int ALIGNMENT = alignof(void*);
        Run run{};
        for (const Gap& gap : gaps) {
            run.size = gap.image_offset - run.image_offset;
            const int end = run.offset + run.size;
            const int aligned_end = (end + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
            if (run.size < 0 || (gap.offset != end && gap.offset != aligned_end))
                consistent = false;
            if (run.size > 0)
                plain[run_count++] = run;
            run = {gap.offset + gap.size, gap.image_offset + gap.image_size};
        }
    }

    std::array<SaveField, CAPACITY> rows{};
    std::array<Run, CAPACITY> plain{};
    std::size_t row_count = 0;
    std::size_t run_count = 0;
    bool consistent = true;
};

extern const RecordLayout ENTITY_LAYOUT, LEVEL_LAYOUT, CLIENT_LAYOUT, GAME_LAYOUT;
