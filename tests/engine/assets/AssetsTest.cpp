/*
 * Checks how packed assets are found by name, loaded, grouped, released and refused. The fixture
 * packs a small source folder, then opens the package through one Assets object. Asynchronous work
 * goes through Await, which runs a single frame, while the synchronous loads need none. The
 * manifest test uses no fixture and feeds the parser texts that must fail.
 */
#include "engine/assets/Assets.h"

#include <gmock/gmock.h>

#include "engine/assets/Bundle.h"
#include "engine/assets/PackedFolder.h"
#include "engine/assets/Template.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AssetsTest : public testing::Test {
 protected:
  // The operation must be pending on entry and done after exactly one Update. The result is a
  // reference into the operation, so when the argument is a temporary it is used or copied within
  // the same statement.
  template <class Op>
  const typename Op::element_type& Await(const Op& operation) {
    EXPECT_FALSE(operation->done) << "ended on the frame that began it";
    assets.Update();
    EXPECT_TRUE(operation->done);
    return *operation;
  }

  // An empty manifest suffices to work out the name, because the name depends on the text and
  // extension and not on other entries.
  std::string FileOfTable(const std::string& text) {
    return folder.Package() + "/" + Manifest().AddFile(text, ".json");
  }

  PackedFolder folder{{
      {"tables/Cash.json", "[1]"},
      {"tables/Goods.json", "[2]"},
      {"templates/Others/Cash.xml", "<node/>"},
      {"templates/UI/Panel_Main.xml", "<node><image sprite='Icon/1'/><use template='Others/Cash'/></node>"},
      {"templates/Scenes/Game.xml", "<node/>"},
      {"art/Icon/a.svg", Sheet(Square("2", "red") + Square("1", "blue"))},
  }};
  TempFolder tables;
  Assets assets{folder.Package(), "", tables.Path()};
};

TEST_F(AssetsTest, ResolvesFullLocationsAndBareNames) {
  // Cash names both a table and the template Others/Cash, and the bare name has to give the table.
  for (const auto& [name, location] :
       {std::pair("Cash", "Assets/Arts/Jsons/Cash"), std::pair("Panel_Main", "Assets/Arts/Prefabs/UI/Panel_Main"),
        std::pair("Game", "Assets/Arts/Scenes/Game")}) {
    EXPECT_EQ(assets.LoadNow(name)->location, location);
    EXPECT_EQ(assets.LoadNow(name), assets.LoadNow(location));
  }
  EXPECT_TRUE(Await(assets.LoadBuiltInAsync("Prefabs/UI/Panel_Main")).Succeeded());
  EXPECT_EQ(assets.LoadBuiltInNow("Prefabs/UI/Panel_Main"), assets.Require<Template>("Panel_Main"));
  EXPECT_THAT(Await(assets.LoadAsync("Panel_None")).error, HasSubstr("Panel_None"));
}

TEST_F(AssetsTest, LoadsAGroupByAnyMemberOrAsAnAtlas) {
  const auto group = Await(assets.LoadGroupAsync("Assets/Arts/Sprites/Icon/2")).result;
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0]->Name(), "1");

  SpriteAtlasPtr atlas;
  // The callback must have run when RequestAtlas returns, since the atlas is read without an
  // Update in between.
  assets.RequestAtlas("IconAtlas", [&](SpriteAtlasPtr delivered) { atlas = delivered; });
  EXPECT_THAT(atlas->sprites, ElementsAre(group[0], group[1]));
}

TEST_F(AssetsTest, UnloadsOnlyWhatNobodyHolds) {
  const AssetHandle held = assets.LoadNow("Cash");
  // The atlas is a temporary, so after this line the test itself holds only a weak reference to
  // the texture.
  const std::weak_ptr texture = assets.Require<SpriteAtlas>("IconAtlas")->sprites[0]->texture;
  EXPECT_FALSE(texture.expired());

  Await(assets.UnloadUnused());
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(assets.LoadNow("Cash"), held);
}

