/*
 * Turns sound recipes and tutorial lines into Ogg assets in two stages. First, OrderRecipes and
 * OrderVoices collect orders on one thread, each with a recipe text and a function that renders
 * it. Then the orders are worked off in parallel, and a render runs only if the cache lacks its
 * recipe. A recipe is rendered layer by layer through external programs, mixed into one Wave,
 * closed or trimmed, and brought to its loudness.
 */
#include "pack/Sounds.h"

#include <list>
#include <nlohmann/json.hpp>

#include "engine/assets/Files.h"
#include "engine/core/Strings.h"
#include "pack/Babble.h"
#include "pack/XmlFile.h"

namespace market::pack {
namespace {

// Raise this when a change to the code changes how anything sounds, so that cached renders are not used.
constexpr char kRevision[] = "sound 1\n";
// Effects use theirs unless the recipe sets a loudness; voices are kept 2 dB below it.
constexpr float kEffectDecibels = -20, kVoiceDecibels = -22;

struct Order {
  Path source;
  std::string name;
  std::string recipe;  // everything that the result depends on
  std::function<Wave()> render;
};

Wave Synthesize(std::string_view effects) {
  // The output is raw stereo floats without a header, so the rate and channels asked for here must
  // agree with those that Wave assumes. -R makes sox repeatable, noise included.
  std::vector<std::string> command = {"sox", "-R", "-r", "44100", "-c", "1", "-n", "-t", "f32", "-c", "2", "-"};
  for (const std::string_view word : Words(effects)) command.emplace_back(word);
  return Wave::FromRaw(RunProgram(command));
}

Wave Perform(const std::string& abc) {
  // abc2midi succeeds whatever it finds, so its remarks have to be read.
  const std::string remarks = RunProgram({"abc2midi", "-", "-c"}, abc);
  // npos is the largest value, so the minimum is the earliest remark found, or npos if there is
  // neither.
  if (const auto at = std::min(remarks.find("Error"), remarks.find("Warning")); at != std::string::npos) {
    throw std::runtime_error(std::string(Trim(remarks.substr(at))));
  }
  const std::string midi = RunProgram({"abc2midi", "-", "-silent", "-o", "/dev/stdout"}, abc);
  return Wave::FromRaw(RunProgram({"fluidsynth", "-niq", "-r", "44100", "-g", "0.4", "-O", "float", "-T", "raw", "-F",
                                   "/dev/stdout", MARKET_SOUND_FONT, "/dev/stdin"},
                                  midi));
}

// Puts a header before bare notes. The unit is a sixteenth, so at the default tempo of 120
// quarters a minute a plain note lasts 0.125 seconds.
std::string Phrase(pugi::xml_node notes) {
  return Format("X:1\nT:\nM:none\nL:1/16\nQ:1/4={0}\nK:C\n%%MIDI program {1}\n%%MIDI control 91 40\n{2}\n",
                notes.attribute("tempo").as_int(120), notes.attribute("program").as_int(), Trim(notes.child_value()));
}

// The path counts from the folder of the book, not from the working directory.
Path ScoreFile(const XmlFile& book, pugi::xml_node score) {
  return book.Source().parent_path() / score.attribute("file").value();
}

Wave RenderLayer(const XmlFile& book, pugi::xml_node layer) {
  const std::string_view kind = layer.name();
  if (kind == "synth") return Synthesize(layer.child_value());
  if (kind == "notes") return Perform(Phrase(layer));
  if (kind == "score") return Perform(Files::Read(ScoreFile(book, layer)));
  throw std::runtime_error(Format("unknown layer <{0}>", kind));
}

// The try block spans the whole function, so a failure in a layer, a time or the final levels is
// reported with the name and line of its sound.
Wave RenderRecipe(const XmlFile& book, pugi::xml_node sound) try {
  Wave mix;
  for (const pugi::xml_node layer : sound) {
    if (layer.type() != pugi::node_element) continue;
    const Wave wave = RenderLayer(book, layer);
    // The layer is rendered once and mixed in at each of its times: at="0 0.5" plays it twice.
    // Without the attribute it starts at 0.
    for (const std::string_view at : Words(layer.attribute("at").as_string("0"))) {
      const auto seconds = Parse<double>(at);
      if (!seconds) throw std::runtime_error(Format("\"{0}\" is not a time", at));
      mix.Mix(wave, *seconds, layer.attribute("gain").as_float());
    }
  }
  const pugi::xml_attribute loop = sound.attribute("loop");
  loop ? mix.CloseLoop(loop.as_double()) : mix.TrimTail();
  // The loudness comes last, because closing the loop or trimming the tail changes what is
  // measured.
  mix.SetLoudness(sound.attribute("loudness").as_float(kEffectDecibels));
  return mix;
} catch (const std::exception& error) {
  throw book.Fault(sound, Format("{0}: {1}", sound.attribute("name").value(), error.what()));
}

Wave RenderVoice(const std::string& text) {
  Wave voice = Babble(text);
  voice.SetLoudness(kVoiceDecibels);
  return voice;
}

void OrderRecipes(const XmlFile& book, std::vector<Order>& orders) {
  for (const pugi::xml_node sound : book.Root().children("sound")) {
    // The recipe holds the contents of the score files as well as the XML, so editing a score
    // leads to a new render.
    std::string recipe = ToText(sound);
    for (const pugi::xml_node score : sound.children("score")) {
      if (const Path file = ScoreFile(book, score); is_regular_file(file)) recipe += Files::Read(file);
    }
    orders.emplace_back(book.Source(), sound.attribute("name").value(), recipe,
                        [&book, sound] { return RenderRecipe(book, sound); });
  }
}

// Steps that share a voice clip get that of the first.
void OrderVoices(const Path& table, std::vector<Order>& orders) {
  std::set<std::string> names;
  for (const auto& row : nlohmann::json::parse(Files::Read(table))) {
    const std::string name = row.value("Sound", ""), text = row.value("GuideDesc", "");
    if (name.empty() || !names.insert(name).second) continue;
    // The text is captured by value, since the parsed table is gone when the render runs. The name
    // is not in the recipe, so clips with equal text share one cached render.
    orders.emplace_back(table, "Sounds/" + name, "voice " + text, [text] { return RenderVoice(text); });
  }
}

}  // namespace

void PackSounds(Packer& packer) {
  // The orders refer to these books, so they must outlive the rendering and stay in place as more
  // are added, which a list guarantees.
  std::list<XmlFile> books;
  std::vector<Order> orders;
  for (const Path& source : packer.Sources("sound", ".xml")) {
    packer.Attempt(source, [&] { OrderRecipes(books.emplace_back(source), orders); });
  }
  for (const Path& table : packer.Sources("tables", ".json")) {
    if (table.stem() == "Guides") packer.Attempt(table, [&] { OrderVoices(table, orders); });
  }

  InParallel(orders.size(), [&](std::size_t i) {
    const Order& order = orders[i];
    // Work given to InParallel must not throw; Attempt turns exceptions into faults of the order's
    // source.
    packer.Attempt(order.source, [&] {
      const std::string ogg = packer.Cached(kRevision + order.recipe, [&] { return order.render().ToOgg(); });
      packer.AddAsset(
          {.location = "AudioClip/" + order.name, .kind = AssetKind::Audio, .file = packer.AddFile(ogg, ".ogg")});
    });
  });
}

}  // namespace market::pack
