/*
 * Turns a source folder into the output folder, choosing a recipe by each file's extension. `Cook`
 * first runs the jobs for single files in parallel, then builds the joint configuration from the
 * tables, then hands over all pictures together. Jobs share the `Kitchen`, which gathers faults,
 * so one run can report several.
 */
#include <algorithm>

#include "platform/assets/xml.h"
#include "tools/cooker/recipes.h"

namespace Cooker {
namespace fs = std::filesystem;
namespace {

/// Names that begin with "_" hold shapes for other pictures to use, and those with "." belong to editors.
std::vector<Source> FindSources(const fs::path& folder) {
  std::vector<Source> sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (!entry.is_regular_file() || name.starts_with('_') || name.starts_with('.') || name.ends_with(".md"))
      continue;
    sources.push_back({entry.path(), entry.path().lexically_relative(folder).generic_string()});
  }
  // Folders are listed in no set order; sorting keeps the tables' order in the configuration the
  // same between runs.
  std::ranges::sort(sources, {}, &Source::name);
  return sources;
}

void CookXml(Kitchen& kitchen, const Source& source) {
  const std::string text = ReadFile(source.file);
  // Built only so that the text gets parsed; what is served is the source itself.
  const Platform::XmlDocument wellFormed(text, source.file);
  kitchen.Serve(source.name, text);
}

/// The source is one line: the path of an installed font.
void CookFont(Kitchen& kitchen, const Source& source) {
  const std::string text = ReadFile(source.file);
  // Without a line break `find` gives `npos`, and the whole text is the path.
  const fs::path installed = text.substr(0, text.find('\n'));
  if (!fs::is_regular_file(installed))
    throw CookError(source.file, 1, installed.string() + " is not installed");
  kitchen.Serve(source.name, ReadFile(installed));
}

void CookFile(Kitchen& kitchen, const Source& source) {
  const fs::path extension = source.file.extension();
  if (extension == ".sound") return CookSound(kitchen, source);
  if (extension == ".json") return CookJson(kitchen, source);
  if (extension == ".xml") return CookXml(kitchen, source);
  if (extension == ".font") return CookFont(kitchen, source);
  kitchen.Serve(source.name, ReadFile(source.file));
}

}  // namespace

std::vector<std::string> Cook(const fs::path& sourceFolder, const fs::path& outputFolder,
                              const fs::path& cacheFolder) {
  Kitchen kitchen(outputFolder, cacheFolder);
  std::vector<Source> pictures;
  std::vector<Source> tables;
  std::vector<std::function<void()>> jobs;
  for (const Source& source : FindSources(sourceFolder)) {
    if (source.name.ends_with(".svg")) {
      pictures.push_back(source);
      continue;
    }
    // A table is also served on its own by the job below.
    if (source.name.starts_with("Tables/") && source.name.ends_with(".json")) tables.push_back(source);
    // The source is copied, since the list it comes from is gone when the jobs run.
    jobs.push_back([&kitchen, source] { CookFile(kitchen, source); });
  }
  kitchen.RunAll(jobs);
  if (!tables.empty() && kitchen.Faults().empty()) {
    // Run as a job so that an exception becomes a fault instead of ending `Cook`.
    kitchen.RunAll({[&] { CookConfiguration(kitchen, tables, sourceFolder / "Settings/deployment.json"); }});
  }
  CookPictures(kitchen, pictures);
  // A failed job may not have marked its files as kept, and they would be deleted as leftovers.
  if (kitchen.Faults().empty()) kitchen.RemoveLeftovers();
  return kitchen.Faults();
}

}  // namespace Cooker
