/*
 * Turns a layout into pictures of its states, and such pictures into one captioned sheet.
 * TakePortraits builds the component, draws it as built, steps each controller through its pages,
 * and disposes of the component at the end. MakeContactSheet drops repeated pictures, packs the
 * rest in rows and draws them at half size. Both gather their drawing in a DrawList and rasterize
 * it over a plain colour. The display and stage must have their size beforehand, because screens
 * are fitted to them.
 */
#include "tools/gallery/portraits.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/device/display.h"
#include "platform/render/rasterizer.h"
#include "platform/render/text_layout.h"
#include "platform/ui/list.h"
#include "platform/ui/object_factory.h"
#include "platform/ui/stage.h"

namespace Gallery {
namespace {

using namespace Platform;

constexpr Vec2 kDesignSize{Display::kDefaultWidth, Display::kDefaultHeight};
constexpr Color kBackdrop = Color::FromHex(0x4A7A96);
constexpr float kMargin = 48;  ///< Around a part, whose ribbons and badges may reach outside it.

constexpr Color kSheetColor = Color::FromHex(0x1C2530);
constexpr float kSheetWidth = 1880;
constexpr float kSheetScale = 0.5f;
constexpr float kSheetGap = 12;
constexpr float kCaptionHeight = 26;
constexpr float kCaptionSize = 18;

/// Gives every list its sample rows, and returns how many lists there are.
int FillLists(const Handle<Gui::Element>& element) {
  const auto component = element.As<Gui::Component>();
  if (!component) return 0;
  int lists = 0;
  if (const auto list = element.As<Gui::List>()) {
    list->SetItemCount(list->GetSettings().sampleCount);
    ++lists;
  }
  // The children are walked after the count is set, so rows that exist by then are searched for
  // lists of their own.
  for (int index = 0; index < component->ChildCount(); ++index)
    lists += FillLists(component->GetChildAt(index));
  return lists;
}

// A screen fills the display at the stage's scale, without a margin. A part is drawn at scale 1
// with the margin on every side, so one of 100 by 40 gives a picture of 196 by 136.
Bitmap Draw(const Gui::Component& component, bool isScreen) {
  const float scale = isScreen ? Gui::Stage::ContentScale() : 1;
  const Vec2 margin(isScreen ? 0 : kMargin);
  DrawList list;
  list.Reset(isScreen ? Display::Size() : glm::ceil(component.Size()) + 2.0f * margin);
  component.Render({list, Affine::From(margin, 0, Vec2(scale))});
  return Rasterize(list, kBackdrop);
}

// The width has to be compared too, since 2 by 8 and 4 by 4 have equally many pixels. The height
// then follows from the pixel count.
bool LooksTheSame(const Bitmap& a, const Bitmap& b) {
  return a.Width() == b.Width() && std::ranges::equal(a.Pixels(), b.Pixels());
}

}  // namespace

std::vector<Portrait> TakePortraits(const Gui::Layout& layout) {
  const Handle<Gui::Component> component = Gui::ObjectFactory::Build(layout);
  const bool isScreen = component->Size() == kDesignSize;
  if (isScreen) component->SetSize(Gui::Stage::Root()->Size());

  // Must be drawn before FillLists, because nothing here empties the lists again.
  Bitmap withEmptyLists = Draw(*component, isScreen);
  const bool hasLists = FillLists(component) > 0;
  std::vector<Portrait> portraits{{layout.name, hasLists ? Draw(*component, isScreen) : withEmptyLists}};
  const auto add = [&](std::string_view owner, std::string_view state, Bitmap picture) {
    std::string name = fmt::format("{}.{}", layout.name, state);
    // Names become file names, so a clash would overwrite a picture. If controllers "tab" and
    // "mode" of "Shop" both have a page "0", the pictures are "Shop.0" and "Shop.0.mode".
    if (std::ranges::count(portraits, name, &Portrait::name) > 0) name += fmt::format(".{}", owner);
    portraits.push_back({std::move(name), std::move(picture)});
  };

  for (int index = 0; index < component->ControllerCount(); ++index) {
    const Handle<Gui::Controller> controller = component->GetControllerAt(index);
    const int firstPage = controller->SelectedIndex();
    for (int page = 0; page < controller->PageCount(); ++page) {
      controller->SetSelectedIndex(page);
      add(controller->name, controller->SelectedPage(), Draw(*component, isScreen));
    }
    // Going back to the first page lets the next controller be varied on its own. Controllers of
    // three and two pages thus add five pictures, not the six of all their combinations.
    controller->SetSelectedIndex(firstPage);
  }
  if (hasLists) add("lists", "empty", std::move(withEmptyLists));
  component->Dispose();
  return portraits;
}

Bitmap MakeContactSheet(const std::vector<Portrait>& portraits) {
  struct Tile {
    const Portrait* portrait;
    Rect area;
  };
  std::vector<Tile> tiles;
  for (const Portrait& portrait : portraits) {
    const auto isTwin = [&](const Tile& tile) {
      return LooksTheSame(tile.portrait->picture, portrait.picture);
    };
    // The earliest of equal pictures stays and lends its name to the caption. A page that looks
    // like the component as built therefore gets no tile, though its own file is still saved.
    if (std::ranges::any_of(tiles, isTwin)) continue;
    const Vec2 size = Vec2(portrait.picture.Width(), portrait.picture.Height()) * kSheetScale;
    tiles.push_back({&portrait, Rect::FromCorners({0, 0}, size)});
  }
  // Tallest first, so that the tiles of a row are of similar height and waste little room. Equal
  // heights keep their order.
  std::ranges::stable_sort(tiles, std::greater(), [](const Tile& tile) { return tile.area.height; });

  Vec2 pen(kSheetGap);
  Vec2 extent(kSheetGap);
  for (Tile& tile : tiles) {
    // Pictures 720 wide make tiles of 360, which start at 12, 384, 756, 1128 and 1500; a sixth
    // would pass 1880 and opens a new row. That row starts below everything placed so far,
    // captions included.
    if (pen.x + tile.area.width > kSheetWidth) pen = {kSheetGap, std::ceil(extent.y)};
    tile.area = Rect::FromCorners(pen, pen + tile.area.Size());
    // Also becomes the size of the sheet, so a tile wider than the sheet's width enlarges the
    // picture and is not cut off.
    extent = glm::max(extent, tile.area.Max() + Vec2(kSheetGap, kCaptionHeight + kSheetGap));
    pen.x += std::ceil(tile.area.width) + kSheetGap;
  }

  DrawList list;
  list.Reset(glm::ceil(extent));
  TextLayout caption;
  caption.SetStyle({.size = kCaptionSize, .verticalAlign = TextVerticalAlign::Middle, .shrinkToFit = true});
  for (const Tile& tile : tiles) {
    list.AddSprite(*Sprite::Of(Texture::FromBitmap(tile.portrait->picture)), tile.area, {});
    caption.SetText(tile.portrait->name);
    caption.SetBox({tile.area.width, kCaptionHeight});
    caption.Draw(list, Affine::From({tile.area.x, tile.area.Max().y}));
  }
  return Rasterize(list, kSheetColor);
}

}  // namespace Gallery
