#pragma once

#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/NodeRef.h"

namespace dv {

// A one-line text field: pressed, it takes what the keyboard types, Backspace takes the
// last character back. While empty it shows its placeholder in the muted colour.
class TextFieldController : public Controller {
public:
    static constexpr const char* kText = "Text";

    TextFieldController(size_t maxCharacters, Node& label) : maxCharacters_(maxCharacters), label_(label) {}

    static Node& Build(Node& parent, std::string name, size_t maxCharacters);

    void Start() override;
    void Focus();
    void Type(const std::string& typed);
    void Erase();
    const std::string& GetText() const { return text_; }
    void Clear();
    void SetPlaceholder(std::string placeholder);

private:
    void Show();

    size_t maxCharacters_;
    NodeRef label_;
    std::string text_;
    std::string placeholder_;
};

}  // namespace dv
