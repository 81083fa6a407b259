/*
 * Moves, ages and spawns an emitter's particles at each late update, and turns them into quads
 * when drawn. Enabling and Play only leave flags, which the next late update takes up to set the
 * cycle's start and, if asked, run the effect ahead. A step moves the living particles, removes
 * the expired ones and then runs the emitter, so a new particle first moves in the step after its
 * birth.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/clock.h"
#include "platform/core/random.h"

namespace Platform {
namespace {

constexpr float kPrewarmStep = 1.f / 30;
/// Keeps a cycle of no length from repeating without end.
constexpr float kShortestCycle = 0.01f;

float Pick(FloatRange range) {
  return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

float Mix(float from, float to, float t) { return from + (to - from) * t; }

// Blends between the keys on either side of `time` and holds the end values beyond them; keys must
// be in ascending order. With 0 at time 0.2 and 1 at time 0.6, time 0.3 gives 0.25.
template <class T>
T ValueAt(const std::vector<LifeKey<T>>& keys, float time, T withoutKeys) {
  if (keys.empty()) return withoutKeys;
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const LifeKey<T>& from = keys[i - 1];
    const LifeKey<T>& to = keys[i];
    // Earlier tests ensure that `time` is not before `from`, so the divisor is above zero even
    // when two keys share a time.
    if (time < to.time) return Mix(from.value, to.value, (time - from.time) / (to.time - from.time));
  }
  return keys.back().value;
}

Vec2 BirthPlace(const ParticleSettings& settings, Vec2 heading) {
  const Vec2 half = settings.shapeSize / 2.f;
  switch (settings.shape) {
    case EmitterShape::Point: break;
    // The root spreads births evenly over the area instead of crowding the centre: 0.25 gives half
    // the radius, which encloses a quarter of the disc.
    case EmitterShape::Disc: return heading * half * std::sqrt(Random::Value());
    case EmitterShape::Ring: return heading * half;
    case EmitterShape::Box: return {Pick({-half.x, half.x}), Pick({-half.y, half.y})};
  }
  return {0, 0};
}

}  // namespace

// Living particles stay. The cycle's start is set at the next late update.
void ParticleSystem::Play() {
  m_isEmitting = true;
  m_isFresh = true;
  m_owedParticles = 0;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Decided at the first step, because the settings are filled in after the component is added.
  m_playsByItself = true;
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  Renderer::OnDisable();
}

void ParticleSystem::OnLateUpdate() {
  if (std::exchange(m_playsByItself, false) && settings.playOnEnable) Play();
  if (std::exchange(m_isFresh, false)) {
    m_particles.reserve(std::max(settings.maxParticles, 0));
    const bool prewarms = settings.loop && settings.prewarm;
    // A delay is a negative start: 2 seconds begin the cycle at -2. Later cycles begin at 0, so
    // the delay is not repeated.
    m_cycleTime = prewarms ? 0 : -settings.startDelay;
    // Running for the longest lifetime builds up the population that a steady flow would have by
    // then.
    for (float warmed = 0; prewarms && warmed < settings.lifetime.max; warmed += kPrewarmStep) {
      Advance(kPrewarmStep);
    }
  }
  Advance(Clock::DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
  // Exponential, so drag alone slows a particle equally however the time is split into steps.
  const float keptSpeed = std::exp(-settings.drag * seconds);
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + settings.gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Done before emitting, so that expired particles leave room under the maximum.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  RunEmitter(seconds);
}

// Splits the step where a cycle ends. With a duration of 1, a step of 0.3 from 0.9 covers 0.9 to 1
// and then, if looping, 0 to 0.2.
void ParticleSystem::RunEmitter(float seconds) {
  const float cycle = std::max(settings.duration, kShortestCycle);
  while (m_isEmitting && seconds > 0) {
    const float from = m_cycleTime;
    const bool endsCycle = from + seconds >= cycle;
    const float to = endsCycle ? cycle : from + seconds;
    for (const ParticleBurst& burst : settings.bursts) {
      // The end is excluded, so a burst where two steps meet fires once, and one at the cycle's
      // very end does not fire.
      if (burst.time >= from && burst.time < to) Spawn(burst.count);
    }
    // Time before 0 is delay and earns nothing. Fractions carry over: at rate 10, steps of 0.04
    // owe 0.4, 0.8 and 1.2, so the third spawns one and keeps 0.2.
    m_owedParticles += settings.rate * std::max(to - std::max(from, 0.f), 0.f);
    Spawn(static_cast<int>(m_owedParticles));
    m_owedParticles -= std::floor(m_owedParticles);

    m_cycleTime = endsCycle ? 0 : to;
    if (!endsCycle) return;
    seconds -= to - from;
    m_isEmitting = settings.loop;
  }
}

// What exceeds the maximum is dropped, not owed to later steps.
void ParticleSystem::Spawn(int count) {
  for (; count > 0 && ParticleCount() < settings.maxParticles; --count) {
    const float angle = glm::radians(Pick(settings.direction));
    const Vec2 heading{std::cos(angle), std::sin(angle)};
    Particle& particle = m_particles.emplace_back();
    // Place and velocity share one heading, so with positive speeds particles from a round disc or
    // ring fly straight outwards.
    particle.position = BirthPlace(settings, heading);
    particle.velocity = heading * Pick(settings.speed);
    particle.lifetime = Pick(settings.lifetime);
    particle.size = Pick(settings.size);
    particle.rotation = Pick(settings.rotation);
    particle.spin = Pick(settings.spin);
    if (!settings.colors.empty()) {
      particle.color = settings.colors[Random::Range(0, static_cast<int>(settings.colors.size()))];
    }
  }
}

Rect ParticleSystem::LocalBounds() const {
  if (m_particles.empty() || !settings.sprite) return {};
  Vec2 min = m_particles.front().position;
  Vec2 max = min;
  for (const Particle& particle : m_particles) {
    min = glm::min(min, particle.position);
    max = glm::max(max, particle.position);
  }
  float growth = 1;
  for (const LifeKey<float>& key : settings.sizeOverLife) growth = std::max(growth, key.value);
  // The picture's whole diagonal at its largest scale covers any rotation, and any pivot within
  // the picture.
  const float reach =
      glm::length(settings.sprite->WorldSize()) * std::max(settings.size.min, settings.size.max) * growth;
  return Rect::FromCorners(min - reach, max + reach);
}

void ParticleSystem::Emit(DrawList& list, const Affine& toScreen, const Paint& paint) const {
  if (!settings.sprite || !settings.sprite->texture) return;
  const Sprite& sprite = *settings.sprite;
  const Vec2 size = sprite.Size();
  const Rect area{-size.x * sprite.pivot.x, -size.y * sprite.pivot.y, size.x, size.y};
  const Rect uv = sprite.texture->ToFractions(sprite.rect);

  m_corners.clear();
  for (const Particle& particle : m_particles) {
    // A particle without a lifetime counts as at its end, which avoids dividing by zero.
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const float scale = particle.size * ValueAt(settings.sizeOverLife, life, 1.f);
    const Color color = particle.color * ValueAt(settings.colorOverLife, life, Color::White());
    const float heading =
        settings.faceMotion ? glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x)) : 0;
    const Affine placed =
        Affine::From(particle.position, particle.rotation + heading, {scale, scale}) * kPixelsToUnits;
    // Corners are placed here, so that particles with different turns and sizes go to the list in
    // one call.
    for (Vertex corner : QuadCorners(area, uv, Pixel::From(color))) {
      const Vec2 position = placed.Apply(Vec2{corner.x, corner.y});
      corner.x = position.x;
      corner.y = position.y;
      m_corners.push_back(corner);
    }
  }
  list.AddQuads(sprite.texture.get(), m_corners, toScreen, paint);
}

// Only the settings are copied; living particles and the cycle's progress stay with the original.
void ParticleSystem::CloneOnto(SceneObject& copy) const {
  AddCloneTo<ParticleSystem>(copy)->settings = settings;
}

}  // namespace Platform
