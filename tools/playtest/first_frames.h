#pragma once

#include <string>
#include <vector>

#include "app/prelude.h"
#include "framework/presentation/base_ui.h"
#include "platform/ui/text_field.h"

namespace Playtest {

using namespace ProjectApp;

/// Watches the first drawn frame of each screen for texts that still read as their layout has them and that
/// the game fills only later: a sample value, such as "888.88K" for coins, that the player sees for a moment.
/// Texts that nothing ever fills are labels, and pass; so do marks such as "-" that stand for a value not
/// known yet.
class FirstFrames {
 public:
  /// Once each frame has been drawn.
  void Check();

  /// One line for each sample that a first frame showed, as it was found.
  std::vector<std::string> findings;

 private:
  struct Watched {
    Handle<BaseUI> screen;
    Handle<Gui::TextField> field;
    std::string path;  ///< From the screen's name.
    std::string text;  ///< As the first frame showed it.
  };

  std::vector<Handle<BaseUI>> m_seen;  ///< Screens whose first frame has been drawn.
  std::vector<Watched> m_watched;
};

}  // namespace Playtest
