/*
 * Checks that whatever the templates, the code and the tables refer to can be loaded from the
 * package. The templates are built one by one; the source files are searched for texts that look
 * like locations, and these are loaded after their placeholders have been filled in; the sounds
 * and pictures named by the tables are fetched as the game would fetch them. The running game
 * supplies the package and the tables, so each test launches it first. New code or data is covered
 * without a change here, unless it puts a location together with a new placeholder.
 */
#include <filesystem>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Files.h"
#include "engine/assets/Package.h"
#include "engine/assets/Template.h"
#include "engine/scene/Element.h"
#include "engine/scene/Stage.h"
#include "engine/sound/AudioClip.h"
#include "framework/util/Const.h"
#include "model/config/JsonManager.h"
#include "model/goals/PKManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "play/GameTest.h"

namespace market {
namespace {

class EveryLocationTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;

  void SetUp() override { Launch(); }

  static const std::vector<AssetEntry>& Shipped() { return Assets::Get().BuiltIn().Contents().assets; }

  template <class T>
  static void ExpectLoads(std::string_view folder, std::string_view name) {
    EXPECT_NO_THROW(Assets::Get().Require<T>(std::string(folder).append(name))) << folder << name;
  }

  // Goes through the whole tree of elements and notes each "template" attribute as a full
  // location, so that it can be compared with the locations of the shipped assets.
  static void NoteIncludes(const Element& element, std::set<std::string>& included) {
    if (const std::string* name = element.Find("template")) included.insert(std::string(kTemplateFolder) + *name);
    for (const Element& child : element.children) NoteIncludes(child, included);
  }

  // The path is read from a text file one folder above the package, so the tests find the source
  // wherever they are run from.
  static std::filesystem::path SourceFolder() {
    return Files::Read(Application::PackageBesideProgram() + "/../source-folder.txt");
  }

  // The texts in double quotes, outside comments and includes.
  static Names LiteralsOf(const std::filesystem::path& file) {
    Names literals;
    for (const std::string& line : Split(Files::Read(file), '\n')) {
      if (Trim(line).starts_with("//") || line.starts_with('#')) continue;
      const Names pieces = Split(line, '"');
      // Splitting at the quotation marks puts the literals at the odd places: f("a", "b") gives f(
      // then a then a comma then b then the bracket, so 1 and 3 are taken.
      for (size_t i = 1; i < pieces.size(); i += 2) literals.push_back(pieces[i]);
    }
    return literals;
  }

  // What the code writes as "Assets/Arts/…" or, for a sprite, as "Group/Name". Folders are left out.
  static std::set<std::string> LocationsInCode() {
    std::set<std::string> groups, locations;
    for (const AssetEntry& asset : Shipped()) {
      // The groups have to be complete before the search begins, since a short sprite name is
      // recognised only by its group.
      if (asset.kind == AssetKind::Sprite) groups.insert(asset.location.substr(0, asset.location.rfind('/')));
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(SourceFolder())) {
      if (!file.is_regular_file()) continue;
      for (const std::string& text : LiteralsOf(file)) {
        // A text without a slash cannot be a location, and one that ends in a slash is a folder to
        // which the code adds a name.
        if (text.find('/') == std::string::npos || text.ends_with('/')) continue;
        const std::string sprite = std::string(kSpriteFolder) + text;
        if (text.starts_with(kPackageRoot)) locations.insert(text);
        // Something like "Bargain/Offer{0}" counts as a sprite because Bargain is a group in the
        // package. Node paths and other texts with a slash fall through here, unless they happen
        // to begin with the name of a group.
        if (groups.contains(sprite.substr(0, sprite.rfind('/')))) locations.insert(sprite);
      }
    }
    return locations;
  }

