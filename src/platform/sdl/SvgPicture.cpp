/*
 * Reads just enough of an SVG document to learn its natural size and to write a copy that fills a
 * given pixel size. The constructor scans the text once: it finds the root element, walks its
 * attributes, works out the size and remembers where the sizing attributes stand. StretchedTo then
 * uses those stored offsets to splice new attributes into a copy, leaving the kept text as it was.
 * Nothing past the root's start tag is parsed.
 */
#include "platform/sdl/SvgPicture.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

size_t SkipSpace(const std::string& s, size_t i) {
  while (i < s.size() && IsSpace(s[i])) ++i;
  return i;
}

// Skips what may come before the root: a byte order mark, the XML
// declaration, processing instructions, comments and a doctype (whose
// internal subset may hold '>' inside brackets). Returns the position of
// the root's '<', or npos.
size_t FindRoot(const std::string& s) {
  size_t i = s.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  while (true) {
    i = SkipSpace(s, i);
    if (i >= s.size() || s[i] != '<') return std::string::npos;
    if (s.compare(i, 2, "<?") == 0) {
      i = s.find("?>", i);
      if (i == std::string::npos) return i;
      i += 2;
    } else if (s.compare(i, 4, "<!--") == 0) {
      // Tested before the plain "<!" case, which would also match a comment and end it at its
      // first '>'.
      i = s.find("-->", i);
      if (i == std::string::npos) return i;
      i += 3;
    } else if (s.compare(i, 2, "<!") == 0) {
      // In `<!DOCTYPE svg [<!ENTITY a "b">]>` the first '>' is met at depth 1 and passed over; the
      // last, at depth 0, ends the doctype.
      int depth = 0;
      for (++i; i < s.size(); ++i) {
        if (s[i] == '[') ++depth;
        else if (s[i] == ']') --depth;
        else if (s[i] == '>' && depth <= 0) break;
      }
      if (i >= s.size()) return std::string::npos;
      ++i;
    } else {
      return i;
    }
  }
}

// On success `used` counts from the start of `text`, skipped spaces and '+' included, so callers
// can cut the number off with it. On failure it is left untouched.
std::optional<float> ParseNumber(std::string_view text, size_t& used) {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i < text.size() && text[i] == '+') ++i;  // from_chars takes no '+'
  float value = 0.0f;
  auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (ec != std::errc()) return std::nullopt;
  used = static_cast<size_t>(end - text.data());
  return value;
}

// A length in pixels, at the 96 dpi the SVG reader uses; empty for
// percentages, font-relative units and nonsense.
std::optional<float> ParseLength(std::string_view text) {
  size_t used = 0;
  std::optional<float> value = ParseNumber(text, used);
  if (!value || *value <= 0.0f) return std::nullopt;
  // The unit must follow the number directly and in lower case: "1in" gives 96, while "50%", "2em"
  // and "10 px" give nothing.
  std::string_view unit = text.substr(used);
  while (!unit.empty() && IsSpace(unit.back())) unit.remove_suffix(1);
  struct Unit {
    std::string_view name;
    float pixels;
  };
  static constexpr Unit kUnits[] = {{"", 1.0f},          {"px", 1.0f},        {"pt", 96.0f / 72.0f},
                                    {"pc", 16.0f},       {"mm", 96.0f / 25.4f}, {"cm", 96.0f / 2.54f},
                                    {"in", 96.0f}};
  for (const Unit& u : kUnits) {
    if (unit == u.name) return *value * u.pixels;
  }
  return std::nullopt;
}

// Takes four numbers parted by spaces or commas, so "0 0 200,100" gives (0, 0, 200, 100). A zero
// or negative width or height is refused, which also keeps ReadSize from dividing by zero.
std::optional<glm::vec4> ParseViewBox(std::string_view text) {
  glm::vec4 box;
  for (int k = 0; k < 4; ++k) {
    size_t i = 0;
    while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
    text.remove_prefix(i);
    size_t used = 0;
    std::optional<float> value = ParseNumber(text, used);
    if (!value) return std::nullopt;
    box[k] = *value;
    text.remove_prefix(used);
  }
  if (box.z <= 0.0f || box.w <= 0.0f) return std::nullopt;
  return box;
}

