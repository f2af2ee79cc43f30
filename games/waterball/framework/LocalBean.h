#pragma once
// The configuration-table format: a big-endian row count, then rows of a 16-bit row length and
// the row's fields back to back. A row class (bean) reads its own fields; a model reads a whole
// table once from "Pack/ExcelData/" and indexes it by ID.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "games/waterball/framework/TypeName.h"
#include "platform/core/Debug.h"

namespace skorvel::waterball::LocalModels {

// A read past the end or a string length below 2: the table stops loading there.
class TableReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BeanBuilder {
public:
    virtual ~BeanBuilder() = default;
    virtual std::shared_ptr<class LocalBean> createBean() const = 0;
    virtual std::string GetFilename() const = 0;
};

class LocalBean : public BeanBuilder {
public:
    static constexpr int64_t time_factor = 10000;
    // 1970-01-01 00:00:00 in 100-ns ticks since 0001-01-01.
    static constexpr int64_t t19700101 = 621355968000000000;

    // Reads the row at startPos; returns where the next row starts, or -1 when readImpl fails.
    int readFromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes, int startPos);
    int16_t getLength() const { return messageLength; }

    int16_t readShort();
    int32_t readInt();
    int64_t readLong();
    float readFloat();
    double readDouble();
    // True only for the 16-bit value 1.
    bool readBool();
    // Milliseconds since 1970-01-01, as clock ticks.
    int64_t readDate();
    // A 16-bit length that counts its own two bytes, then that many bytes less two of UTF-8.
    std::string readLocalString();
    std::string readCommonString() { return readLocalString(); }
    static std::string toCommonString(std::string text) { return text; }
    void readBytes(uint8_t* datas, int buffLength);

protected:
    virtual bool readImpl() = 0;

    int16_t messageLength = 0;
    int32_t position = 0;
    std::shared_ptr<const std::vector<uint8_t>> raws;
};

template <class T, class Key>
class LocalModel {
public:
    static constexpr const char* kFolder = "Pack/ExcelData/";

    virtual ~LocalModel() = default;

    virtual std::shared_ptr<T> GetBuilder() const = 0;
    virtual Key GetBeanKey(const T& bean) const = 0;
    virtual void ArrangeElements() {
        for (const auto& bean : beans) beansMap[GetBeanKey(*bean)] = bean;
    }

    static std::string GetDbFileName(const std::string& filename) { return kFolder + filename; }
    static int32_t GetElementCount(const std::vector<uint8_t>& bytes) {
        if (bytes.size() < 4) throw TableReadError("read past the end of the table at byte 0");
        return static_cast<int32_t>((uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) |
                                    (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]});
    }

    // A missing table, a failing row or a read error leaves the rows read so far.
    bool ReadFromFile();
    void initialise() {
        ReadFromFile();
        ArrangeElements();
    }

    const std::vector<std::shared_ptr<T>>& GetAllElement() const { return beans; }
    std::shared_ptr<T> GetElementById(Key key) const {
        auto it = beansMap.find(key);
        if (it != beansMap.end()) return it->second;
        engine::Debug::LogWarning(FullTypeName(typeid(*this)) + " find element Error key = " + std::to_string(key));
        return nullptr;
    }

    std::vector<std::shared_ptr<T>> beans;
    std::map<Key, std::shared_ptr<T>> beansMap;

protected:
    // Implementations call initialise() at the end of their own constructor, where the virtual
    // builder and key are theirs.
    LocalModel() = default;
};

// Loads the table's bytes from the resources; empty when the table is missing.
std::shared_ptr<const std::vector<uint8_t>> LoadTableBytes(const std::string& path);

template <class T, class Key>
bool LocalModel<T, Key>::ReadFromFile() {
    const std::shared_ptr<T> builder = GetBuilder();
    const std::string path = GetDbFileName(builder->GetFilename());
    const auto bytes = LoadTableBytes(path);
    if (!bytes || bytes->empty()) {
        engine::Debug::LogError("Config file:" + path + " not Find");
        return false;
    }
    try {
        const int32_t count = GetElementCount(*bytes);
        int position = 4;
        for (int32_t i = 0; i < count; ++i) {
            auto bean = std::static_pointer_cast<T>(builder->createBean());
            position = bean->readFromBytes(bytes, position);
            beans.push_back(bean);
            if (position < 0) {
                engine::Debug::LogError("read resource file failed :: " + path);
                return false;
            }
        }
    } catch (const TableReadError& e) {
        engine::Debug::Log(e.what());
        return false;
    }
    return true;
}

}  // namespace skorvel::waterball::LocalModels
