#pragma once

#include "framework/prelude.h"
#include "platform/core/frame_loop.h"
#include "platform/core/immortal.h"
#include "platform/core/type_name.h"
#include "platform/scene/scene_object.h"

namespace Keltrin {

/// A plain object made on first use: `class Foo : public Singleton<Foo>`. It is released by `Dispose` or when
/// the process shuts down, and made again if asked for after that.
template <class T>
class Singleton : public Trackable {
 public:
  static T& Instance() {
    if (!Slot()) {
      Slot() = Make<T>();
      FrameLoop::AddStep(Phase::Shutdown, &Forget);
      static_cast<Singleton&>(*Slot()).New();
    }
    return *Slot();
  }

  /// The instance, or null; never makes one.
  static Handle<T> Existing() { return Slot(); }

  /// Forgets the instance. Handles and delegates to it die at once; its memory lasts to the end of the frame.
  virtual void Dispose() {
    if (Slot().get() == this) Forget();
  }

 protected:
  /// Runs once `Instance` yields the new object.
  virtual void New() {}

 private:
  struct Holder {
    Owned<T> instance;
  };

  static Owned<T>& Slot() { return Immortal<Holder>().instance; }
  static void Forget() { Slot().reset(); }
};

/// What every `SingletonMono` shares, whatever its class.
class SingletonComponent : public Component {
 protected:
  /// The root below "[EngineSingleton]" to live under; empty for "[EngineSingleton]" itself.
  virtual std::string_view ParentRootName() const { return {}; }
  /// Runs once the instance is stored and its object placed.
  virtual void New() {}
  void OnQuit() override;

  void SetSelfParentRoot();
};

/// A component made on first use, on an object of its own that is named after its class. It ends with that
/// object and is made again on the next use, unless the application is quitting.
template <class T>
class SingletonMono : public SingletonComponent {
 public:
  /// Throws once the quit has taken the instance; closing code that may run that late uses `Existing`.
  static T& Instance() { return *TryInstance(); }

  /// Null once the quit has taken the instance.
  static Handle<T> TryInstance() {
    if (!s_instance && !IsAppQuit()) CreateInstance();
    return s_instance;
  }

  /// The instance, or null; never makes one.
  static Handle<T> Existing() { return s_instance; }

  static bool IsAppQuit() { return s_wasCreated && FrameLoop::IsShuttingDown(); }

  virtual void Dispose() {}

 private:
  static void CreateInstance() {
    s_instance = SceneObject::Create(ShortTypeName(typeid(T)))->template AddComponent<T>();
    s_wasCreated = true;
    SingletonMono& instance = *s_instance;
    instance.SetSelfParentRoot();
    instance.New();
  }

  static inline Handle<T> s_instance;
  static inline bool s_wasCreated = false;
};

/// A component that someone places in the scene, and that becomes the instance when it is created. An
/// override of `OnCreate` calls this one first.
template <class T>
class SingletonMonoSimple : public Component {
 public:
  /// The latest one placed; null once it is destroyed.
  static Handle<T> Instance() { return s_instance; }

 protected:
  void OnCreate() override { s_instance = static_cast<T*>(this); }

 private:
  static inline Handle<T> s_instance;
};

}  // namespace Keltrin