  // Both ends are included, so 0 to 5 gives six numbers.
  static Names Numbers(int first, int last) {
    Names numbers;
    for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
    return numbers;
  }
};

// A template that another includes is built there, with its parameters.
TEST_F(EveryLocationTest, EveryTemplateIsBuilt) {
  std::vector<TemplatePtr> templates;
  // Theme is entered by hand, so that it is not built as a template of its own.
  std::set<std::string> included{std::string(kTemplateFolder) + "Theme"};
  for (const AssetEntry& asset : Shipped()) {
    if (asset.kind != AssetKind::Template) continue;
    NoteIncludes(templates.emplace_back(Assets::Get().Require<Template>(asset.location))->Written(), included);
  }

  // Inactive, so that the templates are built beneath it without coming to life on the stage.
  Node& backstage = Stage::Root().AddChild("Backstage");
  backstage.SetActive(false);
  for (const TemplatePtr& each : templates) {
    // This needs the full set of includes, which is why all the templates are loaded before the
    // first is built.
    if (included.contains(each->location)) continue;
    EXPECT_NO_THROW(each->Instantiate(backstage)) << each->location;
  }
  // There are more templates than goods, so this fails if the loops above passed over nearly
  // everything.
  EXPECT_GT(backstage.ChildCount(), std::ssize(Tables().GoodsList()));
}

TEST_F(EveryLocationTest, WhatTheCodeNamesIsThere) {
  Names goods;
  for (const Good& good : Tables().GoodsList()) goods.push_back(std::to_string(good.Id));
  const Names features = Split(
      "ShowGoodsCount ShowGoodsProportion ShowZoneProportion ShowGoodsShelfProportion ShowPurchaseListGoodInWarehouse "
      "ShowPurchaseListGoodInShelf AutoPayCreditCard AutoPayWatch AutoPayPhone AutoPayCash",
      ' ');
  // What "{0}" may stand for, in each location that the code puts together.
  const std::map<std::string, Names> fillings{
      {"Prefabs/Others/GoodItem/GoodItem_{0}", goods},
      {"Prefabs/Others/Widget/{0}", {"NormalItem", "RefrigerateItem", "FreezingItem"}},
      {"Sprites/Bargain/Offer{0}", Numbers(0, 5)},
      {"Sprites/Bargain/Points{0}", Numbers(1, std::ssize(Tables().Dealers()))},
      {"Sprites/Kit/IconCategory{0}", Numbers(1, 5)},
      {"Sprites/Kit/IconMedal{0}", Numbers(1, 3)},
      {"Sprites/Npc/NPC_{0}", Numbers(1, Tables().GetCustomerCount())},
      {"Sprites/Phone/{0}", features},
      {"Sprites/PhoneFeature/About{0}", features},
  };

  const std::set<std::string> locations = LocationsInCode();
  // A search that found nothing, for instance in the wrong folder, would otherwise pass without
  // loading anything.
  EXPECT_GT(locations.size(), fillings.size());
  for (const std::string& location : locations) {
    const auto filling = fillings.find(location.substr(kPackageRoot.size()));
    // A location without an entry is tried once with "{0}" put in for itself, which leaves the
    // text as it is. A new placeholder that has no entry above therefore fails to load and is
    // reported.
    for (const std::string& value : filling == fillings.end() ? Names{"{0}"} : filling->second) {
      ExpectLoads<Asset>("", Format(location, value));
    }
  }

  const Names sounds = LiteralsOf(SourceFolder() / "framework/audio/Sounds.h");
  EXPECT_FALSE(sounds.empty());
  for (const std::string& sound : sounds) {
    // Music and sound effects lie in different folders, and the prefix "Bgm/" decides between
    // them.
    ExpectLoads<AudioClip>(sound.starts_with("Bgm/") ? AssetConst::Path_Music : AssetConst::Path_Sounds, sound);
  }
}

TEST_F(EveryLocationTest, WhatTheTablesNameIsThere) {
  for (const Guide& step : Tables().Guides()) {
    // A step without a sound is silent, and there is nothing to load for it.
    if (!step.Sound.empty()) ExpectLoads<AudioClip>(AssetConst::Path_Sounds, step.Sound);
  }
  for (const std::string& sound : Split(Tables().GetCommon("CoinSound"), '|')) {
    ExpectLoads<AudioClip>(AssetConst::Path_Sounds, sound);
  }

  // The set starts with a null pointer, so a missing picture fails to go in just as a repeated one
  // does. It is shared by the goods, dealers and rivals, so none of them may borrow another's
  // picture either.
  std::set<SpritePtr> pictures{nullptr};
  const auto itsOwn = [&](SpritePtr picture) { return pictures.insert(std::move(picture)).second; };
  for (const Good& good : Tables().GoodsList()) {
    EXPECT_TRUE(itsOwn(GoodManager::Instance().LoadIcon(good.Id))) << good.Goods_Name;
  }
  for (const Dealer& dealer : Tables().Dealers()) {
    EXPECT_TRUE(itsOwn(DealerManager::Instance().LoadDealerHead(dealer.Relation_Id))) << dealer.Relation_Name;
  }
  for (const Pk& rival : Tables().Rows<Pk>()) {
    EXPECT_TRUE(itsOwn(PKManager::Instance().GetPKHead(rival.ID))) << rival.Pk_Name;
  }
}

}  // namespace
}  // namespace market
