/*
 * Builds the prototype that a template clones, either from an XML tree or from a single picture.
 * Reading walks the tree depth first: an object takes its own placement, then its children in
 * document order, where `<object>` recurses and other names go to the shared table of component
 * readers.
 */
#include "platform/assets/object_template.h"

#include "platform/assets/component_readers.h"
#include "platform/render/sprite_renderer.h"

namespace Platform {
namespace {

// Built on first use, so components can be registered during static initialisation, whatever its
// order.
ComponentReaders& Readers() {
  static ComponentReaders readers = PlatformComponentReaders();
  return readers;
}

// Three numbers give x, y and z; otherwise z is 0. So at="1,2" gives (1, 2, 0), at="5" gives (5,
// 5, 0), and four numbers fail in `GetVec2`.
Vec3 ReadPosition(XmlNode element) {
  const std::vector<float> at = element.GetFloats("at");
  if (at.size() == 3) return {at[0], at[1], at[2]};
  return {element.GetVec2("at", {0, 0}), 0};
}

// A single number turns about z; two numbers fail, because `GetFloat` must consume the whole
// value.
Vec3 ReadAngles(XmlNode element) {
  const std::vector<float> angles = element.GetFloats("angle");
  if (angles.size() == 3) return {angles[0], angles[1], angles[2]};
  return {0, 0, element.GetFloat("angle", 0)};
}

void ReadObject(XmlNode element, SceneObject& object) {
  element.AllowOnly({"name", "at", "angle", "scale", "tag", "layer", "active"});
  object.SetLocalPosition(ReadPosition(element));
  object.SetLocalEuler(ReadAngles(element));
  object.SetLocalScale({element.GetVec2("scale", {1, 1}), 1});
  object.tag = element.GetString("tag", object.tag);
  object.layer = element.GetInt("layer", object.layer);
  if (object.layer < 0 || object.layer > 31) element.Fail("layers run from 0 to 31");
  object.SetActive(element.GetBool("active", true));

  for (const XmlNode child : element.Children()) {
    if (child.Name() == "object") {
      ReadObject(child, *SceneObject::Create(child.GetString("name"), &object));
    } else if (const auto reader = Readers().find(child.Name()); reader != Readers().end()) {
      reader->second(child, object);
    } else {
      child.Fail("<" + std::string(child.Name()) + "> is no component");
    }
  }
}

}  // namespace

ObjectTemplate::ObjectTemplate(XmlNode root, const std::string& name)
    : m_prototype(SceneObject::CreatePrototype(root.GetString("name", name))) {
  if (root.Name() != "object") root.Fail("a template begins with <object>");
  ReadObject(root, *m_prototype);
}

ObjectTemplate::ObjectTemplate(const std::shared_ptr<const Sprite>& picture)
    : m_prototype(SceneObject::CreatePrototype(picture->name)) {
  m_prototype->AddComponent<SpriteRenderer>()->SetSprite(picture);
}

// Registering a known element replaces its reader, built-in ones included.
void ObjectTemplate::RegisterComponent(const std::string& element, ComponentReader reader) {
  Readers()[element] = reader;
}

}  // namespace Platform
