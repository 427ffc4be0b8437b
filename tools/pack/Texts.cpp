/*
 * Packs JSON tables and XML templates. PackTables parses a table merely to check it and then
 * stores the original text. PackTemplates sends its files through PackTemplateFile, which adds one
 * template or several, and AddTemplate derives from their attributes which groups they depend on.
 * Broken sources become faults in the packer, and the rest goes on.
 */
#include "pack/Texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "pack/XmlFile.h"

namespace market::pack {
namespace {

void CheckJson(const Path& source, std::string_view text) {
  try {
    std::ignore = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& error) {
    const std::string_view read = text.substr(0, error.byte - 1);
    throw SourceError(source, 1 + static_cast<int>(std::count(read.begin(), read.end(), '\n')), error.what());
  }
}

void AddTemplate(Packer& packer, const Path& location, pugi::xml_node root, std::string_view text) {
  packer.AddAsset({.location = location, .kind = AssetKind::Template, .file = packer.AddFile(text, ".xml")});
  ForEachElement(root, [&](pugi::xml_node element) {
    for (const auto& [attribute, folder] : {std::pair("sprite", "Sprites"), std::pair("template", "Prefabs")}) {
      if (const auto used = element.attribute(attribute)) {
        // In Prefabs/UI/Panel, sprite="Icons/Coin" makes the group Prefabs/UI depend on
        // Sprites/Icons. The first argument matches the group that AddAsset derives from the
        // location.
        packer.AddDependency(location.parent_path(), (Path(folder) / used.value()).parent_path());
      }
    }
  });
}

void PackTemplateFile(Packer& packer, const XmlFile& file) {
  const std::string name = packer.NameOf(file.Source());
  const Path location = name.starts_with("Scenes/") ? name : "Prefabs/" + name;
  // Any other root is a single template, named after its file and packed with its text unchanged.
  if (std::string_view(file.Root().name()) != "templates") {
    return AddTemplate(packer, location, file.Root(), file.Text());
  }
  for (const pugi::xml_node child : file.Root()) {
    if (child.type() != pugi::node_element) continue;
    packer.Attempt(file.Source(), [&] {
      const std::string_view childName = child.attribute("name").value();
      if (childName.empty()) throw file.Fault(child, "a child of <templates> needs a name");
      // A child takes its own name in place of the file's: Row in templates/UI/Rows.xml becomes
      // Prefabs/UI/Row.
      AddTemplate(packer, location.parent_path() / childName, child, ToText(child));
    });
  }
}

}  // namespace

void PackTables(Packer& packer) {
  for (const Path& source : packer.Sources("tables", ".json")) {
    packer.Attempt(source, [&] {
      const std::string text = Files::Read(source);
      // The check comes first, so a malformed table puts no file into the package.
      CheckJson(source, text);
      packer.AddAsset({.location = "Jsons/" + packer.NameOf(source), .file = packer.AddFile(text, ".json")});
    });
  }
}

void PackTemplates(Packer& packer) {
  for (const Path& source : packer.Sources("templates", ".xml")) {
    packer.Attempt(source, [&] { PackTemplateFile(packer, XmlFile(source)); });
  }
}

}  // namespace market::pack
