/*
 * Saves a record as an image of layout.image_size bytes and rebuilds it on load. Plain data moves
 * in runs; each reference is replaced by a 32-bit word: a text's size, an index into a table, or a
 * code for an enrolled callback. The texts follow the image with no marks between them, so writing
 * and reading must both walk layout.references() in the same order. On load each word is checked
 * before it becomes a pointer, and a bad one ends in SaveReader::fail or refuse, which never
 * return.
 */
#include "game/core/save_file.h"

#include "game/core/code_positions.h"
#include "game/core/entities.h"
#include "game/core/record_layout.h"
#include "game/items/table.h"

#include <cstring>
#include <utility>

namespace {

// Not 0, because index 0 is a real element of a table.
constexpr std::int32_t NO_INDEX = -1;
constexpr std::int32_t MAX_TEXT_SIZE = 4096; // far more than a map can give

using Image = std::array<std::byte, CLIENT_IMAGE_SIZE>; // the largest

// Value must have the exact width stored at the offset: a pointer in a record, an int32 in an
// image. Copying bytes also works where the offset is not aligned for the type.
template <typename Value>
Value value_at(const void* bytes, int offset)
{
    Value value;
    std::memcpy(&value, static_cast<const std::byte*>(bytes) + offset, sizeof value);
    return value;
}

template <typename Value>
void put_at(void* bytes, int offset, Value value)
{
    std::memcpy(static_cast<std::byte*>(bytes) + offset, &value, sizeof value);
}

// Counts the terminator, so that null and the empty text stay apart: null gives 0, "" gives 1,
// "abc" gives 4.
std::int32_t size_of_text(const char* text)
{
    return text ? static_cast<std::int32_t>(std::strlen(text) + 1) : 0;
}

// What the image holds in the place of a reference.
std::int32_t WriteField1(const SaveField& row, const void* record)
{
    const void* target = value_at<const void*>(record, row.offset);
    switch (row.kind) {
    case SAVEFIELD_LEVEL_STRING:
        return size_of_text(static_cast<const char*>(target));
    case SAVEFIELD_ENTITY:
        return target ? slot_of(static_cast<const GameEntity*>(target)) : NO_INDEX;
    case SAVEFIELD_ITEM:
        return target ? index_of(static_cast<const ItemDef*>(target)) : NO_INDEX;
    default: // a Reference has no other kinds than these and the enrolled ones
        return static_cast<std::int32_t>(FindAddressInSegList(static_cast<const Enrolment*>(target)));
    }
}

// Writes exactly as many bytes as WriteField1 put into the image for this row, and nothing for a
// null text.
void WriteField2(std::FILE* file, const SaveField& row, const void* record)
{
    if (row.kind != SAVEFIELD_LEVEL_STRING)
        return;
    if (const char* text = value_at<const char*>(record, row.offset))
        std::fwrite(text, 1, size_of_text(text), file);
}

const char* read_text(SaveReader& file, const SaveField& row, std::int32_t size)
{
    if (size == 0)
        return nullptr;
    // Checked before the size is used, since a negative one would turn into a huge count in the
    // read.
    if (size < 0 || size > MAX_TEXT_SIZE)
        file.refuse("a text is too long", row.name);

    char* text = static_cast<char*>(gi.TagMalloc(size, MEMTAG_LEVEL));
    file.read(text, size);
    // The size is at least 1 here, so the index is valid. Without a zero at the end, later string
    // calls would run past the allocation.
    if (text[size - 1] != '\0')
        file.refuse("a text is not terminated", row.name);
    return text;
}

template <typename Element>
const Element* element_at(SaveReader& file, const SaveField& row, const Element* table, int count,
                          std::int32_t index)
{
    // With a count of 10, the words -1 to 9 pass, and -1 becomes null.
    if (index < NO_INDEX || index >= count)
        file.refuse("an index lies outside its table", row.name);
    return index == NO_INDEX ? nullptr : &table[index];
}

const Enrolment* enrolment_of(SaveReader& file, const SaveField& row, std::uint32_t code)
{
    // Both forms of "no callback" must be caught before the lookup, which treats a code it cannot
    // translate as fatal.
    if (code == 0 || group_of(code) == group_of(NO_CODE_POSITION))
        return nullptr;

    const Enrolment* enrolment = ExpandAddressInSegList(code);
    if (!enrolment)
        file.fail("ReadEdict: can't translate offset/segment to code position");
    // The group stands for the signature. A known function of another group would otherwise be
    // called through the wrong type.
    if (group_of(code) != row.group)
        file.refuse("a callback has the wrong signature", row.name);
    return enrolment;
}

// What the record holds for a word of the image.
const void* ReadField(SaveReader& file, const SaveField& row, std::int32_t word)
{
    switch (row.kind) {
    case SAVEFIELD_LEVEL_STRING:
        return read_text(file, row, word);
    case SAVEFIELD_ENTITY:
        // Uses the live entity table, so g_edicts and game.maxentities must be set up before any
        // record with entity references is read.
        return element_at(file, row, g_edicts, game.maxentities, word);
    case SAVEFIELD_ITEM:
        return word == ITEMID_NONE ? nullptr : element_at(file, row, itemlist.data(), ITEM_COUNT, word);
    case SAVEFIELD_FUNCTION:
    case SAVEFIELD_ANIMATION:
        return enrolment_of(file, row, static_cast<std::uint32_t>(word));
    default:
        file.fail("ReadEdict: unknown field type");
    }
}

} // namespace

