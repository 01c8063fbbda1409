#pragma once

namespace dv {

// A coin list that shares a screen with another panel: a hire may bring new coins into
// the mined set, so the workers panel redraws the list after each hire.
class CryptaListRedraw {
public:
    virtual ~CryptaListRedraw() = default;
    virtual void DrawCryptaList() = 0;
};

}  // namespace dv
