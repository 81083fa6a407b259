/*
 * Sorts the files of a cooked folder into bundles by the packing rules and writes each as a zip
 * archive, with a manifest of what each needs and a list of digests. `Packer` works in two stages:
 * its constructor reads everything and records which bundle holds which asset, then `Write` uses
 * that record to find the needs. The order matters, since a bundle may name an asset that is
 * placed after its own. Pages of pictures are shared out apart from other files, because one page
 * can serve several bundles.
 */
#include "tools/cooker/bundles.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "framework/resources/ab_pak.h"
#include "platform/assets/xml.h"
#include "platform/codec/crypto.h"
#include "platform/codec/zip_archive.h"
#include "platform/device/file.h"
#include "tools/cooker/image.h"

namespace Cooker {
namespace {

namespace fs = std::filesystem;
namespace File = Platform::File;
using Platform::XmlNode;

// The path of the index both in the cooked folder and inside a bundle.
constexpr char kPictureIndex[] = "Pages/index.xml";
constexpr int kBorder = 2;

// Filled while the packer is constructed; `pages` is wrapped in its root element and joins `files`
// when written.
struct Bundle {
  std::map<std::string, std::string> files;  ///< Name to content.
  std::string pages;                         ///< The elements of its own picture index.
};

/// The file name of the bundle that holds the asset; empty when no rule covers it.
std::string BundleOf(const std::string& assetPath) {
  if (!Keltrin::ABPakConst::PakTypeDic.contains(Keltrin::ABPakUtil::GetAssetConstPath(assetPath))) return {};
  std::string name = Keltrin::ABPakUtil::GetABPak(assetPath);
  // `unsigned char` matters: `tolower` is undefined for the negative values a plain `char` can
  // have.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

// Cuts at the first dot after the last slash, so "UI/v1.2/shop.prefab.xml" gives "UI/v1.2/shop".
// Without a slash the search starts at 0, and without a dot the path stays whole.
std::string AssetPathOf(const std::string& file) {
  return file.substr(0, file.find('.', file.rfind('/') + 1));
}

// The old `at` is dropped, since a cut picture lies elsewhere on its new page; the other
// attributes are carried over.
std::string PictureElement(XmlNode picture, const std::string& at) {
  std::string element = fmt::format(R"(<picture at="{}")", at);
  for (const auto& [name, value] : picture.Attributes()) {
    if (name != "at") element += fmt::format(R"( {}="{}")", name, value);
  }
  return element + "/>";
}

void WriteArchive(const fs::path& file, const std::map<std::string, std::string>& entries) {
  // A fixed time keeps the digest of an unchanged bundle unchanged, so that nobody downloads it again.
  constexpr std::time_t kStamp = 1'000'000'000;
  constexpr int kLevel = 6;
  fs::create_directories(file.parent_path());
  Platform::ZipWriter archive(file, kLevel, kStamp);
  for (const auto& [name, content] : entries) archive.AddBytes(name, content);
  archive.Finish();
}

// Holds all bundles in memory between reading and writing. The maps are ordered, so entries and
// lists come out in the same order on every run, which the digests depend on.
class Packer {
 public:
  explicit Packer(const fs::path& cookedFolder) : m_cooked(cookedFolder) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_cooked)) {
      const std::string file = entry.path().lexically_relative(m_cooked).generic_string();
      if (!entry.is_regular_file()) continue;
      if (Bundle* bundle = Place(AssetPathOf(file))) bundle->files[file] = File::Read(entry.path());
    }
    if (!File::Exists(m_cooked / kPictureIndex)) return;
    const Platform::XmlDocument index(File::Read(m_cooked / kPictureIndex), kPictureIndex);
    for (const XmlNode page : index.Root().Children()) AddPage(page);
  }

  void Write(const fs::path& folder) {
    std::string manifest, list;
    // Adds the line "name=digest=size" for each archive, read back from the disk so that it
    // describes the bytes served.
    const auto write = [&](const std::string& name, const std::map<std::string, std::string>& entries) {
      WriteArchive(folder / name, entries);
      const std::string bytes = File::Read(folder / name);
      const std::string digest = Platform::Crypto::Md5(bytes);
      // As unsigned octets each byte prints as two digits, 10 as "0a".
      const std::vector<std::uint8_t> octets(digest.begin(), digest.end());
      list += fmt::format("{}={:02x}={}\n", name, fmt::join(octets, ""), bytes.size());
    };
    for (auto& [name, bundle] : m_bundles) {
      std::set<std::string> needs = NeedsOf(bundle);
      // A bundle often names its own assets, which is no need of another bundle.
      needs.erase(name);
      const std::string attribute = needs.empty() ? "" : fmt::format(R"( needs="{}")", fmt::join(needs, ","));
      manifest += fmt::format("  <bundle name=\"{}\"{}/>\n", name, attribute);
      if (!bundle.pages.empty()) bundle.files[kPictureIndex] = "<pages>" + bundle.pages + "</pages>";
      write(name, bundle.files);
    }
    // Appending "" and taking the parent gives the same name with or without a slash at the end:
    // "out/Linux" and "out/Linux/" both yield "Linux".
    write((folder / "").parent_path().filename(),
          {{"AssetBundleManifest.xml", "<bundles>\n" + manifest + "</bundles>\n"}});
    // Comes last, when the manifest bundle has added its line as well.
    File::Write(folder / "abfiles.txt", list);
  }

