#pragma once

namespace Keltrin {

class IRefCounter {
 public:
  virtual ~IRefCounter() = default;

  virtual int RefCount() const = 0;
  virtual void Retain() = 0;
  virtual void Release() = 0;
};

/// The base of objects that act when their last user lets go. It counts only; it frees nothing.
class RefCounter : public IRefCounter {
 public:
  int RefCount() const final { return m_refCount; }
  void Retain() final { ++m_refCount; }
  void Release() final {
    if (--m_refCount == 0) OnNullRef();
  }

 protected:
  /// Runs each time a release brings the count to exactly zero.
  virtual void OnNullRef() {}

 private:
  int m_refCount = 0;
};

}  // namespace Keltrin
