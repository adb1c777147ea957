/*
 * Walks a parsed page in document order and builds its visible text, along with the ranges of its
 * links, its frames' srcdoc pages and the depths of its nested entries. RenderText runs one
 * Renderer, whose loop keeps the elements being rendered on a stack of its own, so deep nesting
 * costs heap and not call stack. Enter opens what an element's box needs in the shared
 * InnerTextBuilder and pushes it; Leave closes the same things once its children are done, so the
 * two must stay in step. Tabs and line ends of tables are decided on leaving, by looking ahead
 * among siblings.
 */
#include "web/rendered_text.h"

#include <cstdint>
#include <string_view>

#include "web/html_display.h"
#include "web/inner_text_builder.h"

namespace quorvex {
namespace {

// Marks a box without a link; no index into the links can reach it.
constexpr std::size_t kNoLink = SIZE_MAX;

// Takes a document or an element, the two kinds of node that Render puts on its stack.
const GumboVector& ChildrenOf(const GumboNode& node) {
  return node.type == GUMBO_NODE_DOCUMENT ? node.v.document.children : node.v.element.children;
}

const GumboNode& Child(const GumboVector& children, unsigned i) {
  return *static_cast<const GumboNode*>(children.data[i]);
}

bool IsElement(const GumboNode& node) {
  return node.type == GUMBO_NODE_ELEMENT;
}

// All three kinds keep their characters in v.text, so callers may read that field once this holds.
bool IsText(const GumboNode& node) {
  return node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
         node.type == GUMBO_NODE_CDATA;
}

// The namespace counts too: an a element inside SVG has the same tag but is not taken for an HTML
// link.
bool IsHtml(const GumboNode& node, GumboTag tag) {
  return IsElement(node) && node.v.element.tag == tag &&
         node.v.element.tag_namespace == GUMBO_NAMESPACE_HTML;
}

bool IsTableSection(const GumboNode& node) {
  return IsHtml(node, GUMBO_TAG_TBODY) || IsHtml(node, GUMBO_TAG_THEAD) ||
         IsHtml(node, GUMBO_TAG_TFOOT);
}

bool IsRenderedSection(const GumboNode& node) {
  return IsRenderedElement(node, GUMBO_TAG_TBODY) || IsRenderedElement(node, GUMBO_TAG_THEAD) ||
         IsRenderedElement(node, GUMBO_TAG_TFOOT);
}

// A no-break space is not among these, so OptionText keeps it as it stands.
bool IsHtmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// A cell is followed by a tab unless it is the last cell shown in its row.
bool HasLaterCell(const GumboNode& cell) {
  // With cells a and b in a row, a finds b and gets a tab, while b finds nothing and gets none.
  // Later siblings that IsRenderedElement turns down do not count, so no tab is left hanging at
  // the row's end.
  const GumboNode& row = *cell.parent;
  const GumboVector& cells = row.v.element.children;
  for (auto i = static_cast<unsigned>(cell.index_within_parent) + 1; i < cells.length; ++i) {
    const GumboNode& next = Child(cells, i);
    if (IsRenderedElement(next, GUMBO_TAG_TD) || IsRenderedElement(next, GUMBO_TAG_TH)) {
      return true;
    }
  }
  return false;
}

bool HasRenderedRowFrom(const GumboVector& nodes, unsigned from) {
  for (unsigned i = from; i < nodes.length; ++i) {
    if (IsRenderedElement(Child(nodes, i), GUMBO_TAG_TR)) return true;
  }
  return false;
}

// A row is followed by a line end unless it is the last row shown in its
// table, counting the rows of the sections after its own.
bool HasLaterRow(const GumboNode& row) {
  const GumboNode& parent = *row.parent;
  if (HasRenderedRowFrom(parent.v.element.children,
                         static_cast<unsigned>(row.index_within_parent) + 1)) {
    return true;
  }
  // Rows further on can be found through the table only if this row stands in a section that
  // itself has an element around it.
  if (!IsTableSection(parent) || parent.parent == nullptr || !IsElement(*parent.parent)) {
    return false;
  }
  // For a tbody of two rows and a tfoot of one, the second row finds none after it in the tbody,
  // then finds the tfoot's and so gets its line end. A section without shown rows is passed over,
  // and the search goes on behind it.
  const GumboVector& sections = parent.parent->v.element.children;
  for (auto i = static_cast<unsigned>(parent.index_within_parent) + 1; i < sections.length; ++i) {
    const GumboNode& next = Child(sections, i);
    if (IsRenderedElement(next, GUMBO_TAG_TR)) return true;
    if (IsRenderedSection(next) && HasRenderedRowFrom(next.v.element.children, 0)) return true;
  }
  return false;
}

// An option's text as the engine shows it in a select: its text (scripts
// left out) without blanks at the ends, every run of blanks one space.
std::string OptionText(const GumboNode& option) {
  std::string raw;
  // A stack in place of recursion, holding the nodes still to read with the next one on top.
  std::vector<const GumboNode*> pending = {&option};
  while (!pending.empty()) {
    const GumboNode& node = *pending.back();
    pending.pop_back();
    if (IsText(node)) {
      raw += node.v.text.text;
      continue;
    }
    if (!IsElement(node) || node.v.element.tag == GUMBO_TAG_SCRIPT) continue;
    const GumboVector& children = node.v.element.children;
    // Pushed last to first, so that they are popped, and their text joined, in document order.
    for (unsigned i = children.length; i-- > 0;) pending.push_back(&Child(children, i));
  }
  std::string text;
  bool space = false;
  for (const char c : raw) {
    if (IsHtmlSpace(c)) {
      // A blank is only noted here and written before the next other character. Thus blanks at the
      // start are dropped, as text is still empty, and those at the end are never written: "  a \n
      // b " gives "a b".
      space = !text.empty();
      continue;
    }
    if (space) text += ' ';
    space = false;
    text += c;
  }
  return text;
}

void AppendOption(const GumboNode& option, InnerTextBuilder& out) {
  out.RequireLineBreaks(1);
  // The blanks are already folded by OptionText, so the text goes in as it is.
  out.AppendLiteral(OptionText(option));
  out.RequireLineBreaks(1);
}

// A select shows its options one a line, those of a group too (the group's
// label is not part of the text); anything else in it is not shown.
void AppendSelect(const GumboNode& select, InnerTextBuilder& out) {
  const GumboVector& children = select.v.element.children;
  for (unsigned i = 0; i < children.length; ++i) {
    const GumboNode& child = Child(children, i);
    if (IsHtml(child, GUMBO_TAG_OPTION)) {
      AppendOption(child, out);
    } else if (IsHtml(child, GUMBO_TAG_OPTGROUP)) {
      out.RequireLineBreaks(1);
      const GumboVector& options = child.v.element.children;
      for (unsigned k = 0; k < options.length; ++k) {
        if (IsHtml(Child(options, k), GUMBO_TAG_OPTION)) AppendOption(Child(options, k), out);
      }
      out.RequireLineBreaks(1);
    }
  }
}

// What an element adds to the depth of the entries within it.
enum class Nesting : std::uint8_t { kNone, kList, kQuote };

Nesting NestingOf(const GumboNode& node) {
  if (IsHtml(node, GUMBO_TAG_UL) || IsHtml(node, GUMBO_TAG_OL) || IsHtml(node, GUMBO_TAG_MENU) ||
      IsHtml(node, GUMBO_TAG_DIR) || IsHtml(node, GUMBO_TAG_DL)) {
    return Nesting::kList;
  }
  return IsHtml(node, GUMBO_TAG_BLOCKQUOTE) ? Nesting::kQuote : Nesting::kNone;
}

// A dd is no entry of its own, though the dl around it still counts as a list.
bool IsEntry(const GumboNode& node) {
  return IsHtml(node, GUMBO_TAG_LI) || IsHtml(node, GUMBO_TAG_DT) ||
         IsHtml(node, GUMBO_TAG_BLOCKQUOTE);
}

// An element whose children are being rendered.
struct OpenBox {
  const GumboNode* node;
  // next and end bound the children shown; a shut details element narrows them to one child or
  // none.
  unsigned next;  // the next child to render
  unsigned end;   // one past the last child to render
  BoxKind box;
  bool preserve;  // white-space: pre, which its descendants inherit
  // Index of its link in the result, or kNoLink; an index stays good when the vector of links
  // grows.
  std::size_t link;
  // Kept from entering, so that Leave takes back just what Enter added.
  Nesting nesting;
  bool entry;
};

class Renderer {
 public:
  explicit Renderer(bool withLinks) : withLinks_(withLinks) {}