TEST_F(AssetsTest, ATableMayBeReplacedFromAFolder) {
  Files::Write(tables / "Goods.json", "[9]");
  EXPECT_EQ(assets.Require<TextAsset>("Assets/Arts/Jsons/Goods")->text, "[9]");
  EXPECT_EQ(assets.Require<TextAsset>("Cash")->text, "[1]");
}

TEST_F(AssetsTest, OfflinePlayRefusesADamagedPackageWhereSimulationGoesOn) {
  // Overwrites the packed Goods table under its old name, so name and contents no longer agree.
  Files::Write(FileOfTable("[2]"), "[");
  EXPECT_THAT(Await(assets.Initialize(PlayMode::Offline)).error, HasSubstr(Manifest().AddFile("[2]", ".json")));

  EXPECT_TRUE(Await(assets.Initialize(PlayMode::EditorSimulate)).Succeeded());
  EXPECT_TRUE(Await(assets.UpdateManifest(Await(assets.RequestVersion()).result)).Succeeded());
  EXPECT_EQ(assets.CreateDownloader()->Progress().totalFiles, 0);
  EXPECT_THAT(Await(assets.LoadAsync("Goods")).error, HasSubstr("Jsons/Goods"));
}

TEST_F(AssetsTest, ABundleIsOneGroupAndKnowsWhatItDrawsOn) {
  EXPECT_THAT(Bundle("Prefabs/UI").Dependencies(), ElementsAre("Prefabs/Others", "Sprites/Icon"));
  EXPECT_EQ(Bundle("Prefabs/Others").Load("Cash")->location, "Assets/Arts/Prefabs/Others/Cash");
  // Cash lives in Prefabs/Others. Prefabs/UI depends on that bundle, but a load looks only in its
  // own group.
  EXPECT_FALSE(Await(Bundle("Prefabs/UI").LoadAsync("Cash")).Succeeded());
  EXPECT_ANY_THROW(Bundle("Prefabs"));
}

TEST(ManifestTest, RefusesWhatIsMalformedOrLeavesTheFolder) {
  Manifest sound;
  const std::string file = sound.AddFile("data", ".zst");
  sound.assets.push_back({"A", AssetKind::Sprite, "G", file, {.pixels = {8, 8}, .bytes = {1, 3}, .size = {3, 3}}});
  // The version is computed from the same text, so a refusal comes from the contents and not from
  // a version mismatch.
  const auto parse = [](const std::string& text) { return Manifest::Parse(text, Manifest::VersionOf(text)); };
  EXPECT_EQ(parse(sound.ToText()).ToText(), sound.ToText());

  const auto withFile = [&](const std::string& name) {
    Manifest manifest = sound;
    manifest.files[name] = sound.files.at(file);
    return manifest.ToText();
  };
  // Replaces the first occurrence of `from`, which must exist: otherwise replace throws before
  // anything is parsed.
  const auto with = [&](const std::string& from, const std::string& to) {
    return sound.ToText().replace(sound.ToText().find(from), from.size(), to);
  };
  // The file "data" has 4 bytes, so the range [1,3] fits and [1,4] does not. The long run of
  // brackets must end in an ordinary exception despite its nesting depth.
  for (const std::string& text :
       {std::string(), std::string("[]"), std::string(100'000, '['), withFile("../" + file), withFile("/" + file),
        withFile(file + "/../../x"), withFile(kVersionFile), with("\"size\":4", "\"size\":-4"),
        with("\"file\":\"", "\"file\":\"../"), with("[1,3]", "[1,4]"), with("[8,8]", "[8,8000]"), with("[8,8]", "[8]"),
        with("\"sprite\"", "\"script\"")}) {
    EXPECT_THAT([&] { parse(text); }, testing::ThrowsMessage<std::exception>(HasSubstr("manifest-"))) << text;
  }
}

}  // namespace
}  // namespace market
