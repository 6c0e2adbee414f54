/*
 * Builds an element tree and reads it back. Text and children sit in separate lists, and each text
 * run records how many children came before it, so the building calls must be made in document
 * order. Reading merges the two lists again, recursing once per nesting level.
 */
#include "platform/XmlElement.h"

namespace platform {

// An attribute present with an empty value gives an empty string, not nothing.
std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    for (const auto& [attributeName, value] : attributes_) {
        if (attributeName == name) return value;
    }
    return std::nullopt;
}

std::string XmlElement::Text() const {
    std::string out;
    AppendTextTo(out);
    return out;
}

void XmlElement::AppendTextTo(std::string& out) const {
    std::size_t run = 0;
    // The bound is inclusive so that text after the last child is written too. For
    // "<a>x<b>y</b>z</a>" the runs are {0, "x"} and {1, "z"}: turn 0 writes x, then b's y, and
    // turn 1 writes z.
    for (std::size_t child = 0; child <= children_.size(); ++child) {
        while (run < text_.size() && text_[run].childrenBefore == child) {
            out += text_[run].text;
            ++run;
        }
        if (child < children_.size()) children_[child].AppendTextTo(out);
    }
}

std::vector<const XmlElement*> XmlElement::Children(std::string_view name) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : children_) {
        if (child.name_ == name) found.push_back(&child);
    }
    return found;
}

const XmlElement* XmlElement::Child(std::string_view name) const {
    for (const XmlElement& child : children_) {
        if (child.name_ == name) return &child;
    }
    return nullptr;
}

void XmlElement::AddAttribute(std::string name, std::string value) {
    attributes_.emplace_back(std::move(name), std::move(value));
}

void XmlElement::AppendText(std::string_view text) {
    if (text.empty()) return;
    // Runs with no child between them read as one; merging keeps a leaf
    // element with entities or CDATA split over several runs to one string.
    if (!text_.empty() && text_.back().childrenBefore == children_.size()) {
        text_.back().text += text;
    } else {
        text_.push_back({children_.size(), std::string(text)});
    }
}

XmlElement& XmlElement::AddChild(XmlElement child) {
    // Growing the vector may move the earlier children, so a reference returned before may dangle
    // after this.
    children_.push_back(std::move(child));
    return children_.back();
}

std::unordered_map<std::string, std::string> StringsByName(const XmlElement& parent, std::string_view element,
                                                           std::string_view key) {
    std::unordered_map<std::string, std::string> strings;
    for (const XmlElement& child : parent.Children()) {
        if (child.Name() != element) continue;
        std::optional<std::string> name = child.Attribute(key);
        if (!name) continue;
        // try_emplace leaves an existing key's text alone, which makes the first child win.
        strings.try_emplace(std::move(*name), child.Text());
    }
    return strings;
}

}  // namespace platform
