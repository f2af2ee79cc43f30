/*
 * Answers name and tag queries by hashing the text with CRC-32 and comparing it with the
 * snapshot's ids.
 */
#include "platform/anim/AnimatorStateInfo.h"

#include "platform/anim/ClipPlayback.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = detail::NameHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return detail::NameHash(tag) == tagHash; }

}  // namespace engine
