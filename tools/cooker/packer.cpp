/*
 * Packs rectangles onto pages greedily: each round fills trial pages of several widths with all
 * that still waits, keeps the best one and repeats with the rest. Places carry indexes into the
 * caller's sizes, so sorting never disturbs the caller's numbering.
 */
#include "tools/cooker/packer.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace Cooker {
namespace {

constexpr int kWidthStep = 128;

/// Drops each rectangle, in order, where it comes to rest nearest the top. Those that do not fit are left
/// out.
PageLayout FillPage(const std::vector<Size>& sizes, const std::vector<size_t>& order, Size limit) {
  PageLayout page;
  std::vector<int> skyline(limit.width, 0);  // How far down each column is taken.
  for (const size_t index : order) {
    const auto [width, height] = sizes[index];
    std::optional<PageLayout::Place> best;
    for (int x = 0; x + width <= limit.width; ++x) {
      // Starting one column further left swaps in a column of this same height, so that spot rests
      // no lower and this one can be skipped.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
      // The strict comparison leaves ties to the leftmost spot.
      if (y + height <= limit.height && (!best || y < best->y)) best = {index, x, y};
    }
    if (!best) continue;
    std::fill_n(skyline.begin() + best->x, width, best->y + height);
    page.size = {std::max(page.size.width, best->x + width), std::max(page.size.height, best->y + height)};
    page.places.push_back(*best);
  }
  return page;
}

bool IsBetter(const PageLayout& a, const PageLayout& b) {
  if (a.places.size() != b.places.size()) return a.places.size() > b.places.size();
  return a.size.Area() < b.size.Area();
}

}  // namespace

std::vector<PageLayout> Pack(const std::vector<Size>& sizes, int maxSide) {
  std::vector<size_t> waiting(sizes.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  // Tallest first; equal heights keep their input order, so the same sizes give the same layout.
  std::ranges::stable_sort(waiting, std::greater{}, [&](size_t index) { return sizes[index].height; });

  std::vector<PageLayout> pages;
  while (!waiting.empty()) {
    PageLayout best;
    // Only the width varies; the height limit stays at `maxSide`. The full width is tried first,
    // so finding no place at all means that nothing waiting fits a page, and the loop would never
    // end.
    for (int width = maxSide; width > 0; width -= kWidthStep) {
      PageLayout page = FillPage(sizes, waiting, {width, maxSide});
      if (IsBetter(page, best)) best = std::move(page);
    }
    if (best.places.empty()) throw std::invalid_argument("a picture is larger than an atlas page");
    for (const PageLayout::Place& place : best.places) std::erase(waiting, place.index);
    pages.push_back(std::move(best));
  }
  return pages;
}

}  // namespace Cooker
