/*
 * Reads clips from a template and plays them by posing nodes and raising events as time passes.
 * Configure turns the keys of each track into a function that poses a node, and OnCreate finds the
 * nodes and notes where they rest. After that PlayState starts a clip and Update moves it on
 * through AdvanceTo, which poses first, then raises the events that are due, and last repeats the
 * clip or starts the next. Listeners may step in during the events, so _run tells AdvanceTo
 * whether its clip is still the current one.
 */
#include "engine/motion/Animator.h"

#include "engine/core/Clock.h"
#include "engine/ui/Image.h"

namespace market {

REGISTER_COMPONENT(Animator);

struct ClipTrack {
  std::string path;
  float length = 0;
  // `rest` is the anchored position that the template gave the node.
  std::function<void(Node& node, Vec2 rest, float time)> pose;
};

namespace {

template <class T>
struct Keyframe {
  float time;
  T value;
  // Shapes the way from the key before to this one, not the way onward.
  Ease ease;
};

// The value at `time` from keys in order of time, of which there must be at least one. Before the
// first key its value holds, and after the last key that one's. Between linear keys 0: 10 and 2:
// 20, time 0.5 is a quarter of the way and gives 12.5.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  const auto next = std::find_if(keys.begin(), keys.end(), [time](const auto& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const auto& last = *(next - 1);
  // Switches and sprites have no values in between, so the last key holds until the next is
  // reached.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, SpritePtr>) {
    return last.value;
  } else {
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
  }
}

template <class T>
ClipTrack TrackOf(const Attributes& track, void (*set)(Node&, Vec2 rest, T)) {
  const auto usual = EaseNamed(track.Get<std::string>("ease", "InOutSine"));
  if (!usual) track.Fail("unknown ease");

  std::vector<Keyframe<T>> keys;
  for (const std::string& key : Split(track.Get<std::string>("keys"), ',')) {
    const auto parts = Split(key, ':');
    if (parts.size() != 2) track.Fail(Format("the key \"{0}\" is not \"time: value\"", key));
    std::string_view value = Trim(parts[1]);
    // The last word may be an ease for this key alone: "20 OutQuad" is split into the two, while
    // "1 2" stays whole because "2" names no ease. Without a blank, rfind gives npos, and adding 1
    // wraps to 0, so the whole value is tried.
    const size_t blank = value.rfind(' ');
    const auto own = EaseNamed(value.substr(blank + 1));
    if (own) value = Trim(value.substr(0, blank));
    const float time = track.Value<float>("keys", parts[0]);
    // Equal times are allowed and make a jump. Sample still never divides by zero, as its next key
    // is strictly later than `time`.
    if (!keys.empty() && time < keys.back().time) track.Fail("the keys are out of order");
    keys.push_back({time, track.Value<T>("keys", value), own.value_or(*usual)});
  }
  // Taken before the keys are moved into the function below.
  const float length = keys.back().time;
  return {track.Get<std::string>("node"), length,
          [keys = std::move(keys), set](Node& node, Vec2 rest, float time) { set(node, rest, Sample(keys, time)); }};
}

// Keeps the other coordinate, so that an x track and a y track can move one node together.
void SetAnchoredX(Node& node, float x) { node.SetAnchoredPosition({x, node.AnchoredPosition().y}); }
void SetAnchoredY(Node& node, float y) { node.SetAnchoredPosition({node.AnchoredPosition().x, y}); }

ClipTrack ReadTrack(const Attributes& t) {
  const auto property = t.Get<std::string>("property");
  if (property == "pos") return TrackOf<Vec2>(t, [](Node& n, Vec2, Vec2 v) { n.SetAnchoredPosition(v); });
  if (property == "x") return TrackOf<float>(t, [](Node& n, Vec2, float v) { SetAnchoredX(n, v); });
  if (property == "y") return TrackOf<float>(t, [](Node& n, Vec2, float v) { SetAnchoredY(n, v); });
  // Relative to the resting place: with rest.x at 100, a value of 15 puts the node at 115.
  if (property == "dx") return TrackOf<float>(t, [](Node& n, Vec2 rest, float v) { SetAnchoredX(n, rest.x + v); });
  if (property == "dy") return TrackOf<float>(t, [](Node& n, Vec2 rest, float v) { SetAnchoredY(n, rest.y + v); });
  if (property == "scale") return TrackOf<Vec2>(t, [](Node& n, Vec2, Vec2 v) { n.SetScale(v); });
  if (property == "rotation") return TrackOf<float>(t, [](Node& n, Vec2, float v) { n.SetRotation(v); });
  if (property == "size") return TrackOf<Vec2>(t, [](Node& n, Vec2, Vec2 v) { n.SetSize(v); });
  if (property == "opacity") return TrackOf<float>(t, [](Node& n, Vec2, float v) { n.SetOpacity(v); });
  if (property == "active") return TrackOf<bool>(t, [](Node& n, Vec2, bool v) { n.SetActive(v); });
  if (property == "color") return TrackOf<Color>(t, [](Node& n, Vec2, Color v) { n.Find<Graphic>("").SetColor(v); });
  if (property == "fill") return TrackOf<float>(t, [](Node& n, Vec2, float v) { n.Find<Image>("").SetFill(v); });
  if (property == "sprite")
    return TrackOf<SpritePtr>(t, [](Node& n, Vec2, SpritePtr v) { n.Find<Image>("").SetSprite(v); });
  t.Fail(Format("\"{0}\" cannot be animated", property));
}

