#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace Platform {

/// Each particle draws its own value from between the two.
struct FloatRange {
  float min = 0;
  float max = 0;
};

/// A value at a point of a particle's life, from 0 at its birth to 1 at its end. Values run straight from
/// one key to the next and hold beyond the first and the last.
template <class T>
struct LifeKey {
  float time = 0;
  T value{};
};

struct ParticleBurst {
  float time = 0;  ///< seconds into each cycle
  int count = 0;
};

enum class EmitterShape { Point, Disc, Ring, Box };

/// Lengths are in units, times in seconds, angles in degrees counter-clockwise from the x axis.
struct ParticleSettings {
  std::shared_ptr<const Sprite> sprite;
  float duration = 1;  ///< of one cycle of emission
  bool loop = false;
  bool prewarm = false;      ///< a looping system starts as if it had been running for long
  bool playOnEnable = true;  ///< starts afresh whenever its object is activated
  float startDelay = 0;
  int maxParticles = 200;

  float rate = 0;  ///< particles a second
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Point;
  Vec2 shapeSize{0, 0};  ///< whole width and height

  FloatRange lifetime{1, 1};
  FloatRange speed{0, 0};
  FloatRange direction{0, 360};  ///< on a disc or ring also the angle at which the particle is born
  FloatRange size{1, 1};         ///< times the sprite's own size
  FloatRange rotation{0, 0};
  FloatRange spin{0, 0};                      ///< degrees a second
  bool faceMotion = false;                    ///< the picture's x axis follows the velocity
  std::vector<Color> colors;                  ///< each particle takes one; white when empty
  Vec2 gravity{0, 0};                         ///< units a second, each second
  float drag = 0;                             ///< speed falls to 1/e in 1/drag seconds
  std::vector<LifeKey<float>> sizeOverLife;   ///< multiplies the size
  std::vector<LifeKey<Color>> colorOverLife;  ///< multiplies the colour
};

/// Emits and shows particles on game time. They live in the object's own space and so move with it.
/// Deactivating the object clears them. Glows set `material.blend` to additive.
class ParticleSystem : public Renderer {
 public:
  ParticleSettings settings;

  /// Starts a first cycle; particles already out live on.
  void Play();
  /// Ends the emission; particles already out live on.
  void Stop() { m_isEmitting = m_playsByItself = false; }
  void Clear() { m_particles.clear(); }
  /// Emitting, or some particle still lives.
  bool IsPlaying() const {
    return m_isEmitting || !m_particles.empty() || (m_playsByItself && settings.playOnEnable);
  }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }

  Rect LocalBounds() const override;
  void Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const override;
  void CloneOnto(SceneObject& copy) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Particle {
    Vec2 position{0, 0};
    Vec2 velocity{0, 0};
    float age = 0;
    float lifetime = 0;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
  };

  void Advance(float seconds);
  void RunEmitter(float seconds);
  void Spawn(int count);

  std::vector<Particle> m_particles;
  mutable std::vector<Vertex> m_corners;
  bool m_isEmitting = false;
  bool m_playsByItself = false;  ///< enabled, and `playOnEnable` is still to be read
  bool m_isFresh = false;        ///< `Play` was called and no time has passed since
  float m_cycleTime = 0;         ///< negative during the start delay
  float m_owedParticles = 0;
};

}  // namespace Platform
