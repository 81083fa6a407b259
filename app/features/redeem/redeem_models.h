#pragma once

#include "app/protocol/redeem.h"
#include "app/shell/config/feature_tables.h"
#include "framework/core/base_model.h"

namespace ProjectApp {

/// One gift card as the screens show it.
struct GiftCardData {
  int id = 0;  ///< The server's.
  std::string currency;
  std::string provider;
  int credit = 0;     ///< The price in diamonds.
  double amount = 0;  ///< The face value.
};

/// The gift cards that the server offers in the player's country.
class GiftCardModel : public BaseModel {
 public:
  /// Every provider's cards but PayPal's, in the server's order.
  const std::vector<GiftCardData>& GiftCardList() const { return m_giftCardList; }
  void InitGiftCardList();

  std::string GiftCountry;  ///< Of the last request.
  std::optional<std::vector<Protocol::DiamondTypeCardData>> giftCardBaseList;

 private:
  std::vector<GiftCardData> m_giftCardList;
};

/// The amounts that can be cashed out.
class PayPalCardModel : public BaseModel {
 public:
  static constexpr int kTrialRowId = -1;

  /// With the trial's row in front while the trial allows it.
  std::vector<RedeemVO> PayPalList() const;

 private:
  void OnReadData() override;

  std::vector<RedeemVO> m_payPalList;
};

}  // namespace ProjectApp
