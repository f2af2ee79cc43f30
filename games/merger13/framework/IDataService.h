/*
 * Gives callers one interface for keeping numbers, flags, strings and JSON objects under string
 * keys, with two interchangeable implementations. A typed object read goes through the
 * two-argument GetObject template, which gets the raw JSON from the implementation's one-argument
 * overload and converts it with ReadJson. Typed reads take a default and hand it back instead of
 * reporting an error. Each implementation keeps a pointer to the IJsonService given to its
 * constructor.
 */
#pragma once
// A key-value data service over the preference store: plain or secured. Objects are stored as JSON
// text through the services' JSON module.
#include <optional>
#include <string>

#include "games/merger13/framework/JsonDotNetModule.h"

namespace skorvel::merger13 {

class IDataService {
public:
    virtual ~IDataService() = default;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetObject(const std::string& key, const Json& value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual std::string GetString(const std::string& key, std::string defaultValue) = 0;
    // The stored object's JSON; none when absent or unreadable.
    virtual std::optional<Json> GetObject(const std::string& key) = 0;
    virtual void Save() = 0;
    virtual bool HasKey(const std::string& key) = 0;

    // The default when the value is absent, null or does not read as a T.
    template <class T>
    T GetObject(const std::string& key, T defaultValue) {
        // The single argument selects the virtual overload, so the lookup runs in the concrete
        // service and only the conversion happens here.
        const auto json = GetObject(key);
        // A stored null gives defaultValue even when T is an optional, which ReadJson alone would
        // have read as none.
        if (!json || json->is_null()) return defaultValue;
        // T must be default-constructible. In a record read through ReadMember, a member missing
        // from the JSON keeps what T{} gave it, not what defaultValue holds.
        T value{};
        // A failed read may have filled part of value, so the whole of it is dropped. With T =
        // int, a stored 3000000000 is above 2147483647 and gives defaultValue.
        if (!ReadJson(*json, value)) return defaultValue;
        return value;
    }
};

class PlayerPrefsModule : public IDataService {
public:
    explicit PlayerPrefsModule(IJsonService* json) : jsonService(json) {}
    // Borrowed: the class declares no destructor to free it, so the JSON service must outlive the
    // module.
    IJsonService* jsonService;

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetObject(const std::string& key, const Json& value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, std::string defaultValue) override;
    // Declaring this override hides the base class's GetObject template by name; the using
    // declaration below makes the two-argument form callable on this type again.
    std::optional<Json> GetObject(const std::string& key) override;
    using IDataService::GetObject;
    void Save() override;
    bool HasKey(const std::string& key) override;
};

class SecurePlayerPrefsModule : public IDataService {
public:
    explicit SecurePlayerPrefsModule(IJsonService* json) : jsonService(json) {}
    IJsonService* jsonService;

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetObject(const std::string& key, const Json& value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    bool GetBool(const std::string& key, bool defaultValue) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    std::string GetString(const std::string& key, std::string defaultValue) override;
    std::optional<Json> GetObject(const std::string& key) override;
    using IDataService::GetObject;
    void Save() override;
    bool HasKey(const std::string& key) override;
};

}  // namespace skorvel::merger13
