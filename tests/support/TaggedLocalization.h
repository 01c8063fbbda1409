#pragma once

#include <string>

#include "platform/Localization.h"

namespace dv::test {

// Every text reads "<language>:<key>", so a switch of language shows in every label
// and in every catalogue name.
class TaggedLocalization : public Localization {
public:
    void SetLanguage(const std::string& code) override { language_ = code; }
    std::string Language() const override { return language_; }
    std::string Translate(const std::string& key) const override { return language_ + ":" + key; }

private:
    std::string language_ = "en";
};

}  // namespace dv::test
