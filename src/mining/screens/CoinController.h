#pragma once

#include <memory>
#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

class CryptaData;
class Node;

// One falling coin of the emitter's pool: the coin's picture and the amount mined.
class CoinController : public Controller {
public:
    static constexpr const char* kCoinText = "Text";
    static constexpr const char* kCoinImage = "Image";
    static constexpr const char* kPictureFolder = "Images/Crypta/";
    static constexpr const char* kEmptyPicture = "coin_empty";
    static constexpr const char* kEmptyKey = "empty";
    // The picture over its label; a coin's position is its centre.
    static constexpr float kCoinSize = 64;
    static constexpr float kTextHeight = 28;
    static constexpr float kTextGap = 4;
    static constexpr float kWidth = 128;
    static constexpr float kHeight = kCoinSize + kTextGap + kTextHeight;

    // Over a coin cloned from the template: its own picture and amount.
    CoinController(CryptaData& crypta, Node& coin);

    // The coin's nodes, detached, for the emitter to clone.
    static std::unique_ptr<Node> BuildTemplate();

    // An amount of 0 is an empty draw: no coin is looked up.
    void UpdateCrypta(double amount, int cryptaId);

    double GetAmount() const { return amount_; }
    int GetCryptaId() const { return cryptaId_; }

private:
    void ShowPicture(const std::string& name);

    CryptaData& crypta_;
    NodeRef text_;
    NodeRef image_;
    double amount_ = 0;
    int cryptaId_ = 0;
};

}  // namespace dv
