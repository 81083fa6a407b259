/*
 * Builds the picture table that all sources share, and serves files from a plain folder. The table
 * is read from an XML index on first use and then kept, going through the virtual Read and Locate,
 * so a folder and an archive use the same code. In a folder, Read relies on Locate, which checks
 * the name before it touches the disk.
 */
#include "platform/assets/asset_source.h"

#include <algorithm>
#include <fstream>

#include "platform/assets/xml.h"
#include "platform/render/sprite.h"

namespace Platform {
namespace fs = std::filesystem;
namespace {

constexpr const char* kPictureIndex = "Pages/index.xml";

bool StaysInside(const fs::path& name) {
  // Compares whole path components, so "a..b" passes, while "a/../b" is refused although it would
  // end up inside.
  return name.is_relative() && std::ranges::find(name, "..") == name.end();
}

std::shared_ptr<const Texture> OpenPage(const AssetSource& source, XmlNode page) {
  const std::string file = page.GetString("file");
  const Vec2 size = page.GetVec2("size");
  // A source that can name a place on disk has the page opened from there, with the size given by
  // the index. Otherwise, as with a page in an archive, the bytes are read and decoded.
  if (const auto onDisk = source.Locate(file)) return Texture::FromFile(*onDisk, int(size.x), int(size.y));
  const std::string png = source.Read(file).value_or("");
  auto texture = Texture::FromEncoded({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
  if (!texture) page.Fail(file + " is missing or no picture");
  return texture;
}

}  // namespace

const AssetSource::Pictures& AssetSource::GetPictures() const {
  if (m_pictures) return *m_pictures;
  Pictures pictures;
  // A source without an index simply has no pictures.
  const XmlDocument index(Read(kPictureIndex).value_or("<pages/>"), kPictureIndex);
  for (const XmlNode page : index.Root().Children()) {
    const std::shared_ptr<const Texture> texture = OpenPage(*this, page);
    for (const XmlNode node : page.Children()) {
      const std::string path = node.GetString("path");
      const Vec2 at = node.GetVec2("at");
      const Vec2 size = node.GetVec2("size");
      auto sprite = std::make_shared<Sprite>();
      sprite->name = path.substr(path.rfind('/') + 1);
      sprite->texture = texture;
      sprite->rect = {at.x, at.y, size.x, size.y};
      sprite->pivot = node.GetVec2("pivot", sprite->pivot);
      sprite->density = node.GetFloat("density");
      if (const auto slice = node.GetFloats("slice", 4); !slice.empty()) {
        sprite->slice = {slice[0], slice[1], slice[2], slice[3]};
      }
      // If the index lists a path twice, the first picture stays.
      pictures.emplace(path, std::move(sprite));
    }
  }
  // Stored only when complete: if a page throws, the member stays empty and the next call starts
  // over.
  return m_pictures.emplace(std::move(pictures));
}

std::optional<std::string> FolderSource::Read(std::string_view file) const {
  const std::optional<fs::path> path = Locate(file);
  if (!path) return std::nullopt;
  std::string content(fs::file_size(*path), '\0');
  // A file that has shrunk since its size was taken fails this read and throws, so no partly
  // filled content is returned.
  if (!std::ifstream(*path, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw std::runtime_error("cannot read " + path->string());
  }
  return content;
}

std::optional<fs::path> FolderSource::Locate(std::string_view file) const {
  std::error_code unreadable;
  if (!StaysInside(file) || !fs::is_regular_file(m_folder / file, unreadable)) return std::nullopt;
  return m_folder / file;
}

std::vector<std::string> FolderSource::List(std::string_view folder) const {
  if (!StaysInside(folder)) return {};
  std::vector<std::string> names;
  // With an error code, a missing folder gives an iterator already at its end, hence an empty list
  // and no exception.
  std::error_code missing;
  for (const fs::directory_entry& entry : fs::directory_iterator(m_folder / folder, missing)) {
    names.push_back(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
  }
  return names;
}

}  // namespace Platform