Clip ReadClip(const Attributes& attributes) {
  Clip clip;
  attributes.Read("name", clip.name);
  attributes.Read("next", clip.next);
  attributes.Read("loop", clip.loop);
  for (const Attributes& child : attributes.Children()) {
    if (child.Tag() == "track") {
      clip.tracks.push_back(std::make_shared<ClipTrack>(ReadTrack(child)));
      clip.length = std::max(clip.length, clip.tracks.back()->length);
    } else if (child.Tag() == "event") {
      clip.events.push_back({child.Get<float>("at"), child.Get<std::string>("name")});
      clip.length = std::max(clip.length, clip.events.back().time);
    } else {
      child.Fail("a clip holds only tracks and events");
    }
    child.RejectUnread();
  }
  // Read after the children, so a length given in the template overrides the one worked out from
  // them.
  attributes.Read("length", clip.length);
  // AdvanceTo goes through the events once from front to back, so they must be in order of time. A
  // stable sort keeps events of the same time as the template lists them.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  // Added after the sort and at the final length, so it follows other events that fall on the
  // clip's end.
  if (auto end = attributes.Get<std::string>("end"); !end.empty()) clip.events.push_back({clip.length, std::move(end)});
  attributes.RejectUnread();
  return clip;
}

}  // namespace

void Animator::Configure(const Attributes& attributes) {
  attributes.Read("play", _initial);
  for (const Attributes& child : attributes.Children()) {
    if (child.Tag() != "clip") child.Fail("an animator holds only clips");
    _clips.push_back(ReadClip(child));
  }
}

// Fills _targets in step with the clips and their tracks, since Pose uses the same indices for
// both. The resting place is noted once, before a clip has posed the node, so relative tracks do
// not add up from run to run.
void Animator::OnCreate() {
  for (const Clip& clip : _clips) {
    auto& targets = _targets.emplace_back();
    for (const auto& track : clip.tracks) {
      Node& target = Find(track->path);
      targets.push_back({target, target.AnchoredPosition()});
    }
  }
}

void Animator::OnEnable() {
  // A clip that was started before the node became active is left to play. As disabling stops the
  // animator, enabling it again starts the initial clip from the beginning.
  if (!_initial.empty() && !_playing) PlayState(_initial);
}

// Takes the first pose but raises no events; those at time 0 wait for the next AdvanceTo.
void Animator::PlayState(std::string_view state) {
  const auto clip = std::find_if(_clips.begin(), _clips.end(), [&](const Clip& c) { return c.name == state; });
  if (clip == _clips.end()) return Log::Error("{0} has no animation state {1}", node().Path(), state);
  ++_run;
  _current = static_cast<int>(clip - _clips.begin());
  _time = 0;
  _nextEvent = 0;
  _playing = true;
  Pose();
}

void Animator::Stop() {
  // Tells an AdvanceTo that is raising events to leave off. The nodes keep their present pose.
  ++_run;
  _playing = false;
}

void Animator::Finish() {
  // If the clip names a next one, AdvanceTo goes on to start that, so the animator may still be
  // playing afterwards.
  if (_playing && !Current()->loop) AdvanceTo(Current()->length);
}

void Animator::Update() {
  if (_playing) AdvanceTo(_time + Clock::Delta());
}

void Animator::AdvanceTo(float time) {
  const Clip& clip = *Current();
  // Frame times add up with rounding errors, so a clip that is a hair short of its end counts as
  // over. Time is then set to the exact length, which gives the true last pose and reaches the
  // events placed there.
  const bool over = time >= clip.length - 1e-5f;
  _time = over ? clip.length : time;
  Pose();
  // Settled before the events, so that a listener sees the right state and a clip it starts is not
  // switched off afterwards.
  _playing = _playing && (!over || clip.loop);

  // A listener may start another clip, stop this one or destroy the node.
  const int run = _run;
  while (run == _run && _nextEvent < clip.events.size() && clip.events[_nextEvent].time <= _time) {
    EventReached.Emit(clip.events[_nextEvent++].name);
  }
  if (!over || run != _run || !Alive()) return;
  if (clip.loop) {
    // Carries the surplus into the next round: with a length of 2, time 2.3 goes on from 0.3 and
    // 4.5 from 0.5. The max covers a clip that ended a hair early, and a length of 0 must not
    // reach fmod. The pose for the new time is taken at the next update.
    _time = clip.length > 0 ? std::fmod(std::max(time - clip.length, 0.0f), clip.length) : 0;
    _nextEvent = 0;
  } else if (!clip.next.empty()) {
    PlayState(clip.next);
  }
}

void Animator::Pose() const {
  // There are no targets before OnCreate, so a clip started earlier keeps its time without posing
  // anything.
  if (_current >= std::ssize(_targets)) return;
  const auto& targets = _targets[_current];
  for (size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].node) _clips[_current].tracks[i]->pose(*targets[i].node, targets[i].rest, _time);
  }
}

}  // namespace market
