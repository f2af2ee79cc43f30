#pragma once
// Coilrun ships no pictures or sounds: its shapes are drawn into textures once per run, its
// effects are the platform's named tones, and its one music loop is made from a few notes.
#include <memory>

namespace engine {
struct AnimatorController;
class AudioClip;
class Sprite;
}  // namespace engine

namespace skorvel::coilrun {

std::shared_ptr<engine::Sprite> CircleSprite();
// White with softly rounded corners; drawn sliced, so it stretches to any size.
std::shared_ptr<engine::Sprite> RoundedSquareSprite();
std::shared_ptr<engine::AudioClip> MusicLoop();
// "Idle" and "Hit" (a squash whose speed follows the float "speed").
std::shared_ptr<engine::AnimatorController> BlockAnimatorController();
// One state "Show" that grows its object from nothing, played forwards to show and back to hide.
std::shared_ptr<engine::AnimatorController> PopInAnimatorController();

}  // namespace skorvel::coilrun
