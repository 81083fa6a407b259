#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "platform/assets/xml.h"
#include "tools/cooker/image.h"
#include "tools/cooker/packer.h"
#include "tools/cooker/recipes.h"

namespace Cooker {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxPageSide = 4096;
/// Pixels of extruded edge around each picture; enough for drawing at a third of its size.
constexpr int kBorder = 2;
constexpr int kBleedReach = 3;
/// Pictures above this are backdrops: few are drawn at a time, and one that is not drawn is not loaded.
constexpr int64_t kLargestSharedArea = 640 * 640;

struct Picture {
  std::string path;
  std::string png;
  Size size;
  std::vector<float> pivot;  ///< Empty for the default.
  std::vector<float> slice;  ///< Empty when it is not sliced.
  float density = 1;
  bool alone = false;
};

struct Page {
  std::string file;
  std::vector<const Picture*> pictures;
  PageLayout layout;
  int border = 0;
};

/// Appends the content of the files that the element and its descendants refer to, and of those that they do.
void AppendLinkedFiles(Platform::XmlNode node, const fs::path& folder, std::set<fs::path>& seen,
                       std::string& out) {
  const std::string link = node.GetString("href", node.GetString("xlink:href", ""));
  if (!link.empty() && !link.starts_with('#') && !link.starts_with("data:")) {
    const fs::path file = (folder / link.substr(0, link.find('#'))).lexically_normal();
    if (!fs::is_regular_file(file)) node.Fail(link + " does not exist");
    if (seen.insert(file).second) {
      const std::string content = ReadFile(file);
      out += content;
      if (file.extension() == ".svg") {
        AppendLinkedFiles(Platform::XmlDocument(content, file).Root(), file.parent_path(), seen, out);
      }
    }
  }
  for (const Platform::XmlNode child : node.Children()) AppendLinkedFiles(child, folder, seen, out);
}

Picture Render(Kitchen& kitchen, const Source& source) {
  std::string ingredients = ReadFile(source.file);
  const Platform::XmlDocument document(ingredients, source.file);
  const Platform::XmlNode root = document.Root();
  std::set<fs::path> linked;
  AppendLinkedFiles(root, source.file.parent_path(), linked, ingredients);

  Picture picture;
  picture.path = source.AssetPath();
  picture.density = root.GetFloat("data-density", 1);
  try {
    picture.png = kitchen.Cached(ingredients, [&] {
      return RunProgram({"rsvg-convert", fmt::format("--zoom={}", picture.density), source.file});
    });
    picture.size = Image::SizeOfPng(picture.png);
  } catch (const std::exception& error) {
    root.Fail(error.what());
  }
  const auto [width, height] = picture.size;
  const int longerSide = std::max(width, height);
  if (longerSide > kMaxPageSide)
    root.Fail(fmt::format("a picture may be at most {} px a side", kMaxPageSide));

  picture.pivot = root.GetFloats("data-pivot", 2);
  picture.slice = root.GetFloats("data-slice", 4);
  if (!picture.slice.empty()) {
    const std::vector<float>& edges = picture.slice;
    if (std::ranges::min(edges) < 0 || (edges[0] + edges[2]) * picture.density > width ||
        (edges[1] + edges[3]) * picture.density > height) {
      root.Fail("data-slice does not fit into the picture");
    }
  }
  picture.alone = picture.size.Area() > kLargestSharedArea * picture.density * picture.density ||
                  longerSide > kMaxPageSide / 2 || picture.path.starts_with("Texture/");
  return picture;
}

/// Pictures that tend to be drawn one after another share an atlas: a UI package, the fish, which swim
/// together whatever their kind, or else the folder that holds them. A page is loaded whole once any of its
/// pictures is drawn, so an atlas of what one skeleton or one depth of water needs keeps a screen that shows
/// little of the rest from holding it.
std::string AtlasOf(const std::string& path) {
  if (path.starts_with("Atlas/")) return "Atlas";
  if (!path.starts_with("UI/")) return path.substr(0, path.rfind('/'));
  const size_t package = path.find('/') + 1;
  return path.substr(0, path.find('/', package));
}

std::vector<Page> LayOutPages(const std::vector<Picture>& pictures) {
  std::vector<Page> pages;
  std::map<std::string, std::vector<const Picture*>> atlases;
  for (const Picture& picture : pictures) {
    if (picture.alone) {
      pages.push_back({"Pages/" + picture.path + ".png", {&picture}, {picture.size, {{0, 0, 0}}}, 0});
    } else {
      atlases[AtlasOf(picture.path)].push_back(&picture);
    }
  }
  for (const auto& [name, members] : atlases) {
    std::vector<Size> sizes;
    for (const Picture* picture : members) {
      sizes.push_back({picture->size.width + 2 * kBorder, picture->size.height + 2 * kBorder});
    }
    int number = 0;
    for (PageLayout& layout : Pack(sizes, kMaxPageSide)) {
      pages.push_back({fmt::format("Pages/{}.{}.png", name, number++), members, std::move(layout), kBorder});
    }
  }
  return pages;
}

void Compose(Kitchen& kitchen, const Page& page) {
  std::string ingredients = fmt::format("page {}", page.border);
  for (const auto& [index, x, y] : page.layout.places) {
    ingredients += fmt::format(" {},{},{}", x, y, Digest(page.pictures[index]->png));
  }
  const auto paint = [&] {
    Image sheet(page.layout.size);
    for (const auto& [index, x, y] : page.layout.places) {
      Image picture = Image::FromPng(page.pictures[index]->png);
      picture.BleedColours(kBleedReach);
      sheet.PasteExtruded(picture, x + page.border, y + page.border, page.border);
    }
    return sheet.ToPng();
  };
  kitchen.Serve(page.file, kitchen.Cached(ingredients, paint));
}

std::string WriteIndex(const std::vector<Page>& pages) {
  const auto setNumbers = [](pugi::xml_node node, const char* name, const std::vector<float>& numbers) {
    if (!numbers.empty()) node.append_attribute(name) = fmt::format("{}", fmt::join(numbers, ",")).c_str();
  };
  pugi::xml_document index;
  pugi::xml_node root = index.append_child("pages");
  for (const Page& page : pages) {
    pugi::xml_node pageNode = root.append_child("page");
    pageNode.append_attribute("file") = page.file.c_str();
    setNumbers(pageNode, "size", {float(page.layout.size.width), float(page.layout.size.height)});
    for (const PageLayout::Place& place : page.layout.places) {
      const Picture& picture = *page.pictures[place.index];
      pugi::xml_node node = pageNode.append_child("picture");
      node.append_attribute("path") = picture.path.c_str();
      setNumbers(node, "at", {float(place.x + page.border), float(place.y + page.border)});
      setNumbers(node, "size", {float(picture.size.width), float(picture.size.height)});
      setNumbers(node, "density", {picture.density});
      setNumbers(node, "pivot", picture.pivot);
      setNumbers(node, "slice", picture.slice);
    }
  }
  std::ostringstream text;
  index.save(text, "  ");
  return text.str();
}

}  // namespace

void CookPictures(Kitchen& kitchen, const std::vector<Source>& sources) {
  std::vector<Picture> pictures(sources.size());
  std::vector<std::function<void()>> jobs;
  for (size_t i = 0; i < sources.size(); ++i)
    jobs.push_back([&, i] { pictures[i] = Render(kitchen, sources[i]); });
  kitchen.RunAll(jobs);
  std::erase_if(pictures,
                [](const Picture& picture) { return picture.path.empty(); });  // Reported as faults.

  const std::vector<Page> pages = LayOutPages(pictures);
  jobs.clear();
  for (const Page& page : pages) jobs.push_back([&] { Compose(kitchen, page); });
  kitchen.RunAll(jobs);
  kitchen.Serve("Pages/index.xml", WriteIndex(pages));
}

}  // namespace Cooker