 private:
  // Creates the bundle at its first asset and notes the asset for `NeedsOf`. Null means that no
  // rule covers it.
  Bundle* Place(const std::string& assetPath) {
    const std::string name = BundleOf(assetPath);
    if (name.empty()) return nullptr;
    m_bundleOfAsset[assetPath] = name;
    return &m_bundles[name];
  }

  /// A bundle with several pictures of the page takes the page whole; a lone picture is cut out.
  void AddPage(XmlNode page) {
    std::map<Bundle*, std::vector<XmlNode>> shares;
    // Pictures without a rule gather under the null key, which is erased next. The pointers stay
    // valid while `Place` adds bundles, because a map never moves its elements.
    for (const XmlNode picture : page.Children()) shares[Place(picture.GetString("path"))].push_back(picture);
    shares.erase(nullptr);
    if (shares.empty()) return;

    const std::string file = page.GetString("file");
    const std::string png = File::Read(m_cooked / file);
    const Image image = Image::FromPng(png);
    for (const auto& [bundle, pictures] : shares) {
      std::string size = page.GetString("size"), elements;
      if (pictures.size() > 1) {
        // The page is copied unchanged, so its size and the pictures' places still hold.
        bundle->files[file] = png;
        for (const XmlNode picture : pictures) elements += PictureElement(picture, picture.GetString("at"));
      } else {
        // A picture of 30 by 20 at (100, 50) becomes a page of 34 by 24 that holds it at (2, 2).
        // It keeps the page's file name, so one name can stand for different images in different
        // bundles.
        const glm::ivec2 at(pictures[0].GetVec2("at")), extent(pictures[0].GetVec2("size"));
        Image cut({extent.x, extent.y});
        for (int y = 0; y < extent.y; ++y) std::copy_n(&image.At(at.x, at.y + y), extent.x, &cut.At(0, y));
        const Size padded{extent.x + 2 * kBorder, extent.y + 2 * kBorder};
        Image own(padded);
        own.PasteExtruded(cut, kBorder, kBorder, kBorder);
        bundle->files[file] = own.ToPng();
        size = fmt::format("{},{}", padded.width, padded.height);
        elements = PictureElement(pictures[0], fmt::format("{0},{0}", kBorder));
      }
      bundle->pages += fmt::format(R"(<page file="{}" size="{}">{}</page>)", file, size, elements);
    }
  }

  /// The bundles of every asset that an attribute names, by its path or relative to the file's own asset.
  std::set<std::string> NeedsOf(const Bundle& bundle) const {
    std::set<std::string> needs;
    for (const auto& [file, content] : bundle.files) {
      if (!file.ends_with(".xml")) continue;
      const Platform::XmlDocument document(content, file);
      // A stack of open elements replaces recursion; the order of visits doesn't matter, as the
      // result is a set.
      for (std::vector<XmlNode> open{document.Root()}; !open.empty();) {
        const XmlNode element = open.back();
        open.pop_back();
        std::ranges::copy(element.Children(), std::back_inserter(open));
        for (const auto& [name, value] : element.Attributes()) {
          for (const std::string& path :
               {std::string(value), fmt::format("{}/{}", AssetPathOf(file), value)}) {
            if (const auto found = m_bundleOfAsset.find(path); found != m_bundleOfAsset.end())
              needs.insert(found->second);
          }
        }
      }
    }
    return needs;
  }

  fs::path m_cooked;
  std::map<std::string, Bundle> m_bundles;
  // Asset path, without extension, to bundle name; pictures on pages are entered by their own
  // paths.
  std::map<std::string, std::string> m_bundleOfAsset;
};

}  // namespace

void PackBundles(const fs::path& cookedFolder, const fs::path& platformFolder) {
  // Must come first: the rules that `BundleOf` looks up are set up here.
  Keltrin::ABPakConst::Init();
  Packer(cookedFolder).Write(platformFolder);
}

}  // namespace Cooker
