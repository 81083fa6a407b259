#pragma once

#include "framework/prelude.h"

namespace Keltrin {

class WSNetDispatcher;

/// Subscribes to buses and remembers how to undo it, so that no subscription is written twice:
///
///   void AddListener() override {
///     Listen(ctrlDispatcher, CtrlMsg::Game_Start, {this, &MainUICtrl::OpenUI});
///     Listen(PreferencesDispatcher<int>::Instance(), PreferencesMsg::energy, {this, &MainUI::SetEnergy});
///     ListenToServer<S2C_info>({this, &InfoCtrl::OnInfo});
///   }
///
/// Models, controllers, screens and scenes are subscribers, and stop listening at their `RemoveListener`
/// step. Anything else may derive from it or hold one.
class Subscriber {
 public:
  Subscriber() = default;
  ~Subscriber() { StopListening(); }
  Subscriber(const Subscriber&) = delete;
  Subscriber& operator=(const Subscriber&) = delete;

  template <class Bus>
  void Listen(Bus& bus, typename Bus::Id id, typename Bus::Listener listener) {
    bus.AddListener(id, listener);
    Remember(bus, [&bus, key = Keep(id), listener] { bus.RemoveListener(key, listener); });
  }

  /// Joins the priority list, which is served before the ordinary listeners.
  template <class Bus>
  void ListenFirst(Bus& bus, typename Bus::Id id, typename Bus::Listener listener) {
    bus.AddPriorityListener(id, listener);
    Remember(bus, [&bus, key = Keep(id), listener] { bus.RemovePriorityListener(key, listener); });
  }

  template <class Bus>
  void Listen(const Handle<Bus>& bus, typename Bus::Id id, typename Bus::Listener listener) {
    Listen(*bus, id, std::move(listener));
  }

  template <class Bus>
  void ListenFirst(const Handle<Bus>& bus, typename Bus::Id id, typename Bus::Listener listener) {
    ListenFirst(*bus, id, std::move(listener));
  }

  /// The caller includes "framework/net/ws_net_dispatcher.h".
  template <class Message, class Bus = WSNetDispatcher>
  void ListenToServer(Delegate<const Message&> listener) {
    Bus& bus = Bus::Instance();
    bus.template AddListener<Message>(listener);
    Remember(bus, [&bus, listener] { bus.template RemoveListener<Message>(listener); });
  }

  template <class Message, class Bus = WSNetDispatcher>
  void ListenToServerFirst(Delegate<const Message&> listener) {
    Bus& bus = Bus::Instance();
    bus.template AddPriorityListener<Message>(listener);
    Remember(bus, [&bus, listener] { bus.template RemovePriorityListener<Message>(listener); });
  }

  /// Undoes every subscription made so far.
  void StopListening() {
    for (const Action& undo : std::exchange(m_undo, {})) undo();
  }

 private:
  static std::string Keep(std::string_view name) { return std::string(name); }
  static std::uint32_t Keep(std::uint32_t id) { return id; }

  /// `undo` is skipped if the bus has gone by then.
  template <class F>
  void Remember(const Trackable& bus, F undo) {
    m_undo.emplace_back(&bus, std::move(undo));
  }

  std::vector<Action> m_undo;
};

}  // namespace Keltrin
