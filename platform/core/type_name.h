#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

/// The type as it is written in source, with its namespaces.
std::string TypeName(const std::type_info& type);

/// The class name alone: "MainUI" for `ProjectApp::MainUI`.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Platform
