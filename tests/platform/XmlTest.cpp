/*
 * Checks the XML parser and the element tree it builds, mostly through small literal documents.
 * Well-formed input goes through RootOf, which parses and returns the root element by value, and
 * the tests then read names, attributes, text and children from it, or collect strings into a map
 * with StringsByName. Malformed input is parsed directly, and the error's line, column, offset and
 * message are compared with the expected place. The last tests push size: nesting depth, document
 * length and attribute count.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/XmlDocument.h"
#include "platform/XmlElement.h"
#include "tests/ParamNames.h"

namespace {

using platform::StringsByName;
using platform::XmlDocument;
using platform::XmlElement;
using platform::XmlError;
using platform::XmlParseResult;

// Parses text that must be well formed and hands back its root.
XmlElement RootOf(std::string_view text) {
    // On failure an empty element is returned, so the calling test goes on to report mismatches
    // instead of dereferencing a document that is not there.
    XmlParseResult result = XmlDocument::Parse(text);
    EXPECT_TRUE(result.ok()) << result.error.message;
    return result.ok() ? result.document->Root() : XmlElement();
}

std::vector<std::string> NamesOf(const std::vector<XmlElement>& elements) {
    std::vector<std::string> names;
    for (const XmlElement& e : elements) names.push_back(e.Name());
    return names;
}

TEST(XmlTest, ReadsTheLanguageFile) {
    const XmlElement root = RootOf(
        "<languages><English><string name=\"Play\">Play</string><string name=\"Hangar\">Hangar</string></English>"
        "<Deutsch><string name=\"Play\">Spielen</string></Deutsch></languages>");
    EXPECT_EQ(root.Name(), "languages");
    // ASSERT rather than EXPECT: the pointers are dereferenced below, and a null one must end the
    // test first.
    ASSERT_NE(root.Child("English"), nullptr);
    ASSERT_NE(root.Child("Deutsch"), nullptr);

    const auto english = StringsByName(*root.Child("English"));
    EXPECT_EQ(english.size(), 2u);
    EXPECT_EQ(english.at("Play"), "Play");
    EXPECT_EQ(english.at("Hangar"), "Hangar");
    EXPECT_EQ(StringsByName(*root.Child("Deutsch")).at("Play"), "Spielen");
}

TEST(XmlTest, ReadsALanguageFileAsAnEditorSavesIt) {
    // A byte order mark, the declaration, indentation, a comment and CRLF line
    // ends: none of them may show in the strings.
    const XmlElement root = RootOf(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<!-- strings shown in menus -->\r\n"
        "<languages>\r\n"
        "  <English>\r\n"
        "    <string name=\"Play\">Play</string>\r\n"
        "    <string name=\"Quit\">Quit game</string>\r\n"
        "  </English>\r\n"
        "</languages>\r\n");
    EXPECT_EQ(root.Name(), "languages");
    ASSERT_EQ(root.Children().size(), 1u);
    const auto english = StringsByName(root.Children()[0]);
    EXPECT_EQ(english.size(), 2u);
    EXPECT_EQ(english.at("Quit"), "Quit game");
    // The text of the whole element is the two strings joined with nothing between them, which
    // proves that indentation and line ends were dropped and not merely hidden by the lookup by
    // name.
    EXPECT_EQ(root.Children()[0].Text(), "PlayQuit game");
}

TEST(XmlTest, AttributesKeepTheirOrderAndAreLookedUpExactly) {
    const XmlElement root = RootOf("<sprite name='ship' frames=\"4\" Name='other' empty=''/>");
    EXPECT_EQ(root.Attribute("name"), "ship");
    EXPECT_EQ(root.Attribute("frames"), "4");
    EXPECT_EQ(root.Attribute("Name"), "other");  // case matters
    // An attribute that is present but empty differs from a missing one: the first gives an empty
    // string, the second nullopt.
    EXPECT_EQ(root.Attribute("empty"), std::optional<std::string>(""));
    EXPECT_EQ(root.Attribute("missing"), std::nullopt);

    // Compared as an ordered list, so a parser that sorted the names or merged "name" with "Name"
    // would fail here.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"name", "ship"}, {"frames", "4"}, {"Name", "other"}, {"empty", ""}};
    EXPECT_EQ(root.Attributes(), expected);
    EXPECT_TRUE(root.Children().empty());
    EXPECT_EQ(root.Text(), "");
}

TEST(XmlTest, TextGathersTheWholeSubtreeInDocumentOrder) {
    const XmlElement root = RootOf("<a>one <b>two <c>three</c></b> four<d/>  five  <b>six</b></a>");
    // Pieces join in reading order: "one ", "two ", "three", " four", "  five  ", "six". The empty
    // <d/> adds nothing, and the double spaces around "five" survive because that run holds more
    // than whitespace.
    EXPECT_EQ(root.Text(), "one two three four  five  six");
    ASSERT_EQ(root.Children().size(), 3u);
    EXPECT_EQ(root.Children()[0].Text(), "two three");
    EXPECT_EQ(root.Children()[1].Text(), "");
    EXPECT_EQ(root.Children()[2].Text(), "six");
}

TEST(XmlTest, WhitespaceBetweenTagsIsDroppedButWhitespaceInTextIsKept) {
    const XmlElement root = RootOf("<a>\n  <b>  padded\n text </b>\n  <c> </c>\n</a>");
    EXPECT_EQ(root.Child("b")->Text(), "  padded\n text ");
    // A run made of whitespace alone is dropped even when it is the whole content of an element,
    // so a string consisting of one space reads back as empty.
    EXPECT_EQ(root.Child("c")->Text(), "");
    EXPECT_EQ(root.Text(), "  padded\n text ");
}

TEST(XmlTest, ChildrenKeepTheirOrderAndCanBePickedByName) {
    const XmlElement root = RootOf(
        "<wave><enemy id='1'/><pickup id='2'/><enemy id='3'><enemy id='nested'/></enemy><enemy id='4'/></wave>");
    EXPECT_EQ(NamesOf(root.Children()), (std::vector<std::string>{"enemy", "pickup", "enemy", "enemy"}));

    // These are pointers to elements inside root's tree, so root has to stay alive while they are
    // used.
    const std::vector<const XmlElement*> enemies = root.Children("enemy");
    ASSERT_EQ(enemies.size(), 3u);  // direct children only
    EXPECT_EQ(enemies[0]->Attribute("id"), "1");
    EXPECT_EQ(enemies[1]->Attribute("id"), "3");
    EXPECT_EQ(enemies[2]->Attribute("id"), "4");
    // The nested enemy is missing from the list above but can be reached through its own parent,
    // the one with id 3.
    EXPECT_EQ(enemies[1]->Child("enemy")->Attribute("id"), "nested");

    ASSERT_NE(root.Child("enemy"), nullptr);
    EXPECT_EQ(root.Child("enemy")->Attribute("id"), "1");  // the first one
    EXPECT_EQ(root.Child("pickup")->Attribute("id"), "2");
    EXPECT_EQ(root.Child("boss"), nullptr);
    EXPECT_TRUE(root.Children("boss").empty());
}

// Covers the five predefined entities, decimal and hexadecimal character references, and CDATA.
// For example, &#65; is A and &#x42; is 66, hence B. Inside CDATA nothing is decoded, so "&amp;"
// keeps all five characters and "<b>" creates no child.
TEST(XmlTest, DecodesEntitiesAndTakesCdataAsItIs) {
    const XmlElement root = RootOf(
        "<a title='&lt;&quot;Tom&apos;s&quot;&gt; &amp; co'>"
        "<t>5 &lt; 6 &amp;&amp; 7 &gt; 3</t>"
        "<n>&#65;&#x42;&#x263A;</n>"
        "<c><![CDATA[<b>not a tag</b> & &amp;]]></c>"
        "<m>before <![CDATA[<inside>]]> after</m>"
        "</a>");
    EXPECT_EQ(root.Attribute("title"), "<\"Tom's\"> & co");
    EXPECT_EQ(root.Child("t")->Text(), "5 < 6 && 7 > 3");
    EXPECT_EQ(root.Child("n")->Text(), "AB\u263A");
    EXPECT_EQ(root.Child("c")->Text(), "<b>not a tag</b> & &amp;");
    // Text before, inside and after a CDATA section merges into one string with the outer spaces
    // kept.
    EXPECT_EQ(root.Child("m")->Text(), "before <inside> after");
    EXPECT_TRUE(root.Child("c")->Children().empty());
}

TEST(XmlTest, KeepsUnknownEntitiesAndBareAmpersandsAsWritten) {
    // Hand-edited language files contain these; losing the string would be
    // worse than showing the characters.
    const XmlElement root = RootOf("<a><s>Tips & Tricks</s><s>a&nbsp;b</s></a>");
    EXPECT_EQ(root.Children()[0].Text(), "Tips & Tricks");
    // XML itself predefines no nbsp entity, so the reference passes through letter by letter
    // instead of becoming a space.
    EXPECT_EQ(root.Children()[1].Text(), "a&nbsp;b");
}

// Non-ASCII text has to survive in each place it can appear: element names, attribute values and
// content. The emoji lie outside the 16-bit range and take four bytes each in UTF-8, which would
// expose code that handles only shorter sequences.
TEST(XmlTest, CarriesUtf8Through) {
    const XmlElement root = RootOf(
        "<languages><Français><string name='Jouer'>Jouer à nouveau</string></Français>"
        "<日本語><string name='Play'>プレイ</string></日本語>"
        "<Emoji><string name='ok' label='✓ 🚀'>👍 ñ</string></Emoji></languages>");
    EXPECT_EQ(NamesOf(root.Children()), (std::vector<std::string>{"Français", "日本語", "Emoji"}));
    EXPECT_EQ(StringsByName(*root.Child("Français")).at("Jouer"), "Jouer à nouveau");
    EXPECT_EQ(StringsByName(*root.Child("日本語")).at("Play"), "プレイ");
    EXPECT_EQ(root.Child("Emoji")->Child("string")->Attribute("label"), "✓ 🚀");
    EXPECT_EQ(StringsByName(*root.Child("Emoji")).at("ok"), "👍 ñ");
}

TEST(XmlTest, StringsByNameSkipsUnnamedAndKeepsTheFirstOfTwins) {
    const XmlElement root = RootOf(
        "<English>"
        "<string name='Play'>Play</string>"
        "<string>no name</string>"
        "<note name='Play'>not a string</note>"
        "<string name='Play'>Play again</string>"
        "<string name=''>empty key</string>"
        "<string name='Hangar'><b>Han</b>gar</string>"
        "</English>");
    const auto strings = StringsByName(root);
    // Three keys remain out of five <string> elements: the unnamed one is skipped and the second
    // "Play" loses to the first. An empty name still counts as a name, so it forms a key of its
    // own.
    EXPECT_EQ(strings.size(), 3u);
    EXPECT_EQ(strings.at("Play"), "Play");
    EXPECT_EQ(strings.at(""), "empty key");
    // The value is the text of the subtree, so "Han" inside <b> and "gar" after it join into one
    // word.
    EXPECT_EQ(strings.at("Hangar"), "Hangar");

    // The element and attribute to match can be passed in; by default they are "string" and
    // "name", which is why the note was ignored above.
    const auto notes = StringsByName(root, "note", "name");
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.at("Play"), "not a string");
    EXPECT_TRUE(StringsByName(root, "string", "id").empty());
}

// Moves the document out of its result, overwrites that result with another parse, and lets
// everything but one copied root go out of scope. Elements must therefore own their strings and
// children; any view into the parsed text or the document would dangle by the time it is read.
TEST(XmlTest, ElementsOutliveTheDocumentTheyCameFrom) {
    XmlElement kept;
    const XmlElement* english = nullptr;
    {
        XmlParseResult result = XmlDocument::Parse("<l><English><string name='a'>A</string></English></l>");
        ASSERT_TRUE(result.ok());
        XmlDocument moved = std::move(*result.document);
        result = XmlDocument::Parse("<other/>");  // the first parse's memory is gone
        kept = moved.Root();
    }
    // Taken from kept, not from the document, so the pointer stays valid after the block has
    // ended.
    english = kept.Child("English");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(StringsByName(*english).at("a"), "A");
}

TEST(XmlTest, ElementsCanBeBuiltWithoutText) {
    XmlElement root("English");
    XmlElement play("string");
    play.AddAttribute("name", "Play");
    // Two appends in a row must read as one text, giving "Play" from "Pl" and "ay".
    play.AppendText("Pl");
    play.AppendText("ay");
    root.AddChild(std::move(play));
    // Text added after a child belongs after that child: the result is "Play", then " between ",
    // then "Hangar". Keeping text and children in separate lists without their relative order
    // would break this.
    root.AppendText(" between ");
    XmlElement hangar("string");
    hangar.AddAttribute("name", "Hangar");
    hangar.AppendText("Hangar");
    root.AddChild(std::move(hangar));

    EXPECT_EQ(root.Text(), "Play between Hangar");
    const auto strings = StringsByName(root);
    EXPECT_EQ(strings.at("Play"), "Play");
    EXPECT_EQ(strings.at("Hangar"), "Hangar");
}

// One faulty document and the place where its fault must be reported. Lines and columns start at
// 1, and columns count characters rather than bytes.
struct MalformedCase {
    const char* label;
    std::string text;
    int line;
    int column;
    const char* fragment;  // part of the message that names the fault
};

// Googletest finds this overload through argument-dependent lookup, so it has to live in the same
// namespace as MalformedCase. Printing just the label keeps failure output short.
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.label; }

class XmlMalformedTest : public testing::TestWithParam<MalformedCase> {};

TEST_P(XmlMalformedTest, IsReportedWithItsPlace) {
    const MalformedCase& c = GetParam();
    const XmlParseResult result = XmlDocument::Parse(c.text);
    ASSERT_FALSE(result.ok());
    // The conversion to bool has to agree with ok().
    EXPECT_FALSE(static_cast<bool>(result));
    const XmlError& error = result.error;
    EXPECT_EQ(error.line, c.line) << error.message;
    EXPECT_EQ(error.column, c.column) << error.message;
    // Equality is allowed because input that ends too early is faulted just past its last byte.
    EXPECT_LE(error.offset, c.text.size());
    const std::string place = "line " + std::to_string(c.line) + ", column " + std::to_string(c.column) + ": ";
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the message begins with the place.
    EXPECT_EQ(error.message.rfind(place, 0), 0u) << error.message;
    EXPECT_NE(error.message.find(c.fragment), std::string::npos) << error.message;
}

// Columns can be checked by counting. "<languages>" has 11 characters, so running out of input is
// reported at column 12. In "<a>é</b>" the closing tag is at column 5, although é takes two bytes,
// and a byte order mark adds no column. CRLF counts as one line end, and so does a lone CR. A
// repeated attribute is reported at the "<" of its element, not at the attribute, and an unclosed
// comment or CDATA section at its opening, not at the end of the input.
INSTANTIATE_TEST_SUITE_P(
    Faults, XmlMalformedTest,
    testing::Values(
        MalformedCase{"empty", "", 1, 1, "no root element"},
        MalformedCase{"only whitespace", "  \n\t\n", 3, 1, "no root element"},
        MalformedCase{"only a comment", "<!-- nothing -->", 1, 17, "no root element"},
        MalformedCase{"lone <", "<", 1, 1, "starts no valid tag"},
        MalformedCase{"< before a digit", "<1/>", 1, 2, "starts no valid tag"},
        MalformedCase{"garbage", "hello world", 1, 1, "text outside the root"},
        MalformedCase{"garbage after the root", "<a/>\n  junk", 2, 3, "text outside the root"},
        MalformedCase{"garbage before the root", "junk<a/>", 1, 1, "text outside the root"},
        MalformedCase{"unclosed root", "<languages>", 1, 12, "before <languages> is closed"},
        MalformedCase{"unclosed inner", "<a>\n  <b>text", 2, 10, "before <a> is closed"},
        MalformedCase{"mismatched", "<a>\n<b>\n</a>", 3, 1, "closing tag </a> does not match"},
        MalformedCase{"closed in the wrong order", "<a><b></a></b>", 1, 7, "closing tag </a> does not match"},
        MalformedCase{"closing tag first", "</a>", 1, 1, "closing tag </a> with no element open"},
        MalformedCase{"mismatched after UTF-8", "<a>é</b>", 1, 5, "closing tag </b>"},
        MalformedCase{"mismatched after CRLF", "<a>\r\n\r\n  </b>", 3, 3, "closing tag </b>"},
        MalformedCase{"mismatched after lone CR", "<a>\r</b>", 2, 1, "closing tag </b>"},
        MalformedCase{"mismatched after a BOM", "\xEF\xBB\xBF<a></b>", 1, 4, "closing tag </b>"},
        MalformedCase{"second root", "<a/>\n<b/>", 2, 1, "second root element <b>"},
        MalformedCase{"unquoted attribute", "<a b=1/>", 1, 6, "malformed attribute"},
        MalformedCase{"repeated attribute", "<r>\n <a x='1' x='2'/></r>", 2, 2, "\"x\" appears twice in <a>"},
        MalformedCase{"unclosed CDATA", "<a><![CDATA[x</a>", 1, 4, "CDATA"},
        MalformedCase{"unclosed comment", "<a><!-- x</a>", 1, 4, "comment"},
        MalformedCase{"broken closing tag", "<a></a", 1, 4, "malformed closing tag"},
        MalformedCase{"unclosed declaration", "<?xml version='1.0'\n<a/>", 1, 1, "declaration"},
        MalformedCase{"stray < after root", "<a></a><", 1, 8, "starts no valid tag"}),
                         test_names::FromPrinted{});

TEST(XmlTest, EveryTruncationOfADocumentIsAnErrorNotACrash) {
    const std::string full =
        "<?xml version=\"1.0\"?>\n<languages>\n  <English>\n    <string name=\"Play\">Pl&amp;y</string>\n"
        "    <s><![CDATA[<x>]]></s><!-- c -->\n  </English>\n</languages>";
    // Without this check the loop would prove nothing, since a faulty full text would make its
    // prefixes fail as well.
    ASSERT_TRUE(XmlDocument::Parse(full).ok());
    // Stops one short of the full length, so each prefix lacks at least the final ">". The cuts
    // land inside the declaration, tags, quotes, the entity, the CDATA section and the comment.
    for (std::size_t length = 0; length < full.size(); ++length) {
        // A view into the longer text is not null-terminated at the cut, so the parser has to go
        // by the given length and not by a terminator.
        const std::string_view prefix = std::string_view(full).substr(0, length);
        const XmlParseResult result = XmlDocument::Parse(prefix);
        EXPECT_FALSE(result.ok()) << "length " << length;
        // The bytes past the cut still exist in memory; an offset beyond the length would mean
        // that the parser had gone past its input.
        EXPECT_LE(result.error.offset, length);
        EXPECT_GE(result.error.line, 1);
        EXPECT_GE(result.error.column, 1);
    }
}

TEST(XmlTest, BinaryGarbageIsAnError) {
    // The explicit lengths keep the embedded zero bytes: "<a>\0</a>" is 3 + 1 + 4 = 8 bytes,
    // whereas building it from the bare literal would stop after "<a>".
    const std::string inputs[] = {std::string("\0\0\0", 3), std::string("<a>\0</a>", 8), "\xFF\xFE<a/>", "<<<>>>"};
    for (const std::string& input : inputs) {
        const XmlParseResult result = XmlDocument::Parse(input);
        EXPECT_FALSE(result.ok()) << testing::PrintToString(input);
        EXPECT_FALSE(result.error.message.empty());
        EXPECT_LE(result.error.offset, input.size());
    }
}

TEST(XmlTest, RefusesNestingBeyondTheLimitAndTakesItUpToTheLimit) {
    // Builds depth opening tags, one word and the matching closing tags, all on a single line, so
    // a column follows directly from the depth.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<e>";
        text += "deep";
        for (int i = 0; i < depth; ++i) text += "</e>";
        return text;
    };
    // The limit itself is still allowed; one level more is refused below.
    const XmlParseResult atLimit = XmlDocument::Parse(nested(XmlDocument::kMaxDepth));
    ASSERT_TRUE(atLimit.ok()) << atLimit.error.message;
    EXPECT_EQ(atLimit.document->Root().Text(), "deep");

    const XmlParseResult beyond = XmlDocument::Parse(nested(XmlDocument::kMaxDepth + 1));
    ASSERT_FALSE(beyond.ok());
    // Each "<e>" is 3 characters wide, so the tags within the limit fill columns 1 to 3 *
    // kMaxDepth and the next one starts right after them.
    EXPECT_EQ(beyond.error.column, 3 * XmlDocument::kMaxDepth + 1);  // the "<" of the element too deep
    EXPECT_NE(beyond.error.message.find("nested deeper"), std::string::npos);

    // Far deeper than any stack would take if the walk went on regardless.
    EXPECT_FALSE(XmlDocument::Parse(nested(200000)).ok());
}

TEST(XmlTest, ReadsABigDocument) {
    constexpr int kStrings = 20000;
    std::string text = "<languages>\n<English>\n";
    for (int i = 0; i < kStrings; ++i) {
        // The numbered keys are all different, so the map built below must have as many entries as
        // there are elements. The entity in each value makes decoding run on every line.
        text += "  <string name=\"key" + std::to_string(i) + "\">value " + std::to_string(i) + " &amp; more</string>\n";
    }
    text += "</English>\n</languages>\n";

    const XmlParseResult result = XmlDocument::Parse(text);
    ASSERT_TRUE(result.ok()) << result.error.message;
    const XmlElement* english = result.document->Root().Child("English");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->Children().size(), static_cast<std::size_t>(kStrings));
    const auto strings = StringsByName(*english);
    EXPECT_EQ(strings.size(), static_cast<std::size_t>(kStrings));
    EXPECT_EQ(strings.at("key0"), "value 0 & more");
    EXPECT_EQ(strings.at("key12345"), "value 12345 & more");
    EXPECT_EQ(strings.at("key19999"), "value 19999 & more");

    // A fault near the end is placed on the right line of a long text.
    std::string broken = text;
    // The search runs from the end to hit the closing tag, and 10 is the length of "</English>".
    // The misspelt name no longer matches the open element.
    broken.replace(broken.rfind("</English>"), 10, "</Englsh>");
    const XmlParseResult failed = XmlDocument::Parse(broken);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error.line, kStrings + 3);
    EXPECT_EQ(failed.error.column, 1);
}

TEST(XmlTest, AnElementWithTensOfThousandsOfAttributesLoadsAndARepeatAmongThemIsFound) {
    constexpr int kAttributes = 80000;
    // The tag is left open here so that the same text can be finished in two ways: with the tail
    // alone, or with one more attribute first.
    std::string text = "<r>\n<e";
    // Numbering from 0 makes position and name agree, so entry 41234 must be a41234. With this
    // many names, comparing each new one with all earlier ones would take billions of comparisons.
    for (int i = 0; i < kAttributes; ++i) text += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    const std::string tail = "/>\n</r>";

    const XmlParseResult result = XmlDocument::Parse(text + tail);
    ASSERT_TRUE(result.ok()) << result.error.message;
    const XmlElement::AttributeList& attributes = result.document->Root().Children().at(0).Attributes();
    ASSERT_EQ(attributes.size(), static_cast<std::size_t>(kAttributes));
    EXPECT_EQ(attributes.front(), (std::pair<std::string, std::string>{"a0", "0"}));
    EXPECT_EQ(attributes[41234], (std::pair<std::string, std::string>{"a41234", "41234"}));
    EXPECT_EQ(attributes.back(), (std::pair<std::string, std::string>{"a79999", "79999"}));

    // The same name again as the very last attribute, far from the first one.
    const XmlParseResult repeated = XmlDocument::Parse(text + " a17='again'" + tail);
    ASSERT_FALSE(repeated.ok());
    EXPECT_EQ(repeated.error.line, 2);
    EXPECT_EQ(repeated.error.column, 1);
    EXPECT_NE(repeated.error.message.find("\"a17\" appears twice in <e>"), std::string::npos)
        << repeated.error.message;

    // Siblings may use the same names: the check is per element.
    const XmlParseResult siblings = XmlDocument::Parse("<r><e a='1' b='2'/><e a='3' b='4'/></r>");
    ASSERT_TRUE(siblings.ok()) << siblings.error.message;
    EXPECT_EQ(siblings.document->Root().Children().at(1).Attribute("a"), "3");
}

}  // namespace
