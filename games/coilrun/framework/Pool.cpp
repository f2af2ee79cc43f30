/*
 * A pooled object's request to go away parks it under its pool, or destroys its game object when
 * the pool is gone.
 */
#include "games/coilrun/framework/Pool.h"

#include "platform/core/Transform.h"

namespace skorvel::OruPool {

void PoolInstance::Initialize(PoolBase* owner) { pool = owner; }

void PoolInstance::DestroyPoolInstance() {
    if (!canDestroy) return;
    if (PoolBase* p = pool.Get())
        p->DestroyPoolInstance(this);
    else
        engine::Object::Destroy(&gameObject());
    onDestroyPoolInstance();
}

void PoolBase::DestroyPoolInstance(PoolInstance* instance) {
    if (!instance || !instance->canDestroy || instance->destroyed) return;
    instance->transform().SetParent(&transform(), false);
    instance->transform().SetLocalPosition(engine::Vector3::zero());
    // Set before the hook, so OnDestroy_Pool already sees the object as parked.
    instance->destroyed = true;
    instance->OnDestroy_Pool();
    instance->gameObject().SetActive(false);
}

}  // namespace skorvel::OruPool
