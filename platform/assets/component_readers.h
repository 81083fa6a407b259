#pragma once

#include <map>
#include <string>

#include "platform/assets/assets.h"
#include "platform/assets/object_template.h"

namespace Platform {

enum class BlendMode;

/// The attribute blend="normal" (the default) or "additive".
BlendMode ReadBlend(XmlNode element);

/// The asset whose path the attribute gives; null without the attribute. A path that leads nowhere fails.
template <class T>
Asset<T> ReadLinked(XmlNode element, std::string_view attribute) {
  if (!element.Has(attribute)) return nullptr;
  Asset<T> asset = Assets::Load<T>(element.GetString(attribute));
  if (!asset) element.Fail("there is no asset " + element.GetString(attribute));
  return asset;
}

using ComponentReaders = std::map<std::string, ObjectTemplate::ComponentReader, std::less<>>;

/// The platform's own components, by the element that describes each in a template.
ComponentReaders PlatformComponentReaders();

}  // namespace Platform
