// Draws every UI component to PNG files, or describes them all as JSON.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/ui_packages/all_binders.h"
#include "platform/assets/assets.h"
#include "platform/core/frame_loop.h"
#include "platform/device/display.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/stage.h"
#include "tools/gallery/portraits.h"

namespace {

using namespace Platform;
using Json = nlohmann::ordered_json;

// Builds a live component, because its controllers, children and transitions are read from the
// instance and not from the layout. Only direct children are listed, not what is nested in them.
Json Describe(const Gui::Layout& layout) {
  const Handle<Gui::Component> component = Gui::ObjectFactory::Build(layout);
  Json controllers = Json::array();
  for (int index = 0; index < component->ControllerCount(); ++index) {
    const auto controller = component->GetControllerAt(index);
    controllers.push_back({{"name", controller->name}, {"pages", controller->Pages()}});
  }
  Json children = Json::array();
  for (int index = 0; index < component->ChildCount(); ++index) {
    const auto child = component->GetChildAt(index);
    children.push_back({{"name", child->name}, {"kind", child->Kind()}});
  }
  Json transitions = Json::array();
  for (int index = 0; index < component->TransitionCount(); ++index) {
    transitions.push_back(component->GetTransitionAt(index)->name);
  }
  // By now the names are copied into the JSON. What follows reads only the layout, which outlives
  // the component.
  component->Dispose();
  return {{"package", layout.package->Name()}, {"name", layout.name},  {"url", layout.url},
          {"controllers", controllers},        {"children", children}, {"transitions", transitions}};
}

void DrawPackage(const Gui::Package& package, const std::filesystem::path& folder) {
  std::vector<Gallery::Portrait> portraits;
  for (const auto& entry : package.Layouts()) {
    // TakePortraits hands over its whole set at the end, so a layout that throws midway adds none
    // of its pictures, and those of the others stay.
    Guarded([&] { std::ranges::move(Gallery::TakePortraits(entry.second), std::back_inserter(portraits)); });
  }
  // A package without pictures leaves neither a folder nor a sheet behind.
  if (portraits.empty()) return;

  std::filesystem::create_directories(folder / package.Name());
  for (const Gallery::Portrait& portrait : portraits) {
    portrait.picture.SavePng(folder / package.Name() / (portrait.name + ".png"));
  }
  const std::filesystem::path sheet = folder / (package.Name() + ".png");
  Gallery::MakeContactSheet(portraits).SavePng(sheet);
  fmt::print("{}: {} pictures\n", sheet.string(), portraits.size());
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path folder;
  std::vector<std::string> packages;
  std::pair<int, int> size{Display::kDefaultWidth, Display::kDefaultHeight};

  CLI::App options("Draws the game's UI components, or describes them.");
  // Without the limit of one value, "--package A out" would take "out" for a second package
  // instead of DIR.
  options.add_option("--package", packages, "Only this package; may be repeated")->allow_extra_args(false);
  // "720x1280" is split into 720 and 1280, and the range holds for each of them.
  options.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(1, 8192));
  CLI::Option* drawTo = options.add_option("DIR", folder, "Where the pictures and contact sheets go");
  const CLI::Option* describe =
      options.add_flag("--describe")->description("Print every component as JSON")->excludes(drawTo);
  // `excludes` refuses DIR together with --describe, and this refuses neither, so exactly one of
  // the two is set once parsing is over.
  options.callback([&] {
    if (!*drawTo && !*describe) throw CLI::RequiredError("DIR or --describe");
  });
  CLI11_PARSE(options, argc, argv);

  Display::Reset(size.first, size.second);
  // Set before the first component is built, so that it holds for all of them.
  Gui::Stage::Settings().playsAutoTransitions = false;
  UI::BindAllPackages();
  if (packages.empty()) packages = Assets::ListFolders("UI");

  // A broken layout is logged and the rest are still done.
  Json descriptions = Json::array();
  for (const std::string& name : packages) {
    Guarded([&] {
      const Gui::Package& package = Gui::Package::Add("UI/" + name);
      for (const std::string& url : UI::UnmatchedUrls(package)) {
        Log::Error(fmt::format("{} has no component with the URL {}", name, url));
      }
      // This leaves only the lambda, so the loop goes on to the next package. The lines below run
      // just for --describe.
      if (*drawTo) return DrawPackage(package, folder);
      for (const auto& entry : package.Layouts())
        Guarded([&] { descriptions.push_back(Describe(entry.second)); });
    });
  }
  // Printed once, after the last package, so that the output is a single array; it is [] when
  // nothing could be described.
  if (*describe) fmt::print("{}\n", descriptions.dump());

  FrameLoop::Shutdown();
  // An error logged along the way does not stop the run, but it does make the exit status 1.
  return Log::ErrorCount() == 0 ? 0 : 1;
}
