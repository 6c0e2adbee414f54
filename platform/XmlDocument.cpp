#include "platform/XmlDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A fault found after pugixml accepted the text, or a rewording of one it
// reported.
struct Fault {
    std::size_t offset = 0;
    std::string what;
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

XmlError MakeError(std::string_view text, Fault fault) {
    XmlError error;
    error.offset = std::min(fault.offset, text.size());
    int line = 1;
    int column = 1;
    std::size_t i = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    for (; i < error.offset; ++i) {
        const char c = text[i];
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++line;
            column = 1;
        } else if (c != '\r' && !IsContinuationByte(c)) {
            ++column;
        }
    }
    error.line = line;
    error.column = column;
    error.message = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + fault.what;
    return error;
}

// Offset of a node in the text. pugixml gives the first byte of the name for
// an element (just after "<") and of the value for text; both are moved to
// where a reader would look.
std::size_t NodeOffset(std::string_view text, const pugi::xml_node& node) {
    const std::ptrdiff_t raw = node.offset_debug();
    if (raw < 0) return 0;
    std::size_t offset = static_cast<std::size_t>(raw);
    if (node.type() == pugi::node_element) return offset > 0 ? offset - 1 : 0;
    while (offset < text.size() && IsSpace(text[offset])) ++offset;
    return offset;
}

std::string_view NameAt(std::string_view text, std::size_t offset) {
    std::size_t end = offset;
    while (end < text.size() && !IsSpace(text[end]) && text[end] != '>' && text[end] != '<') ++end;
    return text.substr(offset, end - offset);
}

// Where the construct that pugixml gave up on begins, searched backwards from
// the place it stopped; pugixml often stops at the end of the text, far from
// an unclosed comment or section.
std::size_t OpenerBefore(std::string_view text, std::size_t offset, std::string_view opener) {
    const std::size_t found = text.substr(0, std::min(offset + 1, text.size())).rfind(opener);
    return found == std::string_view::npos ? offset : found;
}

// Our own wording, and a place where a reader would look. The mismatched-tag
// status is split in two: a closing tag that does not fit, and a text that
// ends while elements are still open, which pugixml reports at the last byte
// and we at the end of the text.
Fault DescribeParseFailure(std::string_view text, const pugi::xml_parse_result& parsed,
                           const pugi::xml_document& partial) {
    const std::size_t offset = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(parsed.offset, 0)),
                                        text.size());
    switch (parsed.status) {
        case pugi::status_end_element_mismatch: {
            if (offset >= 2 && text.substr(offset - 2, 2) == "</") {
                const std::string tag = "closing tag </" + std::string(NameAt(text, offset)) + ">";
                if (!partial.first_child()) return {offset - 2, tag + " with no element open"};
                return {offset - 2, tag + " does not match the element it closes"};
            }
            const pugi::xml_node last = partial.last_child();
            std::string what = "the text ends before every element is closed";
            if (last.type() == pugi::node_element) {
                what = "the text ends before <" + std::string(last.name()) + "> is closed";
            }
            return {text.size(), std::move(what)};
        }
        case pugi::status_unrecognized_tag: return {offset, "a \"<\" that starts no valid tag"};
        case pugi::status_bad_pi:
            return {OpenerBefore(text, offset, "<?"), "malformed or unclosed processing instruction or declaration"};
        case pugi::status_bad_comment: return {OpenerBefore(text, offset, "<!--"), "malformed or unclosed comment"};
        case pugi::status_bad_cdata:
            return {OpenerBefore(text, offset, "<![CDATA["), "malformed or unclosed CDATA section"};
        case pugi::status_bad_doctype:
            return {OpenerBefore(text, offset, "<!DOCTYPE"), "malformed document type declaration"};
        case pugi::status_bad_pcdata: return {offset, "malformed text"};
        case pugi::status_bad_start_element: return {offset, "malformed opening tag"};
        case pugi::status_bad_attribute: return {offset, "malformed attribute"};
        case pugi::status_bad_end_element: return {OpenerBefore(text, offset, "</"), "malformed closing tag"};
        case pugi::status_out_of_memory: return {offset, "out of memory"};
        default: return {offset, std::string("cannot parse: ") + parsed.description()};
    }
}

// Copies a pugixml element and its subtree out, checking what pugixml lets
// through: repeated attributes and excessive depth. `seen` is scratch space
// shared by the whole walk, so the check for repeats costs one hash lookup an
// attribute however many an element has; its views point into `node`'s
// document, which outlives the walk.
std::optional<Fault> CopyElement(std::string_view text, const pugi::xml_node& node, int depth, XmlElement& out,
                                 std::unordered_set<std::string_view>& seen) {
    if (depth > XmlDocument::kMaxDepth) {
        return Fault{NodeOffset(text, node),
                     "elements nested deeper than " + std::to_string(XmlDocument::kMaxDepth) + " levels"};
    }
    seen.clear();
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view name = attribute.name();
        if (!seen.insert(name).second) {
            return Fault{NodeOffset(text, node),
                         "attribute \"" + std::string(name) + "\" appears twice in <" + node.name() + ">"};
        }
        out.AddAttribute(std::string(name), attribute.value());
    }
    for (const pugi::xml_node& child : node.children()) {
        switch (child.type()) {
            case pugi::node_pcdata:
            case pugi::node_cdata: out.AppendText(child.value()); break;
            case pugi::node_element: {
                XmlElement copy(child.name());
                if (std::optional<Fault> fault = CopyElement(text, child, depth + 1, copy, seen)) return fault;
                out.AddChild(std::move(copy));
                break;
            }
            default: break;
        }
    }
    return std::nullopt;
}

}  // namespace

XmlParseResult XmlDocument::Parse(std::string_view text) {
    XmlParseResult result;
    auto fail = [&](Fault fault) {
        result.error = MakeError(text, std::move(fault));
        return result;
    };

    // Fragment mode keeps text that sits beside the root instead of dropping
    // it, so it can be reported; the one-root rule is checked below.
    pugi::xml_document parsed;
    const pugi::xml_parse_result status =
        parsed.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!status) return fail(DescribeParseFailure(text, status, parsed));

    pugi::xml_node rootNode;
    for (const pugi::xml_node& node : parsed.children()) {
        switch (node.type()) {
            case pugi::node_element:
                if (rootNode) {
                    return fail({NodeOffset(text, node), "a second root element <" + std::string(node.name()) +
                                                             "> after <" + rootNode.name() + ">"});
                }
                rootNode = node;
                break;
            case pugi::node_pcdata:
            case pugi::node_cdata: return fail({NodeOffset(text, node), "text outside the root element"});
            default: break;
        }
    }
    if (!rootNode) return fail({text.size(), "the text has no root element"});

    XmlElement root(rootNode.name());
    std::unordered_set<std::string_view> seen;
    if (std::optional<Fault> fault = CopyElement(text, rootNode, 1, root, seen)) return fail(std::move(*fault));
    result.document.emplace(std::move(root));
    return result;
}

}  // namespace platform