// to_chars ignores the locale, so the decimal mark is a point, and it writes the shortest text
// that reads back as the same float.
std::string Number(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

SvgPicture::SvgPicture(std::string text) : text_(std::move(text)) { ParseRoot(); }

void SvgPicture::ParseRoot() {
  const size_t open = FindRoot(text_);
  if (open == std::string::npos) return;
  size_t i = open + 1;
  const size_t nameBegin = i;
  while (i < text_.size() && !IsSpace(text_[i]) && text_[i] != '>' && text_[i] != '/') ++i;
  std::string_view name(text_.data() + nameBegin, i - nameBegin);
  // "svg" or a prefixed "svg:svg"; anything else is not a picture.
  if (name != "svg" && !(name.size() > 4 && name.substr(name.size() - 4) == ":svg")) return;
  rootNameEnd_ = i;

  // Views into text_; an attribute that is absent stays empty and later parses as no value.
  std::string_view width, height, viewBox;
  while (true) {
    i = SkipSpace(text_, i);
    if (i >= text_.size()) return;  // unterminated root: not valid
    if (text_[i] == '>' || text_.compare(i, 2, "/>") == 0) break;
    const size_t attrBegin = i;
    while (i < text_.size() && text_[i] != '=' && !IsSpace(text_[i]) && text_[i] != '>') ++i;
    std::string_view attrName(text_.data() + attrBegin, i - attrBegin);
    i = SkipSpace(text_, i);
    if (i >= text_.size() || text_[i] != '=') return;
    i = SkipSpace(text_, i + 1);
    if (i >= text_.size() || (text_[i] != '"' && text_[i] != '\'')) return;
    const char quote = text_[i];
    const size_t valueEnd = text_.find(quote, i + 1);
    if (valueEnd == std::string::npos) return;
    std::string_view value(text_.data() + i + 1, valueEnd - i - 1);
    i = valueEnd + 1;

    if (attrName == "width") width = value;
    else if (attrName == "height") height = value;
    else if (attrName == "viewBox") viewBox = value;
    else if (attrName != "preserveAspectRatio") continue;
    // The span runs from the name through the closing quote. A repeated attribute adds another
    // span, and its last value wins.
    replaced_.push_back({attrBegin, i});
  }
  rootEnd_ = i;
  ReadSize(width, height, viewBox);
}

void SvgPicture::ReadSize(std::string_view width, std::string_view height, std::string_view viewBox) {
  viewBox_ = ParseViewBox(viewBox);
  std::optional<float> w = ParseLength(width), h = ParseLength(height);
  if (viewBox_) {
    // A missing side follows the viewBox's proportions, as the reader does.
    const float aspect = viewBox_->z / viewBox_->w;
    // With viewBox "0 0 200 100" and only width "50", the aspect is 2 and the height becomes 25. A
    // percentage counts as missing here, since ParseLength gives nothing for it.
    if (w && !h) h = *w / aspect;
    if (h && !w) w = *h * aspect;
    if (!w && !h) w = viewBox_->z, h = viewBox_->w;
  }
  if (w && h) size_ = glm::vec2(*w, *h);
}

std::optional<std::string> SvgPicture::StretchedTo(int width, int height) const {
  if (!valid() || !size_ || width <= 0 || height <= 0) return std::nullopt;
  // Without a viewBox the user space is the natural size in pixels.
  const glm::vec4 box = viewBox_.value_or(glm::vec4(0.0f, 0.0f, size_->x, size_->y));
  std::string out;
  out.reserve(text_.size() + 128);
  out.append(text_, 0, rootNameEnd_);
  out += " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"" +
         Number(box.x) + ' ' + Number(box.y) + ' ' + Number(box.z) + ' ' + Number(box.w) +
         "\" preserveAspectRatio=\"none\"";
  size_t at = rootNameEnd_;
  // ParseRoot stored the spans in text order, so `at` only moves forward. The old attributes must
  // go because XML forbids the same attribute twice in one tag.
  for (const Span& span : replaced_) {
    out.append(text_, at, span.begin - at);
    at = span.end;
  }
  out.append(text_, at, std::string::npos);
  return out;
}
