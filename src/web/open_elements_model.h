#pragma once

#include <gumbo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quorvex {

// The formatting elements (a, b, font, ...): the parser lists them to open
// them again where a block ended them.
bool IsFormattingTag(GumboTag tag);

// A rough copy of the HTML parser's stack of open elements, fed the tags of a
// page in order, that tells how deep the parser's own stack can be. The
// parser's work for many tags grows with the depth of its stack (it looks
// down it for a paragraph to close, an element in scope), so a page nested
// thousands deep takes it minutes. The copy closes elements only where the
// parser surely does and counts formatting elements the parser may open again
// (bold text left open across a paragraph's end), so its depth is not below
// the parser's on real pages. Each step is O(1) but for the formatting
// elements, which are bounded by the depth.
class OpenElementsModel {
 public:
  OpenElementsModel();

  // How many elements the parser may hold open at this point.
  std::size_t Depth() const { return stack_.size() + reopenable_; }

  // Whether a start tag of `tag` opens an element that stays open (not a
  // void one such as br, nor one whose text is not markup, such as script).
  bool Opens(GumboTag tag, bool selfClosing) const;

  // Whether the text after a start tag of `tag` is not markup (script, style,
  // textarea, ...): so only outside SVG and MathML.
  bool IsRawText(GumboTag tag) const;

  // Whether the tags are inside SVG or MathML, where "<x/>" closes x.
  bool InForeignContent() const { return foreign_ > 0; }

  // What the parser's list of formatting elements (after its last marker: a
  // cell, a caption, ...) weighs once it takes a start tag of `tag` with
  // `attributes` attributes: each element counts one and one more for each
  // attribute, as the parser copies them whenever it opens the element again.
  // Tells apart sets of attributes by `attributesHash`, as StartTag.
  std::size_t FormattingWeightWith(GumboTag tag, std::uint64_t attributesHash,
                                   std::size_t attributes) const;

  // `nameHash` tells apart the elements of unknown names (GUMBO_TAG_UNKNOWN);
  // `attributes` is how many attributes the parser gets with it.
  void StartTag(GumboTag tag, std::uint64_t nameHash, bool selfClosing,
                std::uint64_t attributesHash, std::size_t attributes);
  void EndTag(GumboTag tag, std::uint64_t nameHash);
  // Text (or anything between two tags): the parser opens again the
  // formatting elements closed around it (bold left open across a block's end).
  void Text();

 private:
  struct Open {
    GumboTag tag;
    std::uint64_t nameHash;
    std::uint64_t entry;  // its entry in formatting_, 0 for none
  };
  struct Formatting {
    GumboTag tag;  // GUMBO_TAG_LAST for a marker (a cell, a caption, an object)
    std::uint64_t attributesHash;
    std::uint64_t serial;
    bool onStack;
    std::size_t weight;  // see FormattingWeightWith
  };

  // The topmost position of `tag`, or -1.
  std::ptrdiff_t Topmost(GumboTag tag) const;
  // The topmost position of an element in one of the kinds below, or -1.
  std::ptrdiff_t TopmostOf(std::size_t kind) const;
  // Whether `tag` is open above every boundary of the scope kind.
  bool InScope(GumboTag tag, std::size_t boundaryKind) const;

  void Push(GumboTag tag, std::uint64_t nameHash, std::uint64_t attributesHash,
            std::size_t weight);
  // Puts an element on the stack; `entry` is its formatting entry or 0.
  void PushElement(GumboTag tag, std::uint64_t nameHash, std::uint64_t entry);
  // The stack position of the element of a formatting entry, or -1.
  std::ptrdiff_t PositionOfEntry(std::uint64_t serial) const;
  // Pops every element from the top down to the one at `position`.
  void PopTo(std::size_t position);
  void PopTop();
  void ClearFormattingToMarker();
  // The earliest entry after the last marker alike the ones to come, when
  // there are as many as the list keeps, or -1.
  std::ptrdiff_t EarliestOfTooMany(GumboTag tag, std::uint64_t attributesHash) const;
  // Lists a formatting element; returns its entry's serial number.
  std::uint64_t AddFormatting(GumboTag tag, std::uint64_t attributesHash, std::size_t weight);
  // The last entry of `tag` after the last marker, or -1.
  std::ptrdiff_t LastFormatting(GumboTag tag) const;
  void RemoveFormatting(std::size_t entry);
  void CloseFormatting(GumboTag tag);
  // The implied ends a start tag brings: an open paragraph, list item, cell, ...
  void CloseBefore(GumboTag tag);
  void CloseListItem(GumboTag first, GumboTag second);
  void CloseTablePart(GumboTag tag);
  void CloseByEndTag(GumboTag tag, std::uint64_t nameHash);
  // An end tag of an element that is not special: it ends the topmost element
  // of its name unless a special element is open inside that.
  void CloseOrdinary(GumboTag tag, std::uint64_t nameHash);

  std::vector<Open> stack_;
  std::vector<Formatting> formatting_;
  std::size_t reopenable_ = 0;  // entries of formatting_ not on the stack
  std::size_t foreign_ = 0;     // open svg and math elements
  std::uint64_t nextSerial_ = 1;
  // Positions on the stack of each tag, and of each kind of element.
  std::array<std::vector<std::uint32_t>, GUMBO_TAG_LAST + 1> positions_;
  std::array<std::vector<std::uint32_t>, 9> kindPositions_;
};

}  // namespace quorvex
