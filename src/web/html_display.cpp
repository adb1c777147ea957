/*
 * Decides how an element counts toward a page's rendered text: as a block, inline text, a table
 * part, a single unit or nothing. BoxOf chooses by namespace: SVG elements go by name in SvgBox,
 * MathML is inline, and the rest go to HtmlBox, which looks at the attributes that change the
 * answer before it falls back on a table by tag. The answers concern one node alone, so a caller
 * walking the tree has to carry down what a hidden ancestor means for its descendants.
 */
#include "web/html_display.h"

#include <array>
#include <initializer_list>

namespace quorvex {
namespace {

// The name of an element in lower case (an unknown or SVG element's as written).
std::string_view ElementName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN && element.tag_namespace == GUMBO_NAMESPACE_HTML) {
    return gumbo_normalized_tagname(element.tag);
  }
  // A copy, because gumbo_tag_from_original_text trims the piece in place: "<Dialog open>" becomes
  // "Dialog". The view returned then points into the page's source text, which must outlive it.
  GumboStringPiece name = element.original_tag;
  // An element the parser put in by itself has no tag in the source to read.
  if (name.data == nullptr || name.length == 0) return gumbo_normalized_tagname(element.tag);
  gumbo_tag_from_original_text(&name);
  return {name.data, name.length};
}

// Whether `name` is `lower` but for the letter case of ASCII letters.
bool EqualsIgnoringCase(std::string_view name, std::string_view lower) {
  if (name.size() != lower.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    // Only `name` is folded: a candidate written with a capital, such as "foreignObject", would
    // never match.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return true;
}

bool EqualsOneIgnoringCase(std::string_view name, std::initializer_list<std::string_view> names) {
  for (const std::string_view candidate : names) {
    if (EqualsIgnoringCase(name, candidate)) return true;
  }
  return false;
}

bool HasAttribute(const GumboElement& element, const char* name) {
  // Presence alone counts. Gumbo gives an attribute without a value an empty string, not null, so
  // hidden, hidden="" and hidden="false" all hold.
  return AttributeValue(element, name) != nullptr;
}

using BoxTable = std::array<BoxKind, GUMBO_TAG_LAST + 1>;

// The boxes of the HTML elements by tag, from the default style sheet
// (display: none, block, list-item, table parts, inline-block) and from what
// the engine shows of form controls and embedded content.
BoxTable MakeHtmlBoxes() {
  BoxTable boxes;
  // The array starts out unset, so this comes before the entries below. It also makes inline the
  // answer for every tag they do not name, such as span.
  boxes.fill(BoxKind::kInline);
  for (const GumboTag tag :
       {GUMBO_TAG_HEAD,     GUMBO_TAG_TITLE,    GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE,
        GUMBO_TAG_TEMPLATE, GUMBO_TAG_NOSCRIPT, GUMBO_TAG_META,   GUMBO_TAG_LINK,
        GUMBO_TAG_BASE,     GUMBO_TAG_BASEFONT, GUMBO_TAG_AREA,   GUMBO_TAG_DATALIST,
        GUMBO_TAG_NOEMBED,  GUMBO_TAG_NOFRAMES, GUMBO_TAG_PARAM,  GUMBO_TAG_RP,
        GUMBO_TAG_SOURCE,   GUMBO_TAG_TRACK,    GUMBO_TAG_COL,    GUMBO_TAG_COLGROUP,
        GUMBO_TAG_BGSOUND,  GUMBO_TAG_MENUITEM}) {
    boxes[tag] = BoxKind::kNone;
  }
  for (const GumboTag tag :
       {GUMBO_TAG_HTML,     GUMBO_TAG_BODY,       GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE,
        GUMBO_TAG_ASIDE,    GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_CENTER,  GUMBO_TAG_DIR,
        GUMBO_TAG_DIV,      GUMBO_TAG_DL,         GUMBO_TAG_DD,      GUMBO_TAG_DT,
        GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,  GUMBO_TAG_FOOTER,
        GUMBO_TAG_FORM,     GUMBO_TAG_FRAMESET,   GUMBO_TAG_H1,      GUMBO_TAG_H2,
        GUMBO_TAG_H3,       GUMBO_TAG_H4,         GUMBO_TAG_H5,      GUMBO_TAG_H6,
        GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,     GUMBO_TAG_HR,      GUMBO_TAG_LEGEND,
        GUMBO_TAG_LI,       GUMBO_TAG_MAIN,       GUMBO_TAG_MENU,    GUMBO_TAG_NAV,
        GUMBO_TAG_OL,       GUMBO_TAG_OPTGROUP,   GUMBO_TAG_OPTION,  GUMBO_TAG_SECTION,
        GUMBO_TAG_SUMMARY,  GUMBO_TAG_UL,         GUMBO_TAG_CAPTION}) {
    boxes[tag] = BoxKind::kBlock;
  }
  for (const GumboTag tag :
       {GUMBO_TAG_PRE, GUMBO_TAG_LISTING, GUMBO_TAG_XMP, GUMBO_TAG_PLAINTEXT}) {
    boxes[tag] = BoxKind::kPreformatted;
  }
  // The engine shows no text of these: a form control's value and an image's
  // alternative text are drawn, not part of the page's text.
  for (const GumboTag tag :
       {GUMBO_TAG_IMG, GUMBO_TAG_IMAGE, GUMBO_TAG_INPUT, GUMBO_TAG_TEXTAREA, GUMBO_TAG_VIDEO,
        GUMBO_TAG_AUDIO, GUMBO_TAG_CANVAS, GUMBO_TAG_METER, GUMBO_TAG_PROGRESS, GUMBO_TAG_EMBED}) {
    boxes[tag] = BoxKind::kReplaced;
  }
  boxes[GUMBO_TAG_P] = BoxKind::kParagraph;
  boxes[GUMBO_TAG_TABLE] = BoxKind::kTable;
  boxes[GUMBO_TAG_THEAD] = BoxKind::kTableSection;
  boxes[GUMBO_TAG_TBODY] = BoxKind::kTableSection;
  boxes[GUMBO_TAG_TFOOT] = BoxKind::kTableSection;
  boxes[GUMBO_TAG_TR] = BoxKind::kTableRow;
  boxes[GUMBO_TAG_TD] = BoxKind::kTableCell;
  boxes[GUMBO_TAG_TH] = BoxKind::kTableCell;
  boxes[GUMBO_TAG_BR] = BoxKind::kLineBreak;
  boxes[GUMBO_TAG_BUTTON] = BoxKind::kInlineBlock;
  boxes[GUMBO_TAG_MARQUEE] = BoxKind::kInlineBlock;
  boxes[GUMBO_TAG_IFRAME] = BoxKind::kFrame;
  boxes[GUMBO_TAG_FRAME] = BoxKind::kFrame;
  boxes[GUMBO_TAG_SELECT] = BoxKind::kSelect;
  boxes[GUMBO_TAG_DETAILS] = BoxKind::kDetails;
  return boxes;
}

BoxKind HtmlBox(const GumboElement& element) {
  // Built at the first call and only read afterwards.
  static const BoxTable boxes = MakeHtmlBoxes();
  // Asked before the tag, so that hidden wins even over an open dialog or an audio element with
  // controls.
  if (HasAttribute(element, "hidden")) return BoxKind::kNone;
  switch (element.tag) {
    case GUMBO_TAG_INPUT: {
      const char* type = AttributeValue(element, "type");
      // An input without a type is a text field, so a missing attribute gives a replaced box. The
      // value's letter case does not matter: type="HIDDEN" hides it too.
      return type != nullptr && EqualsIgnoringCase(type, "hidden") ? BoxKind::kNone
                                                                   : BoxKind::kReplaced;
    }
    case GUMBO_TAG_AUDIO:
      return HasAttribute(element, "controls") ? BoxKind::kReplaced : BoxKind::kNone;
    case GUMBO_TAG_EMBED:
      // With a source the engine makes it a frame of its own.
      return HasAttribute(element, "src") ? BoxKind::kFrame : BoxKind::kReplaced;
    case GUMBO_TAG_UNKNOWN:
      // The parser knows no dialog element; the engine shows an open one as a block.
      if (EqualsIgnoringCase(ElementName(element), "dialog")) {
        return HasAttribute(element, "open") ? BoxKind::kBlock : BoxKind::kNone;
      }
      return BoxKind::kInline;
    default:
      return boxes[element.tag];
  }
}

BoxKind SvgBox(const GumboElement& element, bool parentIsSvg) {
  const std::string_view name = ElementName(element);
  // Only the outer svg is a unit in the line around it; one placed directly in an SVG parent is
  // part of that parent's drawing.
  if (EqualsIgnoringCase(name, "svg")) return parentIsSvg ? BoxKind::kInline : BoxKind::kSvgRoot;
  // As blocks, two text elements side by side come out on separate lines.
  if (EqualsOneIgnoringCase(name, {"text", "foreignobject"})) return BoxKind::kBlock;
  if (EqualsOneIgnoringCase(
          name, {"title", "desc", "style", "script", "defs", "metadata", "symbol", "clippath",
                 "mask", "pattern", "marker", "lineargradient", "radialgradient", "filter"})) {
    return BoxKind::kNone;
  }
  return BoxKind::kInline;
}

}  // namespace


