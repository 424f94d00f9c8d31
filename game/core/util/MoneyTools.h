#pragma once
// Prices worked out from time.

class MoneyTools {
 public:
  /// Seconds of production that one diamond buys off.
  static constexpr int kSecondsPerDiamond = 30;

  /// Diamonds to finish a production with t seconds left: at least one.
  static int GetProduceSpeedUpMoney(int t) { return t / kSecondsPerDiamond > 1 ? t / kSecondsPerDiamond : 1; }
};
