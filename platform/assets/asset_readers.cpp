/*
 * Turns the files of one source into typed assets, with one overload per type that the loader
 * picks by tag. Each appends its own extensions to the asset path, asks the source for the bytes
 * or for a place on disk, and returns null when there is nothing, so that the search can go on to
 * the next source. Pictures have no file of their own here: they come from the source's picture
 * table, which the texture and object readers use as well.
 */
#include "platform/assets/asset_source.h"
#include "platform/assets/assets.h"
#include "platform/assets/component_readers.h"
#include "platform/assets/object_template.h"
#include "platform/assets/xml.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/font.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace Platform {
namespace {

constexpr std::string_view kFallbackFont = "DynamicFont/Fallback";

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Null means that the file is absent. The file name goes along with the text into the document.
Asset<XmlDocument> ReadXml(const AssetSource& source, const std::string& path) {
  std::optional<std::string> text = source.Read(path + ".xml");
  return text ? std::make_shared<XmlDocument>(std::move(*text), path + ".xml") : nullptr;
}

}  // namespace

Asset<Sprite> ReadAsset(AssetTag<Sprite>, const AssetSource& source, const std::string& path) {
  const auto found = source.GetPictures().find(path);
  return found == source.GetPictures().end() ? nullptr : found->second;
}

Asset<Texture> ReadAsset(AssetTag<Texture>, const AssetSource& source, const std::string& path) {
  const Asset<Sprite> sprite = ReadAsset(AssetTag<Sprite>{}, source, path);
  // Pictures of one atlas page give the same texture object, whichever of their paths is asked
  // for.
  return sprite ? sprite->texture : nullptr;
}

Asset<TextAsset> ReadAsset(AssetTag<TextAsset>, const AssetSource& source, const std::string& path) {
  // The order decides when a path exists with several extensions: ".json" hides ".txt", and that
  // hides ".bytes".
  for (const char* extension : {".json", ".txt", ".bytes"}) {
    if (auto text = source.Read(path + extension))
      return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
  }
  return nullptr;
}

Asset<Font> ReadAsset(AssetTag<Font>, const AssetSource& source, const std::string& path) {
  const auto file = source.Locate(path + ".font");
  if (!file) return nullptr;
  // The fallback font gets no fallback itself. A font is remembered only after its reader returns,
  // so loading it from within its own reader would recurse without end. Other fonts look for it in
  // all sources, not just in this one.
  return std::make_shared<Font>(*file, path == kFallbackFont ? nullptr : Assets::Load<Font>(kFallbackFont));
}

Asset<Material> ReadAsset(AssetTag<Material>, const AssetSource& source, const std::string& path) {
  const Asset<XmlDocument> document = ReadXml(source, path + ".material");
  if (!document) return nullptr;
  document->Root().AllowOnly({"blend", "color", "queue"});
  auto material = std::make_shared<Material>();
  material->blend = ReadBlend(document->Root());
  // An absent color or queue leaves the default that Material starts with.
  material->color = document->Root().GetColor("color", material->color);
  material->renderQueue = document->Root().GetInt("queue", material->renderQueue);
  return material;
}

Asset<Shader> ReadAsset(AssetTag<Shader>, const AssetSource& source, const std::string& path) {
  const Asset<XmlDocument> document = ReadXml(source, path + ".shader");
  // The name is the last part of the path: "A/B" gives "B".
  return document ? std::make_shared<Shader>(Shader{NameOf(path), ReadBlend(document->Root())}) : nullptr;
}

Asset<VideoClip> ReadAsset(AssetTag<VideoClip>, const AssetSource& source, const std::string& path) {
  // The clip keeps just the path, so the file has to stay on disk as long as the clip is in use.
  const auto file = source.Locate(path + ".mp4");
  return file ? std::make_shared<VideoClip>(VideoClip{*file}) : nullptr;
}

Asset<AudioClip> ReadAsset(AssetTag<AudioClip>, const AssetSource& source, const std::string& path) {
  std::optional<std::string> wav = source.Read(path + ".wav");
  return wav ? std::make_shared<AudioClip>(NameOf(path), std::move(*wav)) : nullptr;
}

Asset<ObjectTemplate> ReadAsset(AssetTag<ObjectTemplate>, const AssetSource& source,
                                const std::string& path) {
  // The object file wins over a picture of the same path, but only within one source: a picture in
  // a source further in front hides an object file behind it.
  if (const Asset<XmlDocument> document = ReadXml(source, path + ".object")) {
    return std::make_shared<ObjectTemplate>(document->Root(), NameOf(path));
  }
  const Asset<Sprite> picture = ReadAsset(AssetTag<Sprite>{}, source, path);
  return picture ? std::make_shared<ObjectTemplate>(picture) : nullptr;
}

Asset<XmlDocument> ReadAsset(AssetTag<XmlDocument>, const AssetSource& source, const std::string& path) {
  return ReadXml(source, path);
}

}  // namespace Platform
