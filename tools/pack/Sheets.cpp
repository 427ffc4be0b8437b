/*
 * Turns the symbols of the SVG sheets into self-contained documents, one for each sprite. The
 * constructor loads the sheets and indexes their ids, first per sheet and then across sheets in
 * _homes. Drawings picks the symbols that are sprites and passes them to Draw, which checks the
 * sizes and lets a new Definitions copy the symbol with what it refers to. Include, Relink and
 * Resolve call one another until the references have been followed, so the index must be complete
 * before the first drawing.
 */
#include "pack/Sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "pack/Gradients.h"

namespace market::pack {
namespace {

// Sheets in this folder yield no sprites of their own, but other sheets can still refer to their
// ids.
constexpr std::string_view kPartsOnlyGroup = "shared";
// Pixels per viewBox unit: a 100 by 40 symbol becomes 150 by 60 pixels.
constexpr float kDefaultScale = 1.5f;
// {0} and {1} are the size in pixels, {2} and {3} the size in units. Rounding to whole pixels can
// alter the proportions slightly; preserveAspectRatio="none" stretches the picture to fill them.
// The braces of the CSS are doubled because fmt would read single ones as fields.
constexpr std::string_view kDocument =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {2} {3}" )"
    R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round" )"
    R"(font-family="Noto Sans CJK SC" font-weight="700"><style>)"
    R"(.num{{font-family:"Smiley Sans","Noto Sans CJK SC";font-weight:400}})"
    R"(.ink{{stroke:#55301E;stroke-width:3.5}})"
    R"(</style><defs>{4}</defs><use href="#{5}" width="{2}" height="{3}"/></svg>)";

// Reads exactly N numbers separated by commas or spaces, or gives the defaults if the attribute is
// absent. For N = 4, both "1 2 3" and "1 2 3 4 5" are faults: one fails on the fourth number, the
// other has text left over.
template <std::size_t N>
std::array<float, N> Numbers(const XmlFile& file, pugi::xml_node element, const char* attribute,
                             std::array<float, N> numbers = {}) {
  if (!element.attribute(attribute)) return numbers;
  std::string text = element.attribute(attribute).value();
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream words(text);
  for (float& number : numbers) words >> number;
  if (!words || words >> text) throw file.Fault(element, fmt::format("{} takes {} number(s)", attribute, N));
  return numbers;
}

bool IsSymbol(pugi::xml_node element) { return std::string_view(element.name()) == "symbol"; }

}  // namespace

// The <defs> of one sprite. Every part gets a fresh id, since two sheets may use one id for different things.
class Sheets::Definitions {
 public:
  explicit Definitions(const Sheets& sheets) : _sheets(sheets) {}

  const std::string& Text() const { return _text; }

  // Copies `element` and all that it refers to, and returns the copy's id.
  std::string Include(const Sheet& sheet, pugi::xml_node element) {
    // The id is registered before the references are followed, so an element that leads back to
    // itself finds its own id instead of recursing without end. References into a map stay valid
    // while the nested calls add to it.
    const auto [known, fresh] = _ids.emplace(element, fmt::format("part{}", _ids.size()));
    if (!fresh) return known->second;

    pugi::xml_document scratch;
    pugi::xml_node copy = scratch.append_copy(element);
    Relink(sheet, element, copy);
    copy.append_attribute("id") = known->second.c_str();
    // A symbol clips to its viewport by default. One without a viewBox is a mere part with no
    // bounds of its own, so it must not be clipped.
    if (IsSymbol(copy) && !copy.attribute("viewBox")) {
      copy.remove_attribute("overflow");
      copy.append_attribute("overflow") = "visible";
    }
    _text += ToText(copy);
    return known->second;
  }

 private:
  // The original is walked alongside the copy because only it knows its line.
  void Relink(const Sheet& sheet, pugi::xml_node original, pugi::xml_node copy) {
    // Nested ids are dropped, as copies of them could clash. A nested element that something
    // refers to gets a separate copy through Include.
    copy.remove_attribute("id");
    for (pugi::xml_attribute attribute : copy.attributes()) {
      std::string value = attribute.value();
      if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        // This turns xlink:href into plain href, because the finished document does not declare
        // the xlink prefix.
        attribute.set_name("href");
        value = "#" + Resolve(sheet, original, value.substr(1));
      }
      constexpr std::string_view kOpening = "url(#";
      // One value may hold several references. The search goes on from the start of the inserted
      // id.
      for (std::size_t at = 0; (at = value.find(kOpening, at)) != std::string::npos;) {
        at += kOpening.size();
        const std::size_t length = value.find(')', at) - at;
        value.replace(at, length, Resolve(sheet, original, value.substr(at, length)));
      }
      attribute = value.c_str();
    }
    pugi::xml_node copiedChild = copy.first_child();
    for (const pugi::xml_node child : original) {
      Relink(sheet, child, copiedChild);
      copiedChild = copiedChild.next_sibling();
    }
  }