  RenderedText Render(const GumboNode& document) {
    const GumboVector& top = ChildrenOf(document);
    // The document itself is the bottom box: inline, with no link, nesting or entry, so leaving it
    // adds nothing to the text.
    open_.push_back(
        {&document, 0, top.length, BoxKind::kInline, false, kNoLink, Nesting::kNone, false});
    while (!open_.empty()) {
      OpenBox& box = open_.back();
      if (box.next == box.end) {
        Leave(box);
        open_.pop_back();
        continue;
      }
      // next moves on before the visit, because Enter may push onto open_ and so move its boxes;
      // box must not be used after Visit returns.
      const GumboNode& child = Child(ChildrenOf(*box.node), box.next++);
      Visit(child, box);
    }
    result_.text = out_.Take();
    result_.entries = out_.TakeEntries();
    // A member is not moved by a plain return. This empties the renderer's result, so a Renderer
    // serves for one page.
    return std::move(result_);
  }

 private:
  void Visit(const GumboNode& node, const OpenBox& parent) {
    if (IsText(node)) {
      if (!ShowsText(*parent.node)) return;
      const std::string_view text = node.v.text.text;
      if (parent.preserve) {
        out_.AppendPreserved(text);
      } else {
        out_.AppendCollapsible(text);
      }
      return;
    }
    if (IsElement(node)) Enter(node, parent);
    // Comments and template contents are never shown.
  }

