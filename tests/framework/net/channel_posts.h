#pragma once

#include <string>
#include <vector>

#include "framework/core/dispatchers.h"
#include "tests/support/frames.h"

namespace Testing {

/// Writes down what the channel bus delivers, each as its id and its payload.
class ChannelPosts : public Platform::Trackable {
 public:
  ChannelPosts() {
    for (Keltrin::MsgId id = 1; id <= Keltrin::ChannelRawMsg::OnHandlePurchase; ++id) {
      Keltrin::ChannelDispatcher::Instance().AddListener(
          id, {this, [this, id](const Platform::Payload& payload) { Note(id, payload); }});
    }
  }

  bool IsEmpty() const { return m_posts.empty(); }

  std::vector<std::string> AfterAFrame() {
    RunFrames();
    return std::exchange(m_posts, {});
  }

 private:
  void Note(Keltrin::MsgId id, const Platform::Payload& payload) {
    std::string post = std::to_string(id);
    if (const auto* text = payload.TryAs<std::string>()) post += " " + *text;
    if (const auto* flag = payload.TryAs<bool>()) post += *flag ? " yes" : " no";
    m_posts.push_back(post);
  }

  std::vector<std::string> m_posts;
};

}  // namespace Testing
