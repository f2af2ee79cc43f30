/*
 * Gives components readable names for logs and does the non-template work of copying, stripping
 * and replacing scene objects. CopyComponents clones an object and hands the clone to
 * DestroyComponents to be thinned out, and the debug components log through Describe.
 * ReplaceByUtility puts a clone of a model into a target's place in the hierarchy and then
 * destroys the target.
 */
#include "games/coilrun/framework/ComponentBuilder.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Debug.h"
#include "platform/core/Prefabs.h"

namespace skorvel::OruEditor {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If demangling
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Keeps what follows the last "::", so skorvel::OruEditor::Debug_OnEnable becomes
    // Debug_OnEnable.
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string Describe(const engine::Component& component) {
    // typeid on a reference to a polymorphic object yields its dynamic type, so the derived
    // component's name is printed.
    return component.gameObject().name() + " (" + ShortTypeName(typeid(component)) + ")";
}

engine::GameObject* ComponentBuilderUtility::CopyComponents(const std::string& name, const engine::GameObject& gameObject,
                                                            const std::vector<ComponentType>& componentTypesToCopy) {
    engine::GameObject* copy = engine::Instantiate(gameObject);
    copy->SetName(name);
    // Immediate destruction means the caller receives a copy that is already stripped.
    DestroyComponents(*copy, componentTypesToCopy, true, true);
    return copy;
}

void ComponentBuilderUtility::DestroyComponents(engine::GameObject& gameObject,
                                                const std::vector<ComponentType>& componentTypes,
                                                bool keepComponentTypes, bool immediateDestruction) {
    // Components are collected first and destroyed afterwards, so the object's component list does
    // not change while it is being walked.
    std::vector<engine::Component*> doomed;
    for (const auto& component : gameObject.components()) {
        if (dynamic_cast<const engine::Transform*>(component.get())) continue;
        bool matches = false;
        for (const ComponentType& type : componentTypes) matches = matches || (type && type(*component));
        // When keeping, the components that do not match are doomed; otherwise those that match
        // are. An empty type list therefore strips everything but the transform when keeping, and
        // nothing when not.
        if (matches != keepComponentTypes) doomed.push_back(component.get());
    }
    for (engine::Component* c : doomed) {
        if (immediateDestruction)
            engine::Object::DestroyImmediate(c);
        else
            engine::Object::Destroy(c);
    }
}

std::shared_ptr<Reference_OneOwner_Object> Reference_OneOwner_Object::Create(engine::Object* a_rReference,
                                                                             engine::Object* a_rOwner,
                                                                             bool a_bOwnResource) {
    auto asset = std::make_shared<Reference_OneOwner_Object>();
    asset->reference = a_rReference;
    asset->owner = a_rOwner;
    asset->ownResource = a_bOwnResource;
    return asset;
}

Reference_OneOwner_Object::~Reference_OneOwner_Object() {
    // Only the object referenced at this moment is destroyed; one replaced earlier through
    // SetReference is not. The owner is never touched.
    if (ownResource)
        if (engine::Object* owned = reference.Get()) engine::Object::DestroyImmediate(owned);
}

void Debug_OnEnable::OnEnable() { engine::Debug::Log("On Enable : " + Describe(*this)); }
void Debug_OnDisable::OnDisable() { engine::Debug::Log("On Disable : " + Describe(*this)); }

}  // namespace skorvel::OruEditor

namespace skorvel::ReplaceBy {

engine::GameObject* ReplaceByUtility::ReplaceBy(engine::GameObject* target, const engine::GameObject* model,
                                                bool scaleOverride) {
    if (!target || !model) return nullptr;
    engine::GameObject* clone = engine::Instantiate(*model);
    clone->SetName(target->name());
    clone->SetActive(target->activeSelf());
    engine::Transform& t = clone->transform();
    t.SetParent(target->transform().parent(), false);
    // The target still holds its slot here, so the clone takes over its position among the
    // siblings.
    t.SetSiblingIndex(target->transform().GetSiblingIndex());
    t.SetLocalPosition(target->transform().localPosition());
    t.SetLocalRotation(target->transform().localRotation());
    // With a model scale of 2 and a target scale of 3, scaleOverride gives 2, otherwise 3.
    t.SetLocalScale(scaleOverride ? model->transform().localScale() : target->transform().localScale());
    // Comes last because everything above reads from the target. The caller's pointer to it must
    // not be used afterwards.
    engine::Object::DestroyImmediate(target);
    return clone;
}

void ReplaceByUtility::ReplaceBy(const std::vector<engine::GameObject*>* targets, const engine::GameObject* model,
                                 std::vector<engine::GameObject*>* created, bool scaleOverride) {
    if (!targets || targets->empty() || !model) return;
    for (engine::GameObject* target : *targets) {
        engine::GameObject* clone = ReplaceBy(target, model, scaleOverride);
        // Appended in target order, with nullptr for a null target, so entries line up with
        // targets when the list starts empty.
        if (created) created->push_back(clone);
    }
}

}  // namespace skorvel::ReplaceBy
