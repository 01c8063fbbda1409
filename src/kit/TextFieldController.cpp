/*
 * Keeps a text field's content and redraws its label after each change. A press on the field calls
 * Focus, which routes typed text to Type, while Start binds Backspace to Erase. The content is
 * stored as UTF-8 but edited as code points, so the limit and the erasing never cut a character's
 * bytes apart.
 */
#include "kit/TextFieldController.h"

#include "kit/Look.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Node.h"
#include "platform/ui/UiRuntime.h"

namespace dv {

namespace {

// Typed text never carries line breaks or other control characters into a name.
std::u32string Printable(const std::string& typed) {
    std::u32string kept;
    // Drops the control ranges below 0x20 and from 0x7f to 0x9f, so "a\nb" becomes "ab".
    for (const char32_t c : DecodeUtf8(typed))
        if (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c <= 0x9f)) kept += c;
    return kept;
}

}  // namespace

Node& TextFieldController::Build(Node& parent, std::string name, size_t maxCharacters) {
    Node& field = parent.CreateChild(std::move(name));
    field.SetBackground({look::kPanel, look::kButtonRadius, look::kBorder, look::kBorderWidth});
    Node& text = look::AddLabel(field, kText, "", look::Style(look::kBodySize, look::kTextMuted, HAlign::Left));
    text.GetPlacement().offsetMin = {look::kGrid * 2, 0};
    text.GetPlacement().offsetMax = {-look::kGrid * 2, 0};
    auto& controller = field.AddController<TextFieldController>(maxCharacters, text);
    field.SetButton([&controller] { controller.Focus(); });
    return field;
}

void TextFieldController::Start() {
    if (UiRuntime* runtime = Runtime()) runtime->Keys().Bind(GetNode(), "Backspace", [this] { Erase(); });
}

void TextFieldController::Focus() {
    if (UiRuntime* runtime = Runtime())
        runtime->FocusText(GetNode(), [this](const std::string& typed) { Type(typed); });
}

void TextFieldController::Type(const std::string& typed) {
    std::u32string text = DecodeUtf8(text_) + Printable(typed);
    // Text over the limit is cut, not refused: with a limit of 5, "abcd" plus "xyz" gives "abcdx".
    if (text.size() > maxCharacters_) text.resize(maxCharacters_);
    text_ = EncodeUtf8(text);
    Show();
}

void TextFieldController::Erase() {
    UiRuntime* runtime = Runtime();
    // The key stays bound while the field is out of focus, so without this check Backspace would
    // erase text the player is not editing.
    if (!runtime || !runtime->HasTextFocus(GetNode())) return;
    std::u32string text = DecodeUtf8(text_);
    if (text.empty()) return;
    // Takes off one code point, so a combining accent goes before its letter.
    text.pop_back();
    text_ = EncodeUtf8(text);
    Show();
}

void TextFieldController::Clear() {
    text_.clear();
    Show();
}

void TextFieldController::SetPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    Show();
}

void TextFieldController::Show() {
    Node* label = label_.Get();
    if (!label) return;
    // The placeholder is only drawn, never stored: GetText still returns an empty string while it
    // shows.
    label->SetLabel(text_.empty() ? placeholder_ : text_);
    label->GetText()->style.color = text_.empty() ? look::kTextMuted : look::kText;
}

}  // namespace dv
