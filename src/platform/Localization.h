#pragma once

#include <map>
#include <string>

namespace dv {

// Key -> text in the current language; named parameters are written {name} in the text.
class Localization {
public:
    virtual ~Localization() = default;
    virtual void SetLanguage(const std::string& code) = 0;
    virtual std::string Language() const = 0;
    // The text of key in the current language; the key itself when it has none.
    virtual std::string Translate(const std::string& key) const = 0;
    std::string Translate(const std::string& key, const std::map<std::string, std::string>& params) const;
};

// Answers every key with itself: for tests that do not look at texts.
class KeyLocalization : public Localization {
public:
    void SetLanguage(const std::string& code) override { language_ = code; }
    std::string Language() const override { return language_; }
    std::string Translate(const std::string& key) const override { return key; }

private:
    std::string language_ = "en";
};

}  // namespace dv
