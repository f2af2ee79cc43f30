/*
 * Decodes table rows through one moving cursor. readFromBytes takes shared hold of the table,
 * reads the row length, then lets readImpl pull the fields in stored order. The typed reads all
 * end in readBytes, which moves position. The next row starts where readImpl stopped, not where
 * the length says, so readImpl must consume its row exactly.
 */
#include "games/waterball/framework/LocalBean.h"

#include <bit>
#include <cstring>

#include "platform/resources/Resources.h"

namespace skorvel::waterball::LocalModels {

std::shared_ptr<const std::vector<uint8_t>> LoadTableBytes(const std::string& path) {
    auto bytes = engine::Resources::LoadBytes(path);
    if (!bytes) return nullptr;
    return std::make_shared<const std::vector<uint8_t>>(std::move(*bytes));
}

int LocalBean::readFromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, int startPos) {
    raws = std::move(bytes);
    position = startPos;
    messageLength = readShort();
    if (!readImpl()) return -1;
    return position;
}

void LocalBean::readBytes(uint8_t* datas, int buffLength) {
    const size_t size = raws ? raws->size() : 0;
    for (int i = 0; i < buffLength; ++i) {
        // Checked before each byte, so a field cut off by the end of the table throws instead of
        // yielding a partial value.
        if (position < 0 || static_cast<size_t>(position) >= size)
            throw TableReadError("read past the end of the table at byte " + std::to_string(position));
        datas[i] = (*raws)[static_cast<size_t>(position)];
        ++position;
    }
}

namespace {
template <class U>
U BigEndian(const uint8_t* bytes) {
    U value = 0;
    // The first byte ends up highest whatever the machine's own byte order: 01 02 gives 1 * 256 +
    // 2 = 258.
    for (size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>((value << 8) | bytes[i]);
    return value;
}
}  // namespace

int16_t LocalBean::readShort() {
    uint8_t b[2];
    readBytes(b, 2);
    return static_cast<int16_t>(BigEndian<uint16_t>(b));
}

int32_t LocalBean::readInt() {
    uint8_t b[4];
    readBytes(b, 4);
    return static_cast<int32_t>(BigEndian<uint32_t>(b));
}

int64_t LocalBean::readLong() {
    uint8_t b[8];
    readBytes(b, 8);
    return static_cast<int64_t>(BigEndian<uint64_t>(b));
}

float LocalBean::readFloat() {
    uint8_t b[4];
    readBytes(b, 4);
    return std::bit_cast<float>(BigEndian<uint32_t>(b));
}

double LocalBean::readDouble() {
    uint8_t b[8];
    readBytes(b, 8);
    return std::bit_cast<double>(BigEndian<uint64_t>(b));
}

bool LocalBean::readBool() { return readShort() == 1; }

int64_t LocalBean::readDate() {
    const int at = position;
    int64_t ticks = 0;
    // One millisecond is 10000 ticks, so a stored 1000 becomes 10000000 + 621355968000000000 =
    // 621355968010000000. Either step overflowing 64 bits throws.
    if (__builtin_mul_overflow(readLong(), time_factor, &ticks) || __builtin_add_overflow(ticks, t19700101, &ticks))
        throw TableReadError("date out of range at byte " + std::to_string(at));
    return ticks;
}

std::string LocalBean::readLocalString() {
    const int at = position;
    const int16_t length = readShort();
    // The length includes its own two bytes: 5 means three bytes of text, 2 an empty string.
    if (length < 2)
        throw TableReadError("bad string length " + std::to_string(length) + " at byte " + std::to_string(at));
    std::string text(static_cast<size_t>(length - 2), '\0');
    if (!text.empty()) readBytes(reinterpret_cast<uint8_t*>(text.data()), length - 2);
    return text;
}

}  // namespace skorvel::waterball::LocalModels
