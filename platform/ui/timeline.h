#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/tween/ease.h"
#include "platform/ui/element.h"

namespace Gui {

/// One property of one element changing over a span of a transition.
struct Track {
  enum class Property { Position, Offset, Size, Scale, Rotation, Alpha, Color, Visible };

  /// One end of the change; a property uses as many of the four numbers as it needs.
  struct Key {
    Vec4 value{0};
    bool followsAnchor = true;  ///< Written for the design size, and so adjusted as the element was.
  };

  /// Puts the element where this track has it at that time of the transition.
  void Seek(float time);
  void ShowStart();
  float EndTime() const { return startTime + duration * repeat; }

  Handle<Element> target;
  Property property = Property::Position;
  std::optional<Key> from;  ///< Without it, the value that the element has when the track begins.
  Key to;
  float startTime = 0;
  float duration = 0;
  Ease ease = Ease::OutQuad;
  int repeat = 1;
  bool isYoyo = false;
  std::string startLabel;
  std::string endLabel;

  // During a run.
  std::optional<Vec4> startValue;
  bool isDone = false;
};

/// A named moment of a transition.
struct Label {
  std::string name;
  float time = 0;
  Action hook = {};
  bool isPassed = false;
};

/// What a transition plays.
struct Timeline {
  static constexpr int kForever = -1;

  std::vector<Track> tracks;
  std::vector<Label> labels;
  int rounds = 1;
};

}  // namespace Gui
