#include "web/open_elements_model.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

namespace quorvex {
namespace {

// The kinds of element the model finds the topmost of in one step.
enum Kind : std::size_t {
  kSpecial,           // the HTML parser's "special" elements
  kScopeBoundary,     // where a search for an element "in scope" stops
  kButtonBoundary,    // ... "in button scope"
  kListBoundary,      // ... "in list item scope"
  kTableBoundary,     // ... "in table scope"
  kListItemBoundary,  // special elements but address, div and p: where <li> stops looking
  kHeading,
  kCell,
  kSection,
  kKindCount,
};

using TagSet = std::array<bool, GUMBO_TAG_LAST + 1>;

TagSet MakeSet(std::initializer_list<GumboTag> tags) {
  TagSet set{};
  for (const GumboTag tag : tags) set[tag] = true;
  return set;
}

const TagSet& SpecialTags() {
  static const TagSet set = MakeSet({
      GUMBO_TAG_ADDRESS,    GUMBO_TAG_APPLET,   GUMBO_TAG_AREA,     GUMBO_TAG_ARTICLE,
      GUMBO_TAG_ASIDE,      GUMBO_TAG_BASE,     GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND,
      GUMBO_TAG_BLOCKQUOTE, GUMBO_TAG_BODY,     GUMBO_TAG_BR,       GUMBO_TAG_BUTTON,
      GUMBO_TAG_CAPTION,    GUMBO_TAG_CENTER,   GUMBO_TAG_COL,      GUMBO_TAG_COLGROUP,
      GUMBO_TAG_DD,         GUMBO_TAG_DETAILS,  GUMBO_TAG_DIR,      GUMBO_TAG_DIV,
      GUMBO_TAG_DL,         GUMBO_TAG_DT,       GUMBO_TAG_EMBED,    GUMBO_TAG_FIELDSET,
      GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,   GUMBO_TAG_FOOTER,   GUMBO_TAG_FORM,
      GUMBO_TAG_FRAME,      GUMBO_TAG_FRAMESET, GUMBO_TAG_H1,       GUMBO_TAG_H2,
      GUMBO_TAG_H3,         GUMBO_TAG_H4,       GUMBO_TAG_H5,       GUMBO_TAG_H6,
      GUMBO_TAG_HEAD,       GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,   GUMBO_TAG_HR,
      GUMBO_TAG_HTML,       GUMBO_TAG_IFRAME,   GUMBO_TAG_IMG,      GUMBO_TAG_INPUT,
      GUMBO_TAG_KEYGEN,     GUMBO_TAG_LI,       GUMBO_TAG_LINK,     GUMBO_TAG_LISTING,
      GUMBO_TAG_MAIN,       GUMBO_TAG_MARQUEE,  GUMBO_TAG_MENU,     GUMBO_TAG_META,
      GUMBO_TAG_NAV,        GUMBO_TAG_NOEMBED,  GUMBO_TAG_NOFRAMES, GUMBO_TAG_NOSCRIPT,
      GUMBO_TAG_OBJECT,     GUMBO_TAG_OL,       GUMBO_TAG_P,        GUMBO_TAG_PARAM,
      GUMBO_TAG_PLAINTEXT,  GUMBO_TAG_PRE,      GUMBO_TAG_SCRIPT,   GUMBO_TAG_SECTION,
      GUMBO_TAG_SELECT,     GUMBO_TAG_SOURCE,   GUMBO_TAG_STYLE,    GUMBO_TAG_SUMMARY,
      GUMBO_TAG_TABLE,      GUMBO_TAG_TBODY,    GUMBO_TAG_TD,       GUMBO_TAG_TEMPLATE,
      GUMBO_TAG_TEXTAREA,   GUMBO_TAG_TFOOT,    GUMBO_TAG_TH,       GUMBO_TAG_THEAD,
      GUMBO_TAG_TITLE,      GUMBO_TAG_TR,       GUMBO_TAG_TRACK,    GUMBO_TAG_UL,
      GUMBO_TAG_WBR,        GUMBO_TAG_XMP,
  });
  return set;
}

const TagSet& ScopeBoundaryTags() {
  static const TagSet set =
      MakeSet({GUMBO_TAG_APPLET, GUMBO_TAG_CAPTION, GUMBO_TAG_HTML, GUMBO_TAG_TABLE, GUMBO_TAG_TD,
               GUMBO_TAG_TH, GUMBO_TAG_MARQUEE, GUMBO_TAG_OBJECT, GUMBO_TAG_TEMPLATE});
  return set;
}

const TagSet& FormattingTags() {
  static const TagSet set =
      MakeSet({GUMBO_TAG_A, GUMBO_TAG_B, GUMBO_TAG_BIG, GUMBO_TAG_CODE, GUMBO_TAG_EM,
               GUMBO_TAG_FONT, GUMBO_TAG_I, GUMBO_TAG_NOBR, GUMBO_TAG_S, GUMBO_TAG_SMALL,
               GUMBO_TAG_STRIKE, GUMBO_TAG_STRONG, GUMBO_TAG_TT, GUMBO_TAG_U});
  return set;
}

// Elements that end at once: they hold nothing.
const TagSet& VoidTags() {
  static const TagSet set = MakeSet({
      GUMBO_TAG_AREA,
      GUMBO_TAG_BASE,
      GUMBO_TAG_BASEFONT,
      GUMBO_TAG_BGSOUND,
      GUMBO_TAG_BR,
      GUMBO_TAG_COL,
      GUMBO_TAG_EMBED,
      GUMBO_TAG_FRAME,
      GUMBO_TAG_HR,
      GUMBO_TAG_IMAGE,
      GUMBO_TAG_IMG,
      GUMBO_TAG_INPUT,
      GUMBO_TAG_ISINDEX,
      GUMBO_TAG_KEYGEN,
      GUMBO_TAG_LINK,
      GUMBO_TAG_MENUITEM,
      GUMBO_TAG_META,
      GUMBO_TAG_PARAM,
      GUMBO_TAG_SOURCE,
      GUMBO_TAG_TRACK,
      GUMBO_TAG_WBR,
      // Their text is not markup: they open and end before the next tag.
      GUMBO_TAG_SCRIPT,
      GUMBO_TAG_STYLE,
      GUMBO_TAG_TITLE,
      GUMBO_TAG_TEXTAREA,
      GUMBO_TAG_XMP,
      GUMBO_TAG_IFRAME,
      GUMBO_TAG_NOEMBED,
      GUMBO_TAG_NOFRAMES,
      GUMBO_TAG_PLAINTEXT,
      // One of each is open all along.
      GUMBO_TAG_HTML,
      GUMBO_TAG_HEAD,
      GUMBO_TAG_BODY,
      GUMBO_TAG_FRAMESET,
  });
  return set;
}

// Start tags that end an open paragraph first.
const TagSet& ParagraphClosers() {
  static const TagSet set = MakeSet({
      GUMBO_TAG_ADDRESS, GUMBO_TAG_ARTICLE,  GUMBO_TAG_ASIDE,      GUMBO_TAG_BLOCKQUOTE,
      GUMBO_TAG_CENTER,  GUMBO_TAG_DETAILS,  GUMBO_TAG_DIR,        GUMBO_TAG_DIV,
      GUMBO_TAG_DL,      GUMBO_TAG_FIELDSET, GUMBO_TAG_FIGCAPTION, GUMBO_TAG_FIGURE,
      GUMBO_TAG_FOOTER,  GUMBO_TAG_HEADER,   GUMBO_TAG_HGROUP,     GUMBO_TAG_MAIN,
      GUMBO_TAG_MENU,    GUMBO_TAG_NAV,      GUMBO_TAG_OL,         GUMBO_TAG_P,
      GUMBO_TAG_SECTION, GUMBO_TAG_SUMMARY,  GUMBO_TAG_UL,         GUMBO_TAG_H1,
      GUMBO_TAG_H2,      GUMBO_TAG_H3,       GUMBO_TAG_H4,         GUMBO_TAG_H5,
      GUMBO_TAG_H6,      GUMBO_TAG_PRE,      GUMBO_TAG_LISTING,    GUMBO_TAG_FORM,
      GUMBO_TAG_LI,      GUMBO_TAG_DD,       GUMBO_TAG_DT,
  });
  return set;
}

// Where the parser pushes a marker on the list of formatting elements.
const TagSet& MarkerTags() {
  static const TagSet set =
      MakeSet({GUMBO_TAG_APPLET, GUMBO_TAG_OBJECT, GUMBO_TAG_MARQUEE, GUMBO_TAG_TEMPLATE,
               GUMBO_TAG_TD, GUMBO_TAG_TH, GUMBO_TAG_CAPTION});
  return set;
}

// Start tags before which the parser does not open closed formatting
// elements again: blocks, table parts and what belongs in the head.
const TagSet& NoReopeningTags() {
  static const TagSet set = [] {
    TagSet tags = ParagraphClosers();
    for (const GumboTag tag :
         {GUMBO_TAG_TABLE,    GUMBO_TAG_HR,        GUMBO_TAG_HTML,     GUMBO_TAG_BODY,
          GUMBO_TAG_HEAD,     GUMBO_TAG_BASE,      GUMBO_TAG_BASEFONT, GUMBO_TAG_BGSOUND,
          GUMBO_TAG_LINK,     GUMBO_TAG_META,      GUMBO_TAG_NOFRAMES, GUMBO_TAG_SCRIPT,
          GUMBO_TAG_STYLE,    GUMBO_TAG_TEMPLATE,  GUMBO_TAG_TITLE,    GUMBO_TAG_CAPTION,
          GUMBO_TAG_COL,      GUMBO_TAG_COLGROUP,  GUMBO_TAG_TBODY,    GUMBO_TAG_TD,
          GUMBO_TAG_TFOOT,    GUMBO_TAG_TH,        GUMBO_TAG_THEAD,    GUMBO_TAG_TR,
          GUMBO_TAG_FRAME,    GUMBO_TAG_FRAMESET,  GUMBO_TAG_IFRAME,   GUMBO_TAG_NOEMBED,
          GUMBO_TAG_TEXTAREA, GUMBO_TAG_PLAINTEXT, GUMBO_TAG_PARAM,    GUMBO_TAG_SOURCE,
          GUMBO_TAG_TRACK,    GUMBO_TAG_RB,        GUMBO_TAG_RP,       GUMBO_TAG_RT,
          GUMBO_TAG_RTC}) {
      tags[tag] = true;
    }
    return tags;
  }();
  return set;
}

bool IsHeading(GumboTag tag) {
  return tag >= GUMBO_TAG_H1 && tag <= GUMBO_TAG_H6;
}

bool IsTableSection(GumboTag tag) {
  return tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TFOOT;
}

bool IsCell(GumboTag tag) {
  return tag == GUMBO_TAG_TD || tag == GUMBO_TAG_TH;
}

bool IsForeignRoot(GumboTag tag) {
  return tag == GUMBO_TAG_SVG || tag == GUMBO_TAG_MATH;
}

// The kinds an element of `tag` belongs to.
std::array<bool, kKindCount> KindsOf(GumboTag tag) {
  std::array<bool, kKindCount> kinds{};
  const bool boundary = ScopeBoundaryTags()[tag];
  kinds[kSpecial] = SpecialTags()[tag];
  kinds[kScopeBoundary] = boundary;
  kinds[kButtonBoundary] = boundary || tag == GUMBO_TAG_BUTTON;
  kinds[kListBoundary] = boundary || tag == GUMBO_TAG_OL || tag == GUMBO_TAG_UL;
  kinds[kTableBoundary] =
      tag == GUMBO_TAG_HTML || tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_TEMPLATE;
  kinds[kListItemBoundary] =
      kinds[kSpecial] && tag != GUMBO_TAG_ADDRESS && tag != GUMBO_TAG_DIV && tag != GUMBO_TAG_P;
  kinds[kHeading] = IsHeading(tag);
  kinds[kCell] = IsCell(tag);
  kinds[kSection] = IsTableSection(tag);
  return kinds;
}

// The kinds of each tag as bits (kind k is bit k), worked out once: an
// element's kinds are looked up whenever it is pushed or popped.
using KindBits = std::uint16_t;
static_assert(kKindCount <= 16);

const std::array<KindBits, GUMBO_TAG_LAST + 1>& KindBitsOfTags() {
  static const auto bits = [] {
    std::array<KindBits, GUMBO_TAG_LAST + 1> all{};
    for (std::size_t tag = 0; tag <= GUMBO_TAG_LAST; ++tag) {
      const auto kinds = KindsOf(static_cast<GumboTag>(tag));
      for (std::size_t k = 0; k < kKindCount; ++k) {
        if (kinds[k]) all[tag] = static_cast<KindBits>(all[tag] | (1U << k));
      }
    }
    return all;
  }();
  return bits;
}

// How many entries of one element the list of formatting elements keeps
// after its last marker (the parser's "Noah's Ark" rule).
constexpr std::size_t kMostAlike = 3;

}  // namespace

bool IsFormattingTag(GumboTag tag) {
  return FormattingTags()[tag];
}

OpenElementsModel::OpenElementsModel() {
  // The html element is always open; a page's body is treated as part of it.
  Push(GUMBO_TAG_HTML, 0, 0, 0);
}

bool OpenElementsModel::Opens(GumboTag tag, bool selfClosing) const {
  return !VoidTags()[tag] && !(selfClosing && InForeignContent());
}

bool OpenElementsModel::IsRawText(GumboTag tag) const {
  if (InForeignContent()) return false;
  switch (tag) {
    case GUMBO_TAG_SCRIPT:
    case GUMBO_TAG_STYLE:
    case GUMBO_TAG_TITLE:
    case GUMBO_TAG_TEXTAREA:
    case GUMBO_TAG_XMP:
    case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED:
    case GUMBO_TAG_NOFRAMES:
    case GUMBO_TAG_PLAINTEXT:
      return true;
    default:
      return false;
  }
}

std::ptrdiff_t OpenElementsModel::Topmost(GumboTag tag) const {
  const auto& at = positions_[tag];
  return at.empty() ? -1 : static_cast<std::ptrdiff_t>(at.back());
}

std::ptrdiff_t OpenElementsModel::TopmostOf(std::size_t kind) const {
  const auto& at = kindPositions_[kind];
  return at.empty() ? -1 : static_cast<std::ptrdiff_t>(at.back());
}

bool OpenElementsModel::InScope(GumboTag tag, std::size_t boundaryKind) const {
  const std::ptrdiff_t at = Topmost(tag);
  // An element that is its own boundary (a table, a cell) is in its scope.
  return at >= 0 && at >= TopmostOf(boundaryKind);
}

void OpenElementsModel::Push(GumboTag tag, std::uint64_t nameHash, std::uint64_t attributesHash,
                             std::size_t weight) {
  const std::uint64_t entry =
      FormattingTags()[tag] ? AddFormatting(tag, attributesHash, weight) : 0;
  PushElement(tag, nameHash, entry);
  if (MarkerTags()[tag]) formatting_.push_back({GUMBO_TAG_LAST, 0, 0, false, 0});
}

void OpenElementsModel::PushElement(GumboTag tag, std::uint64_t nameHash, std::uint64_t entry) {
  const auto position = static_cast<std::uint32_t>(stack_.size());
  stack_.push_back({tag, nameHash, entry});
  positions_[tag].push_back(position);
  for (unsigned bits = KindBitsOfTags()[tag]; bits != 0; bits &= bits - 1) {
    kindPositions_[static_cast<std::size_t>(std::countr_zero(bits))].push_back(position);
  }
  if (IsForeignRoot(tag)) ++foreign_;
}

void OpenElementsModel::Text() {
  if (reopenable_ == 0) return;
  // The entries after the last one still open (or the last marker) are
  // opened again, in their order.
  std::size_t first = formatting_.size();
  while (first > 0 && formatting_[first - 1].tag != GUMBO_TAG_LAST &&
         !formatting_[first - 1].onStack) {
    --first;
  }
  for (std::size_t i = first; i < formatting_.size(); ++i) {
    Formatting& entry = formatting_[i];
    PushElement(entry.tag, 0, entry.serial);
    entry.onStack = true;
    --reopenable_;
  }
}

std::ptrdiff_t OpenElementsModel::PositionOfEntry(std::uint64_t serial) const {
  for (std::size_t i = stack_.size(); i-- > 0;) {
    if (stack_[i].entry == serial) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void OpenElementsModel::PopTop() {
  const Open top = stack_.back();
  stack_.pop_back();
  positions_[top.tag].pop_back();
  // The top element is the last of each of its kinds.
  for (unsigned bits = KindBitsOfTags()[top.tag]; bits != 0; bits &= bits - 1) {
    kindPositions_[static_cast<std::size_t>(std::countr_zero(bits))].pop_back();
  }
  if (IsForeignRoot(top.tag)) --foreign_;
  if (top.entry != 0) {
    // Still on the list: the parser opens it again before the next text.
    for (auto entry = formatting_.rbegin(); entry != formatting_.rend(); ++entry) {
      if (entry->serial == top.entry) {
        entry->onStack = false;
        ++reopenable_;
        break;
      }
    }
  }
  if (MarkerTags()[top.tag]) ClearFormattingToMarker();
}

void OpenElementsModel::PopTo(std::size_t position) {
  // The html element stays.
  position = std::max<std::size_t>(position, 1);
  while (stack_.size() > position) PopTop();
}

void OpenElementsModel::ClearFormattingToMarker() {
  while (!formatting_.empty()) {
    const Formatting entry = formatting_.back();
    formatting_.pop_back();
    if (entry.tag == GUMBO_TAG_LAST) return;
    if (!entry.onStack) --reopenable_;
  }
}

std::size_t OpenElementsModel::FormattingWeightWith(GumboTag tag, std::uint64_t attributesHash,
                                                     std::size_t attributes) const {
  // A link ends the one listed before it; an element alike three listed
  // takes the place of the earliest.
  const std::ptrdiff_t replaced = tag == GUMBO_TAG_A ? LastFormatting(tag)
                                                     : EarliestOfTooMany(tag, attributesHash);
  std::size_t weight = 1 + attributes;
  for (std::size_t i = formatting_.size(); i-- > 0 && formatting_[i].tag != GUMBO_TAG_LAST;) {
    if (static_cast<std::ptrdiff_t>(i) != replaced) weight += formatting_[i].weight;
  }
  return weight;
}

std::ptrdiff_t OpenElementsModel::LastFormatting(GumboTag tag) const {
  for (std::size_t i = formatting_.size(); i-- > 0;) {
    if (formatting_[i].tag == GUMBO_TAG_LAST) return -1;
    if (formatting_[i].tag == tag) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void OpenElementsModel::RemoveFormatting(std::size_t entry) {
  if (formatting_[entry].onStack) {
    // The element itself may stay open; it only leaves the list.
    const std::ptrdiff_t at = PositionOfEntry(formatting_[entry].serial);
    if (at >= 0) stack_[static_cast<std::size_t>(at)].entry = 0;
  } else {
    --reopenable_;
  }
  formatting_.erase(formatting_.begin() + static_cast<std::ptrdiff_t>(entry));
}

std::ptrdiff_t OpenElementsModel::EarliestOfTooMany(GumboTag tag,
                                                    std::uint64_t attributesHash) const {
  std::size_t alike = 0;
  std::ptrdiff_t earliest = -1;
  for (std::size_t i = formatting_.size(); i-- > 0;) {
    const Formatting& entry = formatting_[i];
    if (entry.tag == GUMBO_TAG_LAST) break;
    if (entry.tag == tag && entry.attributesHash == attributesHash) {
      ++alike;
      earliest = static_cast<std::ptrdiff_t>(i);
    }
  }
  return alike >= kMostAlike ? earliest : -1;
}

std::uint64_t OpenElementsModel::AddFormatting(GumboTag tag, std::uint64_t attributesHash,
                                               std::size_t weight) {
  const std::ptrdiff_t earliest = EarliestOfTooMany(tag, attributesHash);
  if (earliest >= 0) RemoveFormatting(static_cast<std::size_t>(earliest));
  const std::uint64_t serial = nextSerial_++;
  formatting_.push_back({tag, attributesHash, serial, true, weight});
  return serial;
}

void OpenElementsModel::CloseFormatting(GumboTag tag) {
  const std::ptrdiff_t entry = LastFormatting(tag);
  if (entry < 0) {
    // Not on the list: an end tag like any other.
    CloseOrdinary(tag, 0);
    return;
  }
  const auto index = static_cast<std::size_t>(entry);
  if (!formatting_[index].onStack) {
    RemoveFormatting(index);
    return;
  }
  const std::ptrdiff_t at = PositionOfEntry(formatting_[index].serial);
  if (at < 0 || TopmostOf(kSpecial) > at) {
    // The parser moves the blocks inside it around (the adoption agency);
    // it never leaves more open than before, so the model leaves all open.
    return;
  }
  RemoveFormatting(index);
  PopTo(static_cast<std::size_t>(at));
}

void OpenElementsModel::CloseListItem(GumboTag first, GumboTag second) {
  const std::ptrdiff_t at = std::max(Topmost(first), Topmost(second));
  if (at >= 0 && at >= TopmostOf(kListItemBoundary)) PopTo(static_cast<std::size_t>(at));
}

void OpenElementsModel::CloseTablePart(GumboTag tag) {
  const std::ptrdiff_t table = Topmost(GUMBO_TAG_TABLE);
  const std::ptrdiff_t cell = TopmostOf(kCell);
  if (tag == GUMBO_TAG_TABLE) {
    // A table in a table (not in a cell) ends the one open.
    if (table >= 0 && table > cell && table > Topmost(GUMBO_TAG_CAPTION)) {
      PopTo(static_cast<std::size_t>(table));
    }
    return;
  }
  if (table < 0) return;
  if (cell > table) PopTo(static_cast<std::size_t>(cell));
  if (IsCell(tag)) return;
  const std::ptrdiff_t row = Topmost(GUMBO_TAG_TR);
  if (row > table) PopTo(static_cast<std::size_t>(row));
  if (tag == GUMBO_TAG_TR) return;
  const std::ptrdiff_t section = TopmostOf(kSection);
  if (section > table) PopTo(static_cast<std::size_t>(section));
}

void OpenElementsModel::CloseBefore(GumboTag tag) {
  if (tag == GUMBO_TAG_LI) CloseListItem(GUMBO_TAG_LI, GUMBO_TAG_LI);
  if (tag == GUMBO_TAG_DD || tag == GUMBO_TAG_DT) CloseListItem(GUMBO_TAG_DD, GUMBO_TAG_DT);
  if (ParagraphClosers()[tag] && InScope(GUMBO_TAG_P, kButtonBoundary)) {
    PopTo(static_cast<std::size_t>(Topmost(GUMBO_TAG_P)));
  }
  if (IsHeading(tag) && IsHeading(stack_.back().tag)) PopTop();
  if ((tag == GUMBO_TAG_OPTION || tag == GUMBO_TAG_OPTGROUP) &&
      stack_.back().tag == GUMBO_TAG_OPTION) {
    PopTop();
  }
  if (tag == GUMBO_TAG_BUTTON && InScope(GUMBO_TAG_BUTTON, kScopeBoundary)) {
    PopTo(static_cast<std::size_t>(Topmost(GUMBO_TAG_BUTTON)));
  }
  if (tag == GUMBO_TAG_A || tag == GUMBO_TAG_NOBR) {
    // A link left open ends where the next one starts.
    if (LastFormatting(tag) >= 0) CloseFormatting(tag);
  }
  if (tag == GUMBO_TAG_TABLE || IsTableSection(tag) || tag == GUMBO_TAG_TR || IsCell(tag)) {
    CloseTablePart(tag);
  }
}

void OpenElementsModel::StartTag(GumboTag tag, std::uint64_t nameHash, bool selfClosing,
                                 std::uint64_t attributesHash, std::size_t attributes) {
  // Inline start tags open the closed formatting elements again first.
  if (!NoReopeningTags()[tag]) Text();
  if (!Opens(tag, selfClosing)) return;
  const std::ptrdiff_t table = Topmost(GUMBO_TAG_TABLE);
  if ((IsTableSection(tag) || tag == GUMBO_TAG_TR || IsCell(tag) || tag == GUMBO_TAG_CAPTION ||
       tag == GUMBO_TAG_COLGROUP) &&
      table < 0) {
    return;  // outside a table the parser drops them
  }
  if (tag == GUMBO_TAG_SELECT && Topmost(GUMBO_TAG_SELECT) >= 0) {
    // A select in a select ends the first and opens nothing.
    PopTo(static_cast<std::size_t>(Topmost(GUMBO_TAG_SELECT)));
    return;
  }
  CloseBefore(tag);
  if (IsCell(tag) && Topmost(GUMBO_TAG_TR) <= Topmost(GUMBO_TAG_TABLE)) {
    // A cell without a row: the parser adds the row (and its section).
    if (TopmostOf(kSection) <= Topmost(GUMBO_TAG_TABLE)) Push(GUMBO_TAG_TBODY, 0, 0, 0);
    Push(GUMBO_TAG_TR, 0, 0, 0);
  } else if (tag == GUMBO_TAG_TR && TopmostOf(kSection) <= Topmost(GUMBO_TAG_TABLE)) {
    Push(GUMBO_TAG_TBODY, 0, 0, 0);
  }
  Push(tag, tag == GUMBO_TAG_UNKNOWN ? nameHash : 0, attributesHash, 1 + attributes);
}

void OpenElementsModel::CloseOrdinary(GumboTag tag, std::uint64_t nameHash) {
  // As the parser does: down the stack to the element, or to a special one.
  for (std::size_t i = stack_.size(); i-- > 1;) {
    const Open& open = stack_[i];
    if (open.tag == tag && open.nameHash == nameHash) {
      PopTo(i);
      return;
    }
    if (SpecialTags()[open.tag]) return;
  }
}

void OpenElementsModel::CloseByEndTag(GumboTag tag, std::uint64_t nameHash) {
  if (!SpecialTags()[tag]) {
    CloseOrdinary(tag, tag == GUMBO_TAG_UNKNOWN ? nameHash : 0);
    return;
  }
  const std::ptrdiff_t at = Topmost(tag);
  if (at < 0) return;
  if (tag == GUMBO_TAG_FORM) {
    // The parser takes the form out of the stack and leaves what is open
    // inside it; the model ends it only where nothing is.
    if (static_cast<std::size_t>(at) + 1 == stack_.size()) PopTop();
    return;
  }
  std::size_t boundary = kScopeBoundary;
  if (tag == GUMBO_TAG_LI) boundary = kListBoundary;
  if (tag == GUMBO_TAG_P) boundary = kButtonBoundary;
  if (tag == GUMBO_TAG_TABLE || IsTableSection(tag) || tag == GUMBO_TAG_TR) {
    boundary = kTableBoundary;
  }
  if (at >= TopmostOf(boundary)) PopTo(static_cast<std::size_t>(at));
}

void OpenElementsModel::EndTag(GumboTag tag, std::uint64_t nameHash) {
  // The void tags include the html, head and body kept open all along, and br.
  if (VoidTags()[tag]) return;
  if (IsHeading(tag)) {
    const std::ptrdiff_t at = TopmostOf(kHeading);
    if (at >= 0 && at >= TopmostOf(kScopeBoundary)) PopTo(static_cast<std::size_t>(at));
    return;
  }
  if (FormattingTags()[tag]) {
    CloseFormatting(tag);
    return;
  }
  CloseByEndTag(tag, nameHash);
}

}  // namespace quorvex
