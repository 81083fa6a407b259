#pragma once

#include <memory>
#include <string>

#include "platform/ui/element.h"

namespace Platform {
struct Sprite;
}

namespace Gui {

/// A frame for a picture or a component that code chooses, shown in its centre. One that has no size yet
/// takes that of its first content.
class Loader : public Element {
 public:
  enum class Fit {
    Contain,  ///< As large as fits, keeping its shape.
    Shrink,   ///< The same, but never enlarged.
    Stretch,
  };

  std::string_view Kind() const override { return "loader"; }

  const std::string& Url() const { return m_url; }
  /// Shows the item of a "ui://" URL; an empty or unknown one shows nothing.
  void SetUrl(std::string_view url);

  const std::shared_ptr<const Sprite>& GetSprite() const { return m_sprite; }
  /// Shows a picture from elsewhere, such as a download; null shows nothing.
  void SetSprite(std::shared_ptr<const Sprite> sprite);

  Fit fit = Fit::Contain;

 protected:
  void Draw(const Canvas& canvas) const override;
  bool HasInk() const override { return m_sprite || m_component; }
  void OnDispose() override { SetSprite(nullptr); }

 private:
  Vec2 ContentSize() const;

  std::string m_url;
  std::shared_ptr<const Sprite> m_sprite;
  Handle<Element> m_component;
};

}  // namespace Gui