// The bytes go out in the machine's own order, and read_word takes them back the same way.
void write_word(std::FILE* file, std::int32_t word)
{
    std::fwrite(&word, sizeof word, 1, file);
}

void write_record(std::FILE* file, const RecordLayout& layout, const void* record)
{
    // Zeroed, so that bytes covered by neither a run nor a reference are the same in every save.
    Image image{};
    for (const Run& run : layout.runs())
        std::memcpy(&image[run.image_offset], static_cast<const std::byte*>(record) + run.offset, run.size);
    for (const SaveField& row : layout.references())
        put_at(image.data(), row.image_offset, WriteField1(row, record));

    std::fwrite(image.data(), 1, layout.image_size, file);
    for (const SaveField& row : layout.references())
        WriteField2(file, row, record);
}

// Keeps the pointer and not a copy: the name must outlive the reader, as later error messages use
// it.
SaveReader::SaveReader(const char* file_name) : name(file_name), file(std::fopen(file_name, "rb"))
{
    if (!file)
        gi.error("Couldn't open %s", name);
}

bool SaveReader::try_read(void* bytes, std::size_t size)
{
    return std::fread(bytes, 1, size, file) == size;
}

void SaveReader::read(void* bytes, std::size_t size)
{
    if (!try_read(bytes, size))
        refuse("it ends too soon");
}

std::int32_t SaveReader::read_word()
{
    std::int32_t word = 0;
    read(&word, sizeof word);
    return word;
}

void SaveReader::read_record(const RecordLayout& layout, void* record)
{
    Image image;
    read(image.data(), layout.image_size);
    for (const Run& run : layout.runs())
        std::memcpy(static_cast<std::byte*>(record) + run.offset, &image[run.image_offset], run.size);
    // Reading a text also moves the file on to the next one, so this loop cannot be reordered or
    // skip a row.
    for (const SaveField& row : layout.references())
        put_at(record, row.offset,
               ReadField(*this, row, value_at<std::int32_t>(image.data(), row.image_offset)));
}

// Ends the use of the reader: the file is null afterwards, and no read, fail or refuse may follow.
void SaveReader::close()
{
    std::fclose(std::exchange(file, nullptr));
}

void SaveReader::fail(const char* message)
{
    close();
    gi.error("%s", message);
}

void SaveReader::refuse(const char* flaw, const char* field)
{
    close();
    if (field)
        gi.error("%s is damaged: %s (%s)", name, flaw, field);
    gi.error("%s is damaged: %s", name, flaw);
}
