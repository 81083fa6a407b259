#pragma once

#include <map>
#include <string>

#include "platform/assets/object_template.h"

namespace Platform {

enum class BlendMode;

/// The attribute blend="normal" (the default) or "additive".
BlendMode ReadBlend(XmlNode element);

using ComponentReaders = std::map<std::string, ObjectTemplate::ComponentReader, std::less<>>;

/// The platform's own components, by the element that describes each in a template.
ComponentReaders PlatformComponentReaders();

}  // namespace Platform