const char* AttributeValue(const GumboElement& element, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
  return attribute == nullptr ? nullptr : attribute->value;
}

// `element` must be a node that holds an element: the union is read without a look at the node's
// type. The namespace is asked before the tag because both languages share tags: a title in SVG
// has the same GumboTag as the one in an HTML head.
BoxKind BoxOf(const GumboNode& element, bool parentIsSvg) {
  const GumboElement& e = element.v.element;
  switch (e.tag_namespace) {
    case GUMBO_NAMESPACE_SVG:
      return SvgBox(e, parentIsSvg);
    case GUMBO_NAMESPACE_MATHML:
      // The engine lays out no MathML: its elements are ordinary inline ones.
      return BoxKind::kInline;
    default:
      return HtmlBox(e);
  }
}

// Says nothing of the parent's box: text in an HTML script gets true here, and is left out only
// because BoxOf gives kNone for the script. Text placed directly in an SVG g or svg gets false.
bool ShowsText(const GumboNode& parent) {
  if (parent.type != GUMBO_NODE_ELEMENT) return true;
  const GumboElement& e = parent.v.element;
  if (e.tag_namespace != GUMBO_NAMESPACE_SVG) return true;
  return EqualsOneIgnoringCase(ElementName(e), {"text", "tspan", "textpath", "a"});
}

// The type comes first, since v.element means nothing for a text node. Ancestors are not looked
// at.
bool IsRenderedElement(const GumboNode& node, GumboTag tag) {
  return node.type == GUMBO_NODE_ELEMENT && node.v.element.tag == tag &&
         node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML &&
         !HasAttribute(node.v.element, "hidden");
}

}  // namespace quorvex
