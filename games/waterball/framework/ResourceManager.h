/*
 * Loads game objects, sprites, clips and texts by path and keeps the results in one map of
 * std::any. ResourceKind<T> says how a type is loaded, what the map holds and what callers get, so
 * Load and LoadAsync work alike for the four types. Load answers at once; LoadAsync runs
 * OnLoadAsync, which waits on a request that Complete fills a frame later, then stores the asset
 * and calls back. A path serves one type at a time: asking for a cached path as another type gives
 * an empty handle.
 */
#pragma once
// A cache of loaded resources by path for the whole run, so what one visit loaded is there for the
// next. A path cached as missing is tried again on the next call.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/waterball/framework/CoroutineManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/resources/Resources.h"
#include "platform/routine/Waits.h"

namespace engine {
class Texture2D;
}

namespace skorvel::waterball {

// How each kind of asset is loaded and held: templates by handle (they can be destroyed), the
// rest shared.
template <class T>
struct ResourceKind;

// The map holds a Ref and callers get a raw pointer, so a destroyed template reads as none and the
// next Load fetches it again.
template <>
struct ResourceKind<engine::GameObject> {
    using Held = engine::Ref<engine::GameObject>;
    using Handle = engine::GameObject*;
    static Held Load(const std::string& path) {
        // Registration is checked first, so an unregistered path gives an empty Ref without
        // reaching Prefabs::Load.
        return engine::Prefabs::IsRegistered(path) ? Held(engine::Prefabs::Load(path)) : Held();
    }
    static Handle Get(const Held& held) { return held.Get(); }
};
template <>
struct ResourceKind<engine::Sprite> {
    using Held = std::shared_ptr<engine::Sprite>;
    using Handle = Held;
    static Held Load(const std::string& path) { return engine::Sprites::Load(path); }
    static Handle Get(const Held& held) { return held; }
};
template <>
struct ResourceKind<engine::AudioClip> {
    using Held = std::shared_ptr<engine::AudioClip>;
    using Handle = Held;
    static Held Load(const std::string& path) { return engine::AudioClips::Load(path); }
    static Handle Get(const Held& held) { return held; }
};
template <>
struct ResourceKind<engine::TextAsset> {
    using Held = std::shared_ptr<engine::TextAsset>;
    using Handle = Held;
    static Held Load(const std::string& path) {
        auto text = engine::Resources::LoadText(path);
        // A text that can't be loaded gives null, which IsNone treats as missing.
        return text ? std::make_shared<engine::TextAsset>(std::move(*text)) : nullptr;
    }
    static Handle Get(const Held& held) { return held; }
};

enum class VersionType { DEBUG = 0, RELEASE = 1 };

// An asynchronous load: done one frame after it was asked for.
template <class T>
struct ResourceRequest {
    bool isDone = false;
    float progress = 0.0f;
    typename ResourceKind<T>::Handle asset{};
};

class ResourceManager {
public:
    // Each value wraps exactly ResourceKind<T>::Held. Storing the Handle of a game object instead
    // would make the later any_cast fail.
    static std::map<std::string, std::any, std::less<>> m_resourcesDatas;
    static VersionType m_versionType;

    template <class T>
    using ResourcesFinished = std::function<void(const std::string& path, typename ResourceKind<T>::Handle asset)>;

    template <class T>
    static typename ResourceKind<T>::Handle Load(const std::string& path) {
        using Kind = ResourceKind<T>;
        auto it = m_resourcesDatas.find(path);
        if (it == m_resourcesDatas.end() || IsNone<T>(it->second)) {
            typename Kind::Held held = Kind::Load(path);
            // A failed load is stored too, as an empty Held. insert_or_assign replaces an earlier
            // empty entry, which a plain insert would leave in place.
            it = m_resourcesDatas.insert_or_assign(path, std::any(held)).first;
        }
        const auto* held = std::any_cast<typename Kind::Held>(&it->second);
        return held ? Kind::Get(*held) : typename Kind::Handle{};
    }

    template <class T>
    static void LoadAsync(const std::string& path, ResourcesFinished<T> finished) {
        auto it = m_resourcesDatas.find(path);
        if (it == m_resourcesDatas.end() || IsNone<T>(it->second)) {
            // Here the callback comes later, from the coroutine. A cached path calls back below,
            // before LoadAsync returns, so callers must be ready for both.
            CoroutineManager::CreateCoroutine(CoroutineManagerType::ResourcesLoad, OnLoadAsync<T>(path, std::move(finished)));
            return;
        }
        if (!finished) return;
        const auto* held = std::any_cast<typename ResourceKind<T>::Held>(&it->second);
        finished(path, held ? ResourceKind<T>::Get(*held) : typename ResourceKind<T>::Handle{});
    }

    // path is taken by value because the coroutine can outlive the caller's string.
    template <class T>
    static engine::Routine OnLoadAsync(std::string path, ResourcesFinished<T> finished) {
        auto request = GetLoadRequest<T>(path);
        engine::WaitFor loaded([request] { return request->isDone; });  // not inside the co_await: see WaitFor
        co_await loaded;
        // Looked up again after the wait, since another load may have filled the path meanwhile. A
        // filled entry is kept, while the callback still gets this request's own asset.
        auto it = m_resourcesDatas.find(path);
        if (it == m_resourcesDatas.end() || IsNone<T>(it->second))
            m_resourcesDatas.insert_or_assign(path, std::any(typename ResourceKind<T>::Held(request->asset)));
        if (finished) finished(path, request->asset);
    }

    template <class T>
    static std::shared_ptr<ResourceRequest<T>> GetLoadRequest(const std::string& path) {
        // Shared by the waiting side and Complete, so it lives until both are done with it.
        auto request = std::make_shared<ResourceRequest<T>>();
        CoroutineManager::CreateCoroutine(CoroutineManagerType::ResourcesLoad, Complete<T>(request, path));
        return request;
    }

    static void UnLoadAsync(int key);
    static void Unload(const std::vector<std::string>& paths);
    static void UnloadUnusedAssets();
    static std::shared_ptr<engine::Texture2D> LoadTextureByBytes(const std::string& path);

private:
    template <class T>
    static bool IsNone(const std::any& value) {
        // A value of another type makes the cast null and counts as present, so it is not loaded
        // over.
        const auto* held = std::any_cast<typename ResourceKind<T>::Held>(&value);
        return !value.has_value() || (held && !ResourceKind<T>::Get(*held));
    }
    template <class T>
    static engine::Routine Complete(std::shared_ptr<ResourceRequest<T>> request, std::string path) {
        co_await engine::NextFrame();
        // Goes straight to ResourceKind and leaves the cache alone; storing is OnLoadAsync's job.
        // progress jumps from 0 to 1 here, with no steps between.
        request->asset = ResourceKind<T>::Get(ResourceKind<T>::Load(path));
        request->progress = 1.0f;
        request->isDone = true;
    }
};

}  // namespace skorvel::waterball
