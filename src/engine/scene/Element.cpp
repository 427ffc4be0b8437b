/*
 * Parses a template's XML into a tree of elements and expands that tree into the plain elements to
 * build. Reader makes the tree and notes the file and line of each element for error messages.
 * Expander then walks it recursively, filling in variables, unrolling <repeat>, and replacing
 * <use> and <slot>. Each level works on its own copy of the Expander, so variables and defines
 * reach inwards but not back out; the slot is a shared pointer to the caller's children.
 */
#include "engine/scene/Element.h"

#include <pugixml.hpp>
#include <utility>

#include "engine/assets/Template.h"

namespace market {
namespace {

class Reader {
 public:
  Reader(std::string_view xml, const std::string& file) : _xml(xml), _file(std::make_shared<std::string>(file)) {}

  Element Document() {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size());
    if (!result) Element{.file = _file, .line = LineAt(result.offset)}.Fail(result.description());
    return Read(document.document_element());
  }

 private:
  Element Read(pugi::xml_node xml) {
    Element element{.tag = xml.name(), .file = _file, .line = LineAt(xml.offset_debug())};
    for (const pugi::xml_attribute attribute : xml.attributes()) {
      // Find searches only the attributes stored so far, so the second of two equal names is the
      // one that fails.
      if (element.Find(attribute.name())) element.Fail(Format("{0} is given twice", attribute.name()));
      element.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : xml.children()) {
      if (child.type() == pugi::node_element) {
        element.children.push_back(Read(child));
      } else {
        element.content += Trim(child.value());
      }
    }
    return element;
  }

  // Offsets arrive in rising order.
  int LineAt(std::ptrdiff_t offset) {
    // _counted is not rewound, so the text is scanned once in total; an offset beyond the end
    // stops at the end.
    for (; _counted < std::min(offset, std::ssize(_xml)); ++_counted) _line += _xml[_counted] == '\n';
    return _line;
  }

  std::string_view _xml;
  // One string shared by the elements, which keep it alive after the reader is gone.
  std::shared_ptr<const std::string> _file;
  std::ptrdiff_t _counted = 0;
  int _line = 1;
};

using Elements = std::vector<Element>;

// What is known at one place of a template. It is passed by value, so nothing leaks out of an element.
class Expander {
 public:
  explicit Expander(AssetSource& source) : _source(&source) {}

  // `root` is the root of a file, or a <define>.
  Elements Body(const Element& root) {
    if (root.tag != "template" && root.tag != "define") return One(root);
    for (const auto& [name, value] : root.attributes) {
      // try_emplace leaves a value passed in by Use alone, so this one is only the default.
      // Defaults are filled in order and may build on earlier ones: a="1" b="${a}2" gives b the
      // value 12.
      if (name != "name") _variables.try_emplace(name, Filled(root, value));
    }
    return Children(root);
  }

 private:
  static constexpr int kMaxDepth = 32;

  Elements Children(const Element& parent) const {
    Expander inner = *this;
    Elements result;
    for (const Element& child : parent.children) {
      if (child.tag == "define") {
        // A define is known to the siblings after it and to what lies inside them, not to those
        // before it.
        inner._defines[child.Require("name")] = &child;
      } else {
        Append(result, inner.One(child));
      }
    }
    return result;
  }

  Elements One(const Element& written) const {
    // The first slot reached takes the children and leaves the list empty, so a second slot yields
    // nothing.
    if (written.tag == "slot") return _slot ? std::exchange(*_slot, {}) : Elements();

    Element element{written.tag, Filled(written, written.content), written.attributes, {}, written.file, written.line};
    for (auto& [name, value] : element.attributes) value = Filled(written, value);
    // Repeat needs the written children, because they must be expanded anew in each round with
    // that round's variables.
    if (written.tag == "repeat") return Repeat(written, element);
    // Children of a <use> are expanded here, with the caller's variables and defines, before the
    // template receives them.
    if (!written.children.empty()) element.children = Children(written);
    if (written.tag == "use") return Use(std::move(element));

    Elements result;
    result.push_back(std::move(element));
    return result;
  }

  // Deals the values out to the variables in turn: var="x y" in="a 1..2 b" gives the values a, 1,
  // 2, b and so two rounds, x=a y=1 and x=2 y=b. An empty list gives no rounds.
  Elements Repeat(const Element& written, const Element& filled) const {
    const auto names = Words(filled.Require("var"));
    std::vector<std::string> values;
    for (const std::string_view word : Words(filled.Require("in"))) {
      const size_t dots = word.find("..");
      const auto first = Parse<short>(word.substr(0, dots));
      const auto last = dots == std::string_view::npos ? std::nullopt : Parse<short>(word.substr(dots + 2));
      if (first && last) {
        // A falling range such as 3..1 adds nothing. The counter is an int so that it can pass the
        // largest short and end the loop.
        for (int n = *first; n <= *last; ++n) values.push_back(std::to_string(n));
      } else {
        values.emplace_back(word);
      }
    }
    if (names.empty() || values.size() % names.size() != 0) filled.Fail("the values do not divide among the variables");

    Expander inner = *this;
    Elements result;
    for (size_t at = 0; at < values.size();) {
      for (const std::string_view name : names) inner._variables[std::string(name)] = values[at++];
      Append(result, inner.Children(written));
    }
    return result;
  }

