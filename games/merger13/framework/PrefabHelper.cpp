/*
 * Takes game objects from the engine's per-template pools and gives them back, with variants that
 * also copy the template's placement or sprite onto the object.
 */
#include "games/merger13/framework/PrefabHelper.h"

#include "platform/core/Debug.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace skorvel::merger13 {

void PrefabHelper::SetUpPrefab(const engine::GameObject* prefab) { SetUpPrefab(prefab, 0); }

void PrefabHelper::SetUpPrefab(const engine::GameObject* prefab, int initNumber) {
    // Prepare takes a reference, so null has to stop here.
    if (!prefab) {
        engine::Debug::LogError("prefab is null");
        return;
    }
    engine::ObjectPool::Prepare(*prefab, initNumber);
}

engine::GameObject* PrefabHelper::Clone(const engine::GameObject& prefab) { return engine::ObjectPool::Take(prefab); }

engine::GameObject* PrefabHelper::CloneTransform(const engine::GameObject& prefab) {
    engine::GameObject* obj = Clone(prefab);
    // Position and rotation are copied, but scale is not: it stays as Clone delivered it.
    obj->transform().SetPosition(prefab.transform().position());
    obj->transform().SetRotation(prefab.transform().rotation());
    return obj;
}

engine::GameObject* PrefabHelper::CloneRenderer(const engine::GameObject& prefab) {
    engine::GameObject* obj = Clone(prefab);
    auto* from = prefab.GetComponent<engine::SpriteRenderer>();
    auto* to = obj->GetComponent<engine::SpriteRenderer>();
    // If either object lacks a sprite renderer, the clone is still returned, with its sprite
    // untouched.
    if (from && to) to->SetSprite(from->sprite());
    return obj;
}

void PrefabHelper::Destroy(engine::GameObject& obj) {
    // Return runs first and its false result selects destruction, so a pooled object is not
    // destroyed.
    if (!engine::ObjectPool::Return(obj)) engine::Object::Destroy(&obj);
}

}  // namespace skorvel::merger13
