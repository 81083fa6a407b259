#pragma once

#include <string>

#include "platform/assets/xml.h"
#include "platform/scene/scene_object.h"

namespace Platform {

struct Sprite;

/// A tree of scene objects, described by an ".object.xml" file (docs/formats/templates.md), to make copies
/// of.
class ObjectTemplate {
 public:
  /// Adds to `object` the component that the element describes. The component must override `CloneOnto`.
  using ComponentReader = void (*)(XmlNode element, SceneObject& object);

  /// Throws XmlError. `name` serves when the root element gives none.
  ObjectTemplate(XmlNode root, const std::string& name);
  /// One object that shows the picture.
  explicit ObjectTemplate(const std::shared_ptr<const Sprite>& picture);

  /// A new copy in the scene, with the template's own local placement.
  Handle<SceneObject> Instantiate(Handle<SceneObject> parent = {}) const {
    return m_prototype->Clone(parent);
  }

  /// The original, outside the scene. A change to it shows in every later copy.
  Handle<SceneObject> Prototype() const { return m_prototype; }

  /// Lets templates read from now on carry a component of a higher layer, as the element `<element>`.
  static void RegisterComponent(const std::string& element, ComponentReader reader);

 private:
  Owned<SceneObject> m_prototype;
};

}  // namespace Platform
