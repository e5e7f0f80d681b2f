/*
 * Carries out the lines of a play test script on a simulated phone. Execute takes the first word,
 * finds it in kCommands and hands the remaining words to that command, which takes them off the
 * line in order. Commands that touch the screen turn a name or X,Y into a point through TakePlace,
 * and `until` lets frames pass until a name is ready or gone. What cannot be done is thrown as a
 * Failure whose text names the cause.
 */
#include "playtest/Commands.h"

#include <fstream>
#include <map>

#include "engine/core/Base64.h"
#include "engine/core/Strings.h"
#include "engine/gfx/DrawList.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "playtest/Report.h"
#include "playtest/Sight.h"
#include "playtest/Voice.h"

namespace wk {
namespace {

// These values stand in for the words that `until`, `drag` and `hum` lines may leave out.
constexpr double kUntilSeconds = 30;
constexpr double kDragSeconds = 0.3;
constexpr double kHumPeak = 0.2;
/// A control that is still flying in must stay under the finger for as long as a tap lasts.
constexpr int kSteadyFrames = 2;

/// Whether a finger must be able to land on a place, or only goes there.
enum class Need { Reachable, Shown };

// Gives a world point for a name. Shown takes the centre of the first match even if something
// covers it; Reachable takes the first match that has a tap point, as several nodes may share a
// name. If none has one, the failure is explained from the middle of the first match.
Vec2 PointOfName(const std::string& name, Need need) {
    const std::vector<Node*> nodes = Sight::Find(name);
    if (nodes.empty()) throw Failure(name + " is not shown");
    const Vec2 middle = nodes.front()->WorldRect().Centre();
    if (need == Need::Shown) return middle;
    for (Node* node : nodes) {
        if (const auto point = Sight::TapPoint(*node)) return *point;
    }
    if (!Camera::Main().View().Contains(middle)) throw Failure(name + " is off the screen");
    const Node* cover = HitTest(middle);
    throw Failure(cover ? name + " is covered by " + Sight::NameOf(*cover) : name + " takes no taps");
}

// Both forms end as fractions of the screen: a name through the camera, X,Y by dividing by the
// reference size. Half of the reference size on both axes therefore gives 0.5, 0.5.
Vec2 TakePlace(const Phone& phone, Arguments& arguments, Need need) {
    phone.RequireRunning();
    const std::string& place = arguments.TakeText();
    const auto numbers = Split(place, ',');
    if (numbers.size() == 1) return Camera::Main().WorldToScreen(PointOfName(place, need));
    const auto x = ParseFloat(numbers[0]);
    const auto y = ParseFloat(numbers[1]);
    // In a text such as 10,20,30 the first two parts parse, so the number of parts is checked as
    // well.
    if (numbers.size() != 2 || !x || !y) throw Failure(place + " is neither a name nor X,Y");
    return {*x / Canvas::kReferenceSize.x, *y / Canvas::kReferenceSize.y};
}

// The way the value is written chooses the stored type: quotes give a text, 3 an int and 1.5 a
// float.
void Set(Phone& phone, Arguments& arguments) {
    const std::string& key = arguments.TakeText();
    const auto& [text, isQuoted] = arguments.Take();
    if (isQuoted) return phone.SetPreference(key, text);
    if (const auto whole = ParseInt(text)) return phone.SetPreference(key, *whole);
    // A whole number too large for an int, such as 3000000000, is refused here instead of being
    // rounded to a float.
    if (const auto real = ParseFloat(text); real && !ParseInt64(text)) return phone.SetPreference(key, *real);
    throw Failure(text + " is not a 32-bit number; a text goes in quotes");
}

/// Lets a frame or two pass when `node` is a control.
bool IsReady(Phone& phone, const Handle<Node>& node) {
    // The frames spent on an earlier candidate may have destroyed this node.
    if (!node) return false;
    if (!Sight::IsControl(*node)) return true;
    const auto point = Sight::LiveTapPoint(*node);
    for (int frame = 0; point && frame < kSteadyFrames; ++frame) {
        phone.Tick();
        // The point stays fixed while the control may move, so a control that slides out from
        // under it is not ready yet. The handle is tested first because the tick may have
        // destroyed the node.
        if (!node || !Sight::Reaches(*point, *node)) return false;
    }
    return point.has_value();
}

void Until(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    // `hidden` is a keyword only when another word follows, so `until hidden` waits for something
    // of that name.
    const bool wantsHidden = arguments.Count() > 1 && arguments.Accept("hidden");
    const std::string& name = arguments.TakeText();
    const double seconds = arguments.TakeSeconds(kUntilSeconds);
    // The limit is a frame number, so the frames that IsReady lets pass count towards it too.
    for (const int last = Time::FrameCount() + Phone::FramesIn(seconds);; phone.Tick()) {
        const std::vector<Node*> found = Sight::Find(name);
        // IsReady runs frames while this list is being walked, so handles replace the raw
        // pointers, which could be left dangling.
        const std::vector<Handle<Node>> nodes(found.begin(), found.end());
        const auto isReady = [&](const Handle<Node>& node) { return IsReady(phone, node); };
        // The state is tested before the time, so a wait of 0 seconds still looks once.
        if (wantsHidden ? nodes.empty() : std::ranges::any_of(nodes, isReady)) return;
        if (Time::FrameCount() < last) continue;
        const char* state = wantsHidden ? "is still shown" : nodes.empty() ? "is not shown" : "takes no taps";
        throw Failure(fmt::format("{} {} after {} s", name, state, seconds));
    }
}

// Both ends are worked out before the finger goes down. Only the start must take the touch; the
// end may be covered.
void Drag(Phone& phone, Arguments& arguments) {
    const Vec2 from = TakePlace(phone, arguments, Need::Reachable);
    const Vec2 to = TakePlace(phone, arguments, Need::Shown);
    phone.Drag(from, to, arguments.TakeSeconds(kDragSeconds));
}

void Zoom(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    const double factor = arguments.TakeNumber();
    if (factor <= 0) throw Failure("the factor must be above 0");
    // The wheel counts notches, and each multiplies the zoom, so the logarithm turns the factor
    // into their number: a factor of 1 gives 0, and kZoomPerNotch squared gives 2.
    Input::Wheel({0.5f, 0.5f}, static_cast<float>(std::log(factor) / std::log(Input::kZoomPerNotch)));
    phone.Tick();
}

void Type(Phone& phone, Arguments& arguments) {
    phone.RequireRunning();
    if (!Input::WantsText()) throw Failure("no text field has the keyboard");
    Input::Type(arguments.TakeText());
    phone.Tick();
}

void Hum(Phone& phone, Arguments& arguments) {
    const double seconds = arguments.TakeSeconds();
    phone.microphone.Say(Voice::Hum(seconds, arguments.Count() > 0 ? arguments.TakeNumber() : kHumPeak), Voice::kRate);
}

void Shot(Phone& phone, Arguments& arguments) {
    // An absolute path has a parent folder even for a bare name such as a.png, which
    // create_directories below relies on.
    const std::filesystem::path file = std::filesystem::absolute(arguments.TakeText());
    const std::string png = phone.Screenshot();
    std::filesystem::create_directories(file.parent_path());
    // The flush makes a failed write show in the stream's state while it can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) throw Failure("cannot write " + file.string());
}

void WriteFile(Phone& phone, Arguments& arguments) {
    const std::string& name = arguments.TakeText();
    if (!phone.GetFiles().WriteNow(name, arguments.TakeText())) throw Failure("cannot write " + name);
}

void WriteSaveFile(Phone& phone, Arguments& arguments) {
    const std::string& name = arguments.TakeText();
    // Save files are kept as Base64 of their JSON, so the script can give plain JSON here; `file`
    // writes its text unchanged.
    if (!phone.GetFiles().WriteNow(name, Base64::Encode(arguments.TakeText()))) throw Failure("cannot write " + name);
}

// Later `expect` lines on events, sounds and playbacks then count from this point on.
void Forget(Phone& phone, Arguments&) {
    phone.events.clear();
    phone.audio = {};
}

using Command = void (*)(Phone&, Arguments&);

// The keys are views of string literals, which last as long as the program, so the map may hold
// them without copies.
const std::map<std::string_view, Command> kCommands{
    {"set", Set},
    {"file", WriteFile},
    {"savefile", WriteSaveFile},
    {"services", [](Phone& phone, Arguments& line) { phone.services.Parse(Json::Parse(line.TakeText())); }},
    {"launch", [](Phone& phone, Arguments&) { phone.Launch(); }},
    {"quit", [](Phone& phone, Arguments&) { phone.Quit(); }},
    {"kill", [](Phone& phone, Arguments&) { phone.Kill(); }},
    {"wait", [](Phone& phone, Arguments& line) { phone.Wait(line.TakeSeconds()); }},
    {"until", Until},
    {"tap", [](Phone& phone, Arguments& line) { phone.Tap(TakePlace(phone, line, Need::Reachable)); }},
    {"drag", Drag},
    {"down", [](Phone& phone, Arguments& line) { phone.Down(TakePlace(phone, line, Need::Reachable)); }},
    {"move", [](Phone& phone, Arguments& line) { phone.Move(TakePlace(phone, line, Need::Shown)); }},
    {"up", [](Phone& phone, Arguments&) { phone.Up(); }},
    {"zoom", Zoom},
    {"type", Type},
    {"say", [](Phone& phone, Arguments& line) { phone.microphone.Say(Voice::ReadWav(line.TakeFile()), Voice::kRate); }},
    {"hum", Hum},
    {"away", [](Phone& phone, Arguments& line) { phone.Away(line.TakeNumber()); }},
    {"expect", Expect},
    {"forget", Forget},
    {"dump", [](Phone& phone, Arguments&) { Print(Dump(phone)); }},
    {"shot", Shot},
    {"monkey", Monkey},
    {"bench", Bench},
};

}  // namespace

void Execute(Phone& phone, Arguments& arguments) {
    const std::string& name = arguments.TakeText();
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw Failure("there is no command " + name);
    command->second(phone, arguments);
}

}  // namespace wk
