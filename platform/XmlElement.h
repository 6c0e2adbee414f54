#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// One element of a parsed XML text, held by value: its name, attributes and
// text are copies, and its children are elements of their own. An element
// outlives the document it came from and moves freely; nothing in it points
// back into the parser. The text assets the game reads (language files, small
// tables) are a few kilobytes, so copying costs nothing that matters and keeps
// lifetimes out of the callers' way.
//
// The building calls are public so that code and tests can make an element
// without going through text; once built, an element is only read.
class XmlElement {
public:
    using AttributeList = std::vector<std::pair<std::string, std::string>>;

    XmlElement() = default;
    explicit XmlElement(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }

    // The value of the attribute, or nothing when the element lacks it. Names
    // are compared exactly (XML is case-sensitive).
    std::optional<std::string> Attribute(std::string_view name) const;
    // Every attribute, in the order the text gives them.
    const AttributeList& Attributes() const { return attributes_; }

    // The text of the element and of all its descendants, concatenated in
    // document order, with entities decoded and CDATA sections taken as they
    // are: "<a>x<b>y</b>z</a>" gives "xyz" for a. Text between tags that is
    // only whitespace is not kept; other text keeps its spaces and line breaks.
    std::string Text() const;

    // The child elements, in document order.
    const std::vector<XmlElement>& Children() const { return children_; }
    // The child elements with the given name, in document order. The pointers
    // are into this element and stay valid while it is neither changed nor
    // moved from.
    std::vector<const XmlElement*> Children(std::string_view name) const;
    // The first child element with the given name, or null.
    const XmlElement* Child(std::string_view name) const;

    void AddAttribute(std::string name, std::string value);
    // Text goes after whatever children the element already has, which is how
    // Text() keeps text and child elements in document order.
    void AppendText(std::string_view text);
    XmlElement& AddChild(XmlElement child);

private:
    // A run of text and the number of children that come before it.
    struct TextRun {
        std::size_t childrenBefore = 0;
        std::string text;
    };

    void AppendTextTo(std::string& out) const;

    std::string name_;
    AttributeList attributes_;
    std::vector<TextRun> text_;
    std::vector<XmlElement> children_;
};

// The children of `parent` named `element` as a table from their `key`
// attribute to their text: for a language file,
// <English><string name="Play">Play</string>...</English> gives
// {"Play": "Play", ...}. Children without the key attribute are skipped; when
// two children share a key the first one wins, as a lookup that walks the list
// from the top would find it.
std::unordered_map<std::string, std::string> StringsByName(const XmlElement& parent,
                                                           std::string_view element = "string",
                                                           std::string_view key = "name");

}  // namespace platform
