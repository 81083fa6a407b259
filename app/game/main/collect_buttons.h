#pragma once

#include "app/prelude.h"
#include "platform/ui/button.h"

namespace ProjectApp {

/// The two buttons of a reward popup: collect once, or three times after a rewarded video. However often they
/// are tapped, `pay` runs once, with 1 or 3; a video that does not reward leaves the choice open.
class CollectButtons : public Trackable {
 public:
  /// `videoEvent`, unless empty, is reported when the video is asked for.
  void Bind(Handle<Gui::Button> once, Handle<Gui::Button> withVideo, std::string videoEvent,
            Delegate<int> pay);

 private:
  bool m_isBusy = false;
};

}  // namespace ProjectApp
