/*
 * Turns a string with simple markup into text runs positioned inside a pixel box. The text is
 * parsed into styled spans, the spans are split into words, space runs and line breaks, and these
 * pieces are packed into lines using widths measured by the renderer. The finished lines are then
 * shifted by the alignment. Pieces hold pointers into the span vector, so the spans must stay
 * alive and unmoved during layout. With auto size the same pieces are packed again at several
 * sizes until the largest fitting one is found.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// ---------------------------------------------------------------- rich text

bool ParseHexColor(std::string_view hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Six digits leave alpha at 255; eight supply it as the last pair.
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned byte = 0;
    for (std::size_t k = 0; k < 2; ++k) {
      const char ch = hex[i * 2 + k];
      // The first digit moves to the high half: "F8" gives 15, then 15 * 16 + 8 = 248.
      byte <<= 4;
      if (ch >= '0' && ch <= '9') byte |= static_cast<unsigned>(ch - '0');
      else if (ch >= 'a' && ch <= 'f') byte |= static_cast<unsigned>(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F') byte |= static_cast<unsigned>(ch - 'A' + 10);
      else return false;
    }
    v[i] = byte;
  }
  // Written only once the digits have parsed, so a bad one leaves the caller's colour untouched.
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

bool ParseColorValue(std::string_view value, Color& out) {
  // A lone quote is both front and back; the size check keeps it from passing as a pair.
  if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2) {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') return ParseHexColor(value.substr(1), out);
  static const std::map<std::string_view, Color> named = {
      {"red", {1, 0, 0, 1}},       {"green", {0, 0.5f, 0, 1}}, {"blue", {0, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
  };
  // The lookup is case sensitive: "Red" is not found, and its tag then stays in the text.
  auto it = named.find(value);
  if (it == named.end()) return false;
  out = it->second;
  return true;
}

// The style in force while parsing. Bold counts open tags, so an inner closing tag does not end an
// outer one; colors is a stack whose back is current, so closing a colour returns to the one
// around it.
struct Style {
  int bold = 0;
  std::vector<Color> colors;
};

// Applies a tag at the start of `text`; false when it is not one of ours.
bool ApplyTag(std::string_view tag, Style& style) {
  if (tag == "b") {
    ++style.bold;
    return true;
  }
  if (tag == "/b") {
    // Held at zero, or a stray closing tag would cancel the next opening one.
    style.bold = std::max(0, style.bold - 1);
    return true;
  }
  if (tag == "/color") {
    if (!style.colors.empty()) style.colors.pop_back();
    return true;
  }
  if (tag.substr(0, 6) == "color=") {
    Color c;
    if (!ParseColorValue(tag.substr(6), c)) return false;
    style.colors.push_back(c);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- layout

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t CharLength(std::string_view s, std::size_t i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A byte that cannot
  // lead counts as one, which keeps callers moving forward.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  // A character cut off at the end of the string must not reach past it.
  return std::min(n, s.size() - i);
}

struct Piece {  // a word or a run of spaces in one style
  std::string text;
  const TextSpan* span;
  bool space;
  bool newline;
};

// Pieces do not cross spans, so a word that changes style midway becomes two pieces and may wrap
// between them.
std::vector<Piece> SplitPieces(const std::vector<TextSpan>& spans) {
  std::vector<Piece> pieces;
  for (const TextSpan& span : spans) {
    std::size_t i = 0;
    while (i < span.text.size()) {
      const char c = span.text[i];
      if (c == '\n') {
        pieces.push_back({"", &span, false, true});
        ++i;
        continue;
      }
      const bool space = c == ' ';
      std::size_t j = i;
      while (j < span.text.size() && span.text[j] != '\n' && (span.text[j] == ' ') == space) ++j;
      pieces.push_back({span.text.substr(i, j - i), &span, space, false});
      i = j;
    }
  }
  return pieces;
}

// Besides measuring the line, width is the x where the next run starts.
struct Line {
  std::vector<TextRun> runs;
  float width = 0.0f;
};

// Packs pieces greedily into lines at one font size; a different size needs a new instance.
class Layouter {
 public:
  Layouter(Renderer& metrics, const TextLayoutRequest& request, float size)
      : metrics_(metrics), request_(request), size_(size) {}

  std::vector<Line> Lines(const std::vector<Piece>& pieces) {
    // There is a line from the start, so back() is valid and empty text still has the height of
    // one line.
    lines_.assign(1, Line{});
    for (const Piece& piece : pieces) {
      if (piece.newline) {
        lines_.emplace_back();
        continue;
      }
      Place(piece);
    }
    // Trimming waits until packing is over, because a space at the end of a line may still be
    // followed by a word.
    for (Line& line : lines_) TrimTrailingSpace(line);
    return lines_;
  }

 private:
  bool Bold(const Piece& p) const { return request_.bold || p.span->bold; }
  float Width(std::string_view text, bool bold) { return metrics_.TextWidth(text, size_, bold); }

  void Place(const Piece& piece) {
    const bool bold = Bold(piece);
    const float w = Width(piece.text, bold);
    Line& line = lines_.back();
    // Half a pixel of tolerance: a box of 100 takes a line of 100.5. Without wrapping everything
    // fits here.
    const bool fitsHere = !request_.wrap || line.width + w <= request_.boxWidth + 0.5f;
    if (fitsHere) {
      Append(piece, piece.text, w);
      return;
    }
    if (piece.space) return;  // a line never starts with the spaces that broke it
    // A word already on an empty line gains nothing from a break; it would just leave a blank line
    // above.
    if (!line.runs.empty()) {
      lines_.emplace_back();
      if (w <= request_.boxWidth + 0.5f) {
        Append(piece, piece.text, w);
        return;
      }
    }
    CutLongWord(piece, bold);
  }

  // A word wider than the whole box goes letter by letter.
  void CutLongWord(const Piece& piece, bool bold) {
    std::string part;
    for (std::size_t i = 0; i < piece.text.size();) {
      const std::size_t n = CharLength(piece.text, i);
      const std::string next = part + piece.text.substr(i, n);
      // The check on part lets a line take one character even when the box is narrower than that.
      if (!part.empty() && Width(next, bold) > request_.boxWidth + 0.5f) {
        Append(piece, part, Width(part, bold));
        lines_.emplace_back();
        part = piece.text.substr(i, n);
      } else {
        part = next;
      }
      i += n;
    }
    // The remainder is left on the last line, so the pieces that follow continue after it.
    if (!part.empty()) Append(piece, part, Width(part, bold));
  }

  void Append(const Piece& piece, const std::string& text, float w) {
    Line& line = lines_.back();
    const bool bold = Bold(piece);
    const Color color = piece.span->hasColor ? piece.span->color : request_.color;
    // Runs of one style on one line are merged, so the renderer caches whole phrases.
    if (!line.runs.empty() && line.runs.back().bold == bold && line.runs.back().color == color) {
      line.runs.back().text += text;
      // The joined text is measured again, since its width need not equal the sum of its parts.
      line.width = line.runs.back().x + Width(line.runs.back().text, bold);
      return;
    }
    TextRun run;
    run.text = text;
    run.x = line.width;
    run.size = size_;
    run.bold = bold;
    run.color = color;
    line.runs.push_back(run);
    line.width += w;
  }

  void TrimTrailingSpace(Line& line) {
    while (!line.runs.empty()) {
      TextRun& last = line.runs.back();
      const auto end = last.text.find_last_not_of(' ');
      // A run of nothing but spaces is dropped and the one before it is trimmed next, as spaces
      // may be spread over several styles.
      if (end == std::string::npos) {
        line.runs.pop_back();
        continue;
      }
      last.text.resize(end + 1);
      line.width = last.x + Width(last.text, last.bold);
      break;
    }
    if (line.runs.empty()) line.width = 0.0f;
  }

  Renderer& metrics_;
  const TextLayoutRequest& request_;
  float size_;
  std::vector<Line> lines_;
};

TextLayoutResult Place(Renderer& metrics, const TextLayoutRequest& request, const std::vector<Piece>& pieces,
                       float size) {
  const std::vector<Line> lines = Layouter(metrics, request, size).Lines(pieces);
  const LineMetrics m = metrics.Metrics(size);
  TextLayoutResult out;
  out.fontSize = size;
  // Three lines with a skip of 20, ascent 15 and descent 5 are 2 * 20 + 15 + 5 = 60 high.
  out.height = m.lineSkip * static_cast<float>(lines.size() - 1) + m.ascent + m.descent;
  for (const Line& line : lines) out.width = std::max(out.width, line.width);
  // Wrapped lines were already broken to the box width, so just their height is judged.
  out.fits = out.height <= request.boxHeight + 0.5f && (request.wrap || out.width <= request.boxWidth + 0.5f);

  const int a = static_cast<int>(request.alignment);
  // Relies on TextAlignment being declared row by row: Right is 5, giving column 2 and row 1.
  const int column = a % 3, row = a / 3;  // 0 left/top, 1 centre/middle, 2 right/bottom
  const float top = row == 0 ? 0.0f : row == 1 ? (request.boxHeight - out.height) * 0.5f : request.boxHeight - out.height;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    const float left = column == 0 ? 0.0f : column == 1 ? (request.boxWidth - line.width) * 0.5f : request.boxWidth - line.width;
    for (TextRun run : line.runs) {
      run.x = std::round(run.x + left);
      run.y = std::round(top + m.lineSkip * static_cast<float>(i));
      out.runs.push_back(std::move(run));
    }
  }
  return out;
}

}  // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, bool richText) {
  std::vector<TextSpan> spans;
  Style style;
  // Neighbours of equal style are joined, so an empty tag pair between two words does not split
  // them.
  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    TextSpan span{std::string(piece), style.bold > 0, !style.colors.empty(),
                  style.colors.empty() ? Color{} : style.colors.back()};
    if (!spans.empty() && spans.back().bold == span.bold && spans.back().hasColor == span.hasColor &&
        spans.back().color == span.color) {
      spans.back().text += span.text;
    } else {
      spans.push_back(std::move(span));
    }
  };
  std::size_t i = 0, plainFrom = 0;
  while (richText && i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i);
    if (close == std::string_view::npos) break;
    // Applied to a copy, because the text before the tag must still be emitted in the old style.
    Style next = style;
    if (ApplyTag(text.substr(i + 1, close - i - 1), next)) {
      emit(text.substr(plainFrom, i - plainFrom));
      style = next;
      plainFrom = i = close + 1;
    } else {
      // Moves one character on and leaves plainFrom alone: in "<<b>" the first bracket stays as
      // text and the real tag is found next.
      ++i;
    }
  }
  emit(text.substr(plainFrom));
  return spans;
}

TextLayoutResult LayoutText(Renderer& metrics, const TextLayoutRequest& request) {
  const std::vector<TextSpan> spans = ParseRichText(request.text, request.richText);
  // Splitting does not depend on the size, so the search below reuses the pieces.
  const std::vector<Piece> pieces = SplitPieces(spans);
  if (!request.autoSize) return Place(metrics, request, pieces, std::max(1.0f, std::round(request.fontSize)));
  // The largest whole size that fits, found by halving the range.
  int lo = std::max(1, static_cast<int>(std::round(request.minSize)));
  int hi = std::max(lo, static_cast<int>(std::round(request.maxSize)));
  if (Place(metrics, request, pieces, static_cast<float>(hi)).fits) return Place(metrics, request, pieces, static_cast<float>(hi));
  while (lo < hi) {
    // Rounds up so the range shrinks: with lo 10 and hi 11, rounding down would try 10 forever.
    const int mid = (lo + hi + 1) / 2;
    if (Place(metrics, request, pieces, static_cast<float>(mid)).fits) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  // If no size fitted, this is the minimum size, with fits left false.
  return Place(metrics, request, pieces, static_cast<float>(lo));
}
