#pragma once
// The sale state of one shop offer.

#include <memory>

class ShopData;

class ShopDataGameData {
 public:
  void Reset(std::shared_ptr<ShopData> data, bool isSold) {
    Data = std::move(data);
    IsSoldOut = isSold;
  }

  std::shared_ptr<ShopData> Data;
  bool IsSoldOut = false;
};
