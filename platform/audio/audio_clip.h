#pragma once

#include <string>

namespace Platform {

/// A cooked sound, whole in memory.
class AudioClip {
 public:
  /// Throws unless `wav` is a WAV file as the cooker writes it.
  AudioClip(std::string name, std::string wav);

  /// The last step of its asset path.
  const std::string& Name() const { return m_name; }
  double Seconds() const { return m_seconds; }
  const std::string& Wav() const { return m_wav; }

 private:
  std::string m_name;
  std::string m_wav;
  double m_seconds;
};

}  // namespace Platform
