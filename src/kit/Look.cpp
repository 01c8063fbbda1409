/*
 * Builds the shared widgets out of nodes: each Add function creates a named child under the given
 * parent, attaches its text, picture or button part and returns the child, so the caller can go on
 * to place or wire it. AddLock also sets the rect, and its badge stays hidden until ShowAffordable
 * is handed it as the lock.
 */
#include "kit/Look.h"

#include "platform/ui/Node.h"

namespace dv::look {

TextStyle Style(float size, Color color, HAlign align, bool bold) {
    TextStyle style;
    style.size = size;
    style.color = color;
    style.hAlign = align;
    style.bold = bold;
    return style;
}

Node& AddKeyLabel(Node& parent, std::string name, std::string key, TextStyle style) {
    Node& label = parent.CreateChild(std::move(name));
    TextPart text;
    text.key = std::move(key);
    text.style = style;
    label.SetText(std::move(text));
    return label;
}

Node& AddLabel(Node& parent, std::string name, std::string text, TextStyle style) {
    Node& label = parent.CreateChild(std::move(name));
    TextPart part;
    part.text = std::move(text);
    part.style = style;
    label.SetText(std::move(part));
    return label;
}

void MakePanel(Node& node, Color color) {
    BackgroundPart face;
    face.color = color;
    face.radius = kPanelRadius;
    face.border = kBorder;
    face.borderWidth = kBorderWidth;
    node.SetBackground(face);
}

Node& AddButton(Node& parent, std::string name, std::string picture, std::string key) {
    Node& button = parent.CreateChild(std::move(name));
    button.SetPicture(std::move(picture));
    button.SetButton({});
    // The face's lower edge is its shadow: the label sits on the face above it.
    Node& label = AddKeyLabel(button, "Text", std::move(key), Style(kBodySize, kText, HAlign::Center, true));
    label.Fill();
    // Trims 4 units off the bottom only: on a button 56 high the label spans the top 52, so its
    // centred text sits 2 higher.
    label.GetPlacement().offsetMax.y = -4;
    return button;
}

// Writes both states in full, so calling it again after the balance changes undoes the earlier
// look. A face may carry an image, a background or both; a part it lacks is skipped.
void ShowAffordable(Node& face, Node* price, Node* lock, bool affordable, Color priceColor) {
    const Color tint = affordable ? kAffordableTint : kUnaffordableTint;
    if (ImagePart* image = face.GetImage()) image->color = tint;
    if (BackgroundPart* background = face.GetBackground()) background->border = affordable ? kBorder : kTextDisabled;
    if (price)
        if (TextPart* text = price->GetText()) text->style.color = affordable ? priceColor : kTextMuted;
    if (lock) lock->SetActive(!affordable);
}

Node& AddLock(Node& parent, float x, float y, float size) {
    Node& lock = parent.CreateChild("Lock");
    lock.SetRect(x, y, size, size);
    lock.SetPicture("Images/Icons/lock");
    // Needs the image SetPicture attached above; presses on the badge pass through to what lies
    // under it.
    lock.GetImage()->raycastTarget = false;
    lock.SetActive(false);
    return lock;
}

}  // namespace dv::look
