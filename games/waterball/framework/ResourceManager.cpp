/*
 * Holds the shared cache behind ResourceManager's templates, along with the calls that empty it
 * and a loader that builds a texture from a file's bytes.
 */
#include "games/waterball/framework/ResourceManager.h"

#include "platform/core/StaticState.h"
#include "platform/render/Texture2D.h"

namespace skorvel::waterball {

std::map<std::string, std::any, std::less<>> ResourceManager::m_resourcesDatas;
VersionType ResourceManager::m_versionType = VersionType::DEBUG;

namespace {
// Clears the cache only; m_versionType keeps its value.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { ResourceManager::m_resourcesDatas.clear(); });
}

void ResourceManager::UnLoadAsync(int /*key*/) { CoroutineManager::DestroyCoroutine(CoroutineManagerType::ResourcesLoad); }

void ResourceManager::Unload(const std::vector<std::string>& paths) {
    // Erasing drops the cache's own hold; a sprite, clip or text still shared elsewhere stays
    // alive. Unknown paths are skipped.
    for (const std::string& path : paths)
        if (auto it = m_resourcesDatas.find(path); it != m_resourcesDatas.end()) m_resourcesDatas.erase(it);
}

void ResourceManager::UnloadUnusedAssets() { engine::AudioClips::ClearCache(); }

std::shared_ptr<engine::Texture2D> ResourceManager::LoadTextureByBytes(const std::string& path) {
    std::shared_ptr<engine::TextAsset> asset = Load<engine::TextAsset>(path);
    auto texture = std::make_shared<engine::Texture2D>(1, 1, engine::TextureFormat::RGBA32, false);
    // Without the asset the caller gets the 1x1 texture made above, never null.
    if (asset) {
        const std::vector<uint8_t> bytes = asset->bytes();
        texture->LoadImage(bytes);
    }
    return texture;
}

}  // namespace skorvel::waterball