  // The cases that return push no box: the element's children are not visited, Leave is not called
  // for it, and it counts neither as link, list nor entry. The others break and are pushed at the
  // end. parent lies in open_, so it must not be read after that push.
  void Enter(const GumboNode& node, const OpenBox& parent) {
    const bool parentIsSvg =
        IsElement(*parent.node) && parent.node->v.element.tag_namespace == GUMBO_NAMESPACE_SVG;
    const BoxKind box = BoxOf(node, parentIsSvg);
    const unsigned count = node.v.element.children.length;
    bool preserve = parent.preserve;
    switch (box) {
      case BoxKind::kNone:
        return;
      case BoxKind::kLineBreak:
        out_.LineBreak();
        return;
      case BoxKind::kReplaced:
        out_.BeginAtomic();
        out_.EndAtomic();
        return;
      case BoxKind::kFrame:
        out_.BeginAtomic();
        out_.EndAtomic();
        AddFrame(node.v.element);
        return;
      case BoxKind::kSelect:
        out_.BeginAtomic();
        AppendSelect(node, out_);
        out_.EndAtomic();
        return;
      case BoxKind::kBlock:
      case BoxKind::kTable:
      case BoxKind::kDetails:
        out_.RequireLineBreaks(1);
        break;
      case BoxKind::kParagraph:
        out_.RequireLineBreaks(2);
        break;
      case BoxKind::kPreformatted:
        out_.RequireLineBreaks(1);
        preserve = true;
        break;
      case BoxKind::kTableRow:
      case BoxKind::kTableCell:
        out_.EndLine();
        break;
      case BoxKind::kInlineBlock:
      case BoxKind::kSvgRoot:
        out_.BeginAtomic();
        break;
      case BoxKind::kInline:
      case BoxKind::kTableSection:
        break;
    }
    OpenBox open{&node, 0, count, box, preserve, kNoLink, NestingOf(node), IsEntry(node)};
    // Counted before BeginEntry, as a quote's depth includes the quote itself.
    Nest(open, 1);
    if (open.entry) out_.BeginEntry(EntryDepth(lists_, quotes_));
    if (box == BoxKind::kDetails && AttributeValue(node.v.element, "open") == nullptr) {
      ShowSummaryOnly(open);
    }
    if (withLinks_ && IsHtml(node, GUMBO_TAG_A) &&
        AttributeValue(node.v.element, "href") != nullptr) {
      open.link = result_.links.size();
      // The end is a placeholder until Leave sets it. The element pointer leads into the parsed
      // tree, which must outlive the links.
      result_.links.push_back({&node.v.element, out_.Size(), out_.Size()});
    }
    open_.push_back(open);
  }