  Elements Use(Element use) const {
    // Counts nesting instead of looking for a cycle, so very deep nesting without one fails the
    // same way.
    if (_depth > kMaxDepth) use.Fail("a template includes itself");

    // A define hides a template file of the same name.
    const auto local = _defines.find(use.Require("template"));
    const TemplatePtr file = local == _defines.end() ? Load(use) : nullptr;
    const Element& root = file ? file->Written() : *local->second;
    // A file starts with no variables or defines of the caller; a define sees those known where it
    // is used.
    Expander inner = file ? Expander(*_source) : *this;
    inner._depth = _depth + 1;
    inner._slot = &use.children;

    const bool hasParameters = root.tag == "template" || root.tag == "define";
    if (!file) {
      // Drops outer variables that share a parameter's name; otherwise Body would keep them in
      // place of the define's own defaults.
      for (const auto& [name, value] : root.attributes) inner._variables.erase(name);
    }
    std::vector<Element::Attribute> overrides;
    for (const auto& attribute : use.attributes) {
      // An attribute that the template declares sets a parameter; the rest, and `name` in any
      // case, go onto the element that the template produces.
      if (hasParameters && attribute.name != "name" && root.Find(attribute.name)) {
        inner._variables[attribute.name] = attribute.value;
      } else if (attribute.name != "template") {
        overrides.push_back(attribute);
      }
    }

    Elements result = inner.Body(root);
    // With nothing left to place, a template may yield any number of elements. A slot may already
    // have emptied use.children.
    if (overrides.empty() && use.children.empty() && use.content.empty()) return result;
    if (result.size() != 1) use.Fail("only a template with one root takes further attributes or children");
    Element& top = result.front();
    for (auto& attribute : overrides) {
      std::erase_if(top.attributes, [&](const auto& own) { return own.name == attribute.name; });
      top.attributes.push_back(std::move(attribute));
    }
    if (!use.content.empty()) top.content = use.content;
    // Children that no slot took end up after the template's own.
    Append(top.children, std::move(use.children));
    top.file = use.file;
    top.line = use.line;
    return result;
  }

  TemplatePtr Load(const Element& use) const {
    try {
      return _source->Require<Template>(std::string(kTemplateFolder) + use.Require("template"));
    } catch (const std::exception& error) {
      // Puts the place of the <use> in front of the loading error.
      use.Fail(error.what());
    }
  }

  std::string Filled(const Element& where, std::string text) const {
    for (size_t at = 0; (at = text.find("${", at)) != std::string::npos;) {
      const size_t close = text.find('}', at);
      const auto variable = _variables.find(text.substr(at + 2, close - at - 2));
      // The search above is harmless without a closing brace, since substr cuts the length to the
      // text; the failure is raised here.
      if (close == std::string::npos || variable == _variables.end()) where.Fail("unknown variable in " + text);
      text.replace(at, close + 1 - at, variable->second);
      // Steps over the inserted value, so a "${" inside it is not expanded again. With n=12,
      // "a${n}b" becomes "a12b" and the search goes on at index 3.
      at += variable->second.size();
    }
    return text;
  }

  static void Append(Elements& to, Elements more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  }

  AssetSource* _source;
  std::map<std::string, std::string> _variables;
  // Points into the written tree, which must outlive the expansion; Use holds on to a loaded file
  // for that reason.
  std::map<std::string, const Element*> _defines;
  // The children of the <use> being expanded, owned by that call of Use; null outside one.
  Elements* _slot = nullptr;
  int _depth = 0;
};

}  // namespace

Element Element::Parse(std::string_view xml, const std::string& file) { return Reader(xml, file).Document(); }

Element Element::Expanded(AssetSource& source) const {
  Elements roots = Expander(source).Body(*this);
  if (roots.size() != 1) Fail("a template that is instantiated needs exactly one root");
  return std::move(roots.front());
}

const std::string* Element::Find(std::string_view name) const {
  for (const Attribute& attribute : attributes) {
    if (attribute.name == name) return &attribute.value;
  }
  return nullptr;
}

const std::string& Element::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) Fail(Format("<{0}> needs {1}", tag, name));
  return *value;
}

void Element::Fail(std::string_view problem) const {
  // Needs `file` to be set, as Parse does for each element it makes.
  throw std::runtime_error(Format("{0}:{1}: {2}", *file, line, problem));
}

}  // namespace market
