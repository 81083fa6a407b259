#pragma once

#include <array>

#include "framework/core/messages.h"
#include "framework/prelude.h"

namespace Keltrin {

/// A higher layer draws above a lower one. A screen cannot be opened on `None`.
enum class UILayerType { None = -1, Bottom, Normal, Top, Highest, Animation, Tips, Loading, System };

namespace UILayerConst {

inline constexpr char Bottom[] = "Bottom";
inline constexpr char Normal[] = "Normal";
inline constexpr char Top[] = "Top";
inline constexpr char Highest[] = "Highest";
inline constexpr char Animation[] = "Animation";
inline constexpr char Tips[] = "Tips";
inline constexpr char Loading[] = "Loading";
inline constexpr char System[] = "System";

/// The names of the layer windows, by the value of `UILayerType`.
inline constexpr std::array<std::string_view, 8> AllUILayer = {Bottom,    Normal, Top,     Highest,
                                                               Animation, Tips,   Loading, System};

}  // namespace UILayerConst

enum class UIGComType { GComponent, Window };
enum class UIType { NormalUI, FullScreenUI, ConfirmationUI };

namespace UIInfoConst {
inline constexpr Color DefaultUIMaskColor{0, 0, 0, 0.75f};
}

/// What a screen shows, where, and which services of `UIMgr` it wants.
struct UIInfo {
  std::string packageName;
  std::string assetName;  ///< The component inside the package.
  UILayerType layerType = UILayerType::Normal;
  UIGComType gComType = UIGComType::GComponent;  ///< With `Window`, the root is also held as `baseWindow`.
  UIType uiType = UIType::NormalUI;              ///< A label only.

  /// What back navigation sends on `UICtrlDispatcher` to open and to close the screen; 0 sends nothing.
  MsgId openMsg = 0;
  MsgId closeMsg = 0;

  bool isCache = false;  ///< A label only: a closed screen is always disposed.
  bool isSwitchSceneCloseUI = false;
  bool isTickUpdate = false;              ///< Read at opening; `Update` then runs each frame it is set.
  bool isClosetWorldRaycast = false;      ///< World objects get no pointer events while the screen is open.
  bool isNeedUIAnimation = false;         ///< Grows on opening and shrinks on closing.
  bool isNeedUIMask = false;              ///< Dims what lies beneath and keeps touches from it.
  bool isNeedUIMaskCloseUIEvent = false;  ///< A tap on the mask closes the screen through its controller.
  Color uiMaskCustomColor = UIInfoConst::DefaultUIMaskColor;
};

}  // namespace Keltrin