  void Leave(const OpenBox& box) {
    switch (box.box) {
      case BoxKind::kBlock:
      case BoxKind::kTable:
      case BoxKind::kDetails:
      case BoxKind::kPreformatted:
        out_.RequireLineBreaks(1);
        break;
      case BoxKind::kParagraph:
        out_.RequireLineBreaks(2);
        break;
      case BoxKind::kTableCell:
        out_.EndLine();
        if (HasLaterCell(*box.node)) out_.AppendLiteral("\t");
        break;
      case BoxKind::kTableRow:
        out_.EndLine();
        if (HasLaterRow(*box.node)) out_.AppendLiteral("\n");
        break;
      case BoxKind::kInlineBlock:
      case BoxKind::kSvgRoot:
        out_.EndAtomic();
        break;
      default:
        break;
    }
    // Read after the box has been closed above, just as the start was read after it had been
    // opened.
    if (box.link != kNoLink) result_.links[box.link].end = out_.Size();
    if (box.entry) out_.EndEntry();
    Nest(box, -1);
  }

  void Nest(const OpenBox& box, int step) {
    if (box.nesting == Nesting::kList) lists_ += step;
    if (box.nesting == Nesting::kQuote) quotes_ += step;
  }

  // A shut details element shows its first summary only.
  static void ShowSummaryOnly(OpenBox& open) {
    const GumboVector& children = open.node->v.element.children;
    for (unsigned i = 0; i < children.length; ++i) {
      if (IsHtml(Child(children, i), GUMBO_TAG_SUMMARY)) {
        open.next = i;
        open.end = i + 1;
        return;
      }
    }
    open.next = open.end = 0;
  }

  // Adds an entry even without a srcdoc, so that the list keeps one place for each frame shown. A
  // missing srcdoc and an empty one look the same here.
  void AddFrame(const GumboElement& frame) {
    const char* srcdoc = frame.tag == GUMBO_TAG_IFRAME ? AttributeValue(frame, "srcdoc") : nullptr;
    result_.frames.emplace_back(srcdoc != nullptr ? srcdoc : "");
  }

  bool withLinks_;
  int lists_ = 0;   // open lists
  int quotes_ = 0;  // open quotes
  InnerTextBuilder out_;
  std::vector<OpenBox> open_;
  RenderedText result_;
};

}  // namespace

// An item of a list inside another list's item has lists 2 and quotes 0, so depth 1; a quote in an
// item of an outermost list has 1 and 1, so also 1. An item outside any list gets 0 and not -1.
int EntryDepth(int lists, int quotes) {
  return (lists > 0 ? lists - 1 : 0) + quotes;
}

RenderedText RenderText(const GumboNode& document, bool withLinks) {
  return Renderer(withLinks).Render(document);
}

}  // namespace quorvex