  std::string Resolve(const Sheet& sheet, pugi::xml_node user, const std::string& id) {
    // The sheet's own ids come first, then those of other sheets, then the generated gradients.
    // Thus an id that several other sheets share is a fault only where the sheet lacks it itself.
    if (sheet.ids.contains(id)) return Include(sheet, sheet.ids.at(id));
    if (const auto found = _sheets._homes.find(id); found != _sheets._homes.end()) {
      const std::vector<const Sheet*>& homes = found->second;
      if (homes.size() > 1) {
        throw sheet.Fault(user, fmt::format("both {} and {} have the id \"{}\"", homes[0]->Source().string(),
                                            homes[1]->Source().string(), id));
      }
      return Include(*homes[0], homes[0]->ids.at(id));
    }
    // A generated gradient keeps its id and is written once per document, however many parts use
    // it.
    if (_generated.insert(id).second) {
      const auto gradient = GeneratedGradient(id);
      if (!gradient) throw sheet.Fault(user, fmt::format("nothing has the id \"{}\"", id));
      _text += *gradient;
    }
    return id;
  }

  const Sheets& _sheets;
  std::map<pugi::xml_node, std::string> _ids;
  std::set<std::string> _generated;
  std::string _text;
};

Sheets::Sheets(Packer& packer) : _packer(packer) {
  for (const Path& source : packer.Sources("art", ".svg")) {
    packer.Attempt(source, [&] {
      // _homes points at this sheet; a list, unlike a vector, does not move its elements as it
      // grows.
      Sheet& sheet = _sheets.emplace_back(source);
      ForEachElement(sheet.Root(), [&](pugi::xml_node element) {
        if (const auto id = element.attribute("id")) sheet.ids[id.value()] = element;
      });
      for (const auto& [id, element] : sheet.ids) _homes[id].push_back(&sheet);
    });
  }
}

std::vector<Drawing> Sheets::Drawings(int maxSide) const {
  std::vector<Drawing> drawings;
  std::set<std::pair<std::string, std::string>> taken;
  for (const Sheet& sheet : _sheets) {
    // art/UI/icons.svg has the name "UI/icons" and thus the group "UI". Sheets in one folder share
    // a group, so their sprite names must differ too.
    const std::string group = Path(_packer.NameOf(sheet.Source())).parent_path();
    if (group == kPartsOnlyGroup) continue;
    ForEachElement(sheet.Root(), [&](pugi::xml_node symbol) {
      // The viewBox is what makes a symbol a sprite; one without it serves only as a part.
      if (!IsSymbol(symbol) || !symbol.attribute("viewBox")) return;
      _packer.Attempt(sheet.Source(), [&] {
        const std::string name = symbol.attribute("id").value();
        if (name.empty() || group.empty()) throw sheet.Fault(symbol, "a sprite needs an id and a group's folder");
        if (!taken.emplace(group, name).second) throw sheet.Fault(symbol, fmt::format("a second {}/{}", group, name));
        // Draw finishes before the vector grows, so a sprite that throws leaves no half-filled
        // entry.
        Drawing& drawing = drawings.emplace_back(Draw(sheet, symbol, maxSide));
        drawing.group = group;
        drawing.name = name;
      });
    });
  }
  return drawings;
}

Drawing Sheets::Draw(const Sheet& sheet, pugi::xml_node symbol, int maxSide) const {
  const auto [x, y, width, height] = Numbers<4>(sheet, symbol, "viewBox");
  // With a `maxSide` of 2048, a 2000 by 100 symbol gets the scale 1.024 instead of 1.5, and so
  // 2048 by 102 pixels.
  const float scale = std::min(Numbers<1>(sheet, symbol, "data-scale", {kDefaultScale})[0],
                               static_cast<float>(maxSide) / std::max(width, height));
  if (width <= 0 || height <= 0 || scale <= 0) throw sheet.Fault(symbol, "a sprite needs a positive size and scale");
  const auto slice = Numbers<4>(sheet, symbol, "data-slice");
  // The slices are in viewBox units: the first and third share the width, the second and fourth
  // the height. Without the attribute they are zero.
  if (*std::min_element(slice.begin(), slice.end()) < 0 || slice[0] + slice[2] > width ||
      slice[1] + slice[3] > height) {
    throw sheet.Fault(symbol, "data-slice does not fit the sprite");
  }

  // A very thin sprite still gets one pixel.
  const auto pixels = [&](float units) { return std::max(1, static_cast<int>(std::lround(units * scale))); };
  Definitions definitions(*this);
  // Include has to run before Text is read, and the order in which arguments are evaluated would
  // not guarantee that.
  const std::string id = definitions.Include(sheet, symbol);
  return {.source = sheet.Source(),
          .sprite = {.pixels = {pixels(width), pixels(height)}, .size = {width, height}, .slice = slice},
          .svg = fmt::format(kDocument, pixels(width), pixels(height), width, height, definitions.Text(), id)};
}

}  // namespace market::pack
