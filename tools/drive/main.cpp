// Plays the game from a script: one command a line on standard input, one line of JSON in answer. See docs/driver.md.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "harness/Harness.h"

namespace market {
namespace {

using Json = nlohmann::ordered_json;

// Infinities and NaN are refused like words that are no numbers. Within a command the exception
// becomes its answer, as Serve catches it.
double Number(std::string_view text) {
  const auto number = Parse<double>(text);
  if (!number || !std::isfinite(*number)) throw std::runtime_error(Format("\"{0}\" is not a number", text));
  return *number;
}

// Pairs of window pixels, as points on the canvas.
std::vector<Vec2> Points(std::string_view text, size_t count) {
  const auto words = Words(text);
  if (words.size() != 2 * count) throw std::runtime_error(Format("expected {0} numbers", 2 * count));
  std::vector<Vec2> points;
  for (size_t i = 0; i < words.size(); i += 2) {
    points.push_back(
        Stage::Get().WindowToCanvas({static_cast<float>(Number(words[i])), static_cast<float>(Number(words[i + 1]))}));
  }
  return points;
}

Json Describe(const Seen& seen) {
  const Rect whole = seen.node->CanvasRect();
  // The corner is converted as a position, while the size is only scaled: at 2 pixels a unit, 100
  // by 50 units are reported as 200 by 100.
  const Vec2 corner = Stage::Get().CanvasToWindow(whole.At({0, 1})), size = whole.Size() * Stage::Get().PixelsPerUnit();
  Json node{{"path", seen.path},
            {"rect", {std::lround(corner.x), std::lround(corner.y), std::lround(size.x), std::lround(size.y)}}};
  if (const auto text = seen.Text()) node["text"] = *text;
  if (const auto sprite = seen.SpriteName()) node["sprite"] = *sprite;
  if (const auto fill = seen.Fill()) node["fill"] = std::round(*fill * 1e4) / 1e4;
  if (seen.Tappable()) node["tappable"] = true;
  if (seen.Overflows()) node["overflow"] = true;
  return node;
}

Json Tree(const std::string& path) {
  Json nodes = Json::array();
  for (const Seen& seen : Screen::All(path + "*")) {
    // The pattern also finds siblings whose names merely begin alike: for A/Button it matches
    // A/ButtonBig, dropped because B follows the path, while A/Button and A/Button/Text stay. An
    // empty path keeps everything.
    const bool merePrefix =
        !path.empty() && seen.path.starts_with(path) && seen.path != path && seen.path[path.size()] != '/';
    if (!merePrefix) nodes.push_back(Describe(seen));
  }
  return nodes;
}

Json StoredPrefs() {
  Json prefs = Json::object();
  for (const auto& [key, value] : Prefs::All()) std::visit([&, &name = key](const auto& v) { prefs[name] = v; }, value);
  return prefs;
}

Prefs::Values ReadPrefs(const std::string& file) {
  // With exceptions switched off, bad JSON yields a discarded value that is no object, so an
  // absent file, broken text and an array all end in the error below.
  const Json json = Json::parse(std::ifstream(file), nullptr, false);
  if (!json.is_object()) throw std::runtime_error(file + " does not hold a JSON object");
  Prefs::Values prefs;
  for (const auto& [key, value] : json.items()) {
    // Integers go first because is_number holds for them too: 3 is stored as int and 3.0 as float.
    // Other values that are not strings are kept as their JSON text, so true becomes a string of
    // four letters.
    if (value.is_number_integer()) {
      prefs[key] = value.get<int>();
    } else if (value.is_number()) {
      prefs[key] = value.get<float>();
    } else {
      prefs[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
  }
  return prefs;
}

// Owns the game and answers for it: Serve reads a line, Run carries it out and fills in the
// answer, and Serve prints it. A command that throws a standard exception gets an error for its
// answer, and the loop goes on.
class Driver {
 public:
  explicit Driver(const Harness::Options& options) : _game(std::in_place, options) {}

  void Serve() {
    // Ends when the input does or once quit has destroyed the game. Blank lines get no answer.
    for (std::string line; _game && std::getline(std::cin, line);) {
      const std::string_view text = Trim(line), verb = text.substr(0, text.find(' '));
      if (text.empty()) continue;
      Json answer{{"ok", true}};
      try {
        Run(verb, std::string(Trim(text.substr(verb.size()))), answer);
      } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
      }
      if (_game && _game->Ended()) answer["ended"] = true;
      // Invalid UTF-8 is replaced instead of throwing, and endl flushes, so a program at the other
      // end of a pipe gets its answer at once.
      std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
  }

 private:
  void Run(std::string_view verb, const std::string& rest, Json& answer) {
    // Dangles after quit, so nothing may use it once the command has run; Serve tests _game first.
    Harness& game = *_game;
    // Built anew on each call because the actions refer to this call's rest and answer. Arguments
    // are parsed only when the chosen action runs.
    const std::map<std::string_view, Action> commands = {
        {"wait", [&] { game.Wait(Number(rest)); }},
        {"until", [&] { game.WaitFor(rest, 600); }},
        {"tree", [&] { answer["nodes"] = Tree(rest); }},
        {"tap", [&] { game.Tap(rest); }},
        {"down", [&] { game.Down(Points(rest, 1)[0]); }},
        {"move", [&] { game.Move(Points(rest, 1)[0]); }},
        {"up", [&] { game.Up(Points(rest, 1)[0]); }},
        {"drag", [&] { game.Drag(Points(rest, 2)[0], Points(rest, 2)[1]); }},
        {"type", [&] { game.Type(rest); }},
        {"key", [&] { game.Press(KeyNamed(rest)); }},
        {"clock", [&] { Clock::Get().ShiftWall(Number(rest)); }},
        {"focus", [&] { game.App().SetFocus(Number(rest) != 0); }},
        {"prefs", [&] { answer["prefs"] = StoredPrefs(); }},
        {"log", [&] { answer["lines"] = std::exchange(_lines, Json::array()); }},
        {"stats", [&] { answer.update(Stats()); }},
        {"shot", [&] { answer["draw_calls"] = game.Shot(rest); }},
        {"show", [&] { game.ShowPanel(rest); }},
        {"preview", [&] { game.Preview(rest); }},
        {"login", [&] { game.Login(rest); }},
        {"report", [&] { game.StartReporter(); }},
        {"quit", [&] { _game.reset(); }},
    };
    const auto command = commands.find(verb);
    if (command == commands.end()) throw std::runtime_error(Format("unknown command {0}", verb));
    command->second();
  }

  static Key KeyNamed(const std::string& name) {
    if (name == "backspace") return Key::Backspace;
    if (name == "enter") return Key::Enter;
    if (name == "escape") return Key::Escape;
    throw std::runtime_error("unknown key " + name);
  }

  static Json Stats() {
    return {{"frame", Clock::Frame()},
            {"nodes", Stage::Get().NodeCount()},
            {"tweens", Scheduler::Get().Count(Work::Kind::Tween)},
            {"routines", Scheduler::Get().Count(Work::Kind::Routine)},
            {"listeners", ListenerCensus::Count()}};
  }

  // Declared before the listener, which writes to it, and both before the game, so log lines from
  // the game's start are kept and the listener outlives the game. The log command hands the lines
  // over and empties the list.
  Json _lines = Json::array();
  LogListener _listener{[this](const LogLine& line) {
    _lines.push_back({{"level", Log::Name(line.level)}, {"text", line.text}});
  }};
  std::optional<Harness> _game;
};

}  // namespace
}  // namespace market

int main(int argc, char** argv) {
  using namespace market;

  Harness::Options options;
  std::string prefsFile, settingsFile;
  std::pair<int, int> size{720, 1280};

  CLI::App commandLine("Plays the game without a window, from commands on standard input");
  commandLine.add_option("--data", options.dataFolder, "The folder for the saved game")->required();
  commandLine.add_option("--seed", options.seed);
  commandLine.add_option("--now", options.now, "Local time at the start")->capture_default_str();
  commandLine.add_option("--size", size, "Of the window, such as 720x1280")->delimiter('x')->check(CLI::Range(1, 8192));
  commandLine.add_option("--prefs", prefsFile, "A JSON object to write to the store first");
  commandLine.add_option("--tables", options.tablesFolder, "A folder of replacement tables");
  commandLine.add_option("--settings", settingsFile, "A JSON file of deployment settings");
  commandLine.add_flag("--veteran", options.veteran, "Start with the tutorial behind");
  CLI11_PARSE(commandLine, argc, argv);

  // Catches what goes wrong before the first command, such as a prefs file that holds no object.
  // The options must be complete before the Driver is built, as that builds the game.
  try {
    options.size = {static_cast<float>(size.first), static_cast<float>(size.second)};
    if (!prefsFile.empty()) options.prefs = ReadPrefs(prefsFile);
    if (!settingsFile.empty()) options.settings = SettingsValues::Load(settingsFile);
    Driver(options).Serve();
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
