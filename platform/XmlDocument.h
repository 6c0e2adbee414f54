#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/XmlElement.h"

namespace platform {

struct XmlParseResult;

// A parsed XML text: the root element and, through it, the whole tree, held
// by value (see XmlElement). The parser is pugixml; nothing of it outlives
// Parse, so a document can be copied, moved and kept as long as needed.
//
// The reader is strict about structure and lenient about characters, like the
// text assets it reads were checked: a malformed tree (unclosed or mismatched
// tags, broken attributes, text or a second element beside the root, a
// repeated attribute) is an error, while an unknown entity such as &nbsp; or a
// bare & is kept as written. Comments, processing instructions, the XML
// declaration and a byte order mark are skipped.
class XmlDocument {
public:
    // Elements nested deeper than this are refused: the tree is walked
    // recursively, and no text asset of the game comes near it.
    static constexpr int kMaxDepth = 256;

    // Never throws and never crashes on bad input; a fault comes back as an
    // error with its place in the text.
    static XmlParseResult Parse(std::string_view text);

    explicit XmlDocument(XmlElement root) : root_(std::move(root)) {}

    const XmlElement& Root() const { return root_; }

private:
    XmlElement root_;
};

// Where and why a text failed to parse.
struct XmlError {
    // "line 3, column 7: <what went wrong>", ready for the log.
    std::string message;
    // 1-based. A line ends at "\n", "\r\n" or a lone "\r". Columns count
    // characters (UTF-8 code points), not bytes; a byte order mark does not
    // count.
    int line = 0;
    int column = 0;
    // Byte offset of the fault in the text.
    std::size_t offset = 0;
};

// Either a document or the reason there is none.
struct XmlParseResult {
    std::optional<XmlDocument> document;
    // Meaningful only when there is no document.
    XmlError error;

    bool ok() const { return document.has_value(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace platform
