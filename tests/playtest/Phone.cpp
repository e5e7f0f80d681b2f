/*
 * Runs the game one fixed frame at a time and stands in for the person holding the phone. Launch
 * builds an App on the clock, audio, microphone and files that the Phone owns, so these outlast
 * each App and carry over to the next launch. Time moves only through Tick and Away, and every
 * touch ends in a Tick, so the game gets a frame to see it.
 */
#include "playtest/Phone.h"

#include <utility>

#include "desktop/disk/Folders.h"
#include "desktop/local/EventLog.h"
#include "desktop/local/LocalServices.h"
#include "engine/core/RunState.h"
#include "engine/input/Input.h"
#include "playtest/Script.h"
#include "scenes/Game.h"

namespace wk {
namespace {

constexpr int kFinger = 0;
constexpr double kFrame = 1.0 / Phone::kFrameRate;

/// "VER007_SCREEN_VIEW" reads "SCREEN_VIEW".
std::string WithoutVersion(const std::string& name) {
    constexpr std::string_view kMark = "VER";
    const auto end = name.find_first_not_of("0123456789", kMark.size());
    // In "VER007_SCREEN_VIEW" the digits end at index 6, and the name goes on from 7. "VER_X" has
    // no digits and stays whole.
    const bool hasVersion =
        name.starts_with(kMark) && end != std::string::npos && end > kMark.size() && name[end] == '_';
    return hasVersion ? name.substr(end + 1) : name;
}

}  // namespace

// The members are built in the order of their declaration, which the header must keep: `files_`
// may need the path of `scratch_`, and `painter_` needs `window_`.
Phone::Phone(const PlaytestOptions& options)
    : options_(options),
      assets_(FindAssetsFolder()),
      files_(options.dataFolder.empty() ? scratch_.Path() : options.dataFolder),
      window_(options.size, Window::Mode::Offscreen),
      painter_(window_.Get(), assets_) {
    if (options.now) clock.now = *options.now;
    if (!options.servicesFile.empty()) services.Load(options.servicesFile);
}

void Phone::RequireRunning() const {
    if (!IsRunning()) throw Failure("the game is not running");
}

void Phone::Launch() {
    if (IsRunning()) throw Failure("the game is running already");
    // The seed goes up by one with each launch: 1, then 2. Launches differ from each other, yet
    // the same options give the same seeds again.
    app_ = std::make_unique<App>(Host{.files = files_,
                                      .clock = clock,
                                      .audio = audio,
                                      .microphone = microphone,
                                      .painter = &painter_,
                                      .assets = assets_,
                                      .screenSize = {options_.size.width, options_.size.height},
                                      .seed = options_.seed + launchCount_++});
    // Set before the services and the game are installed, so that whatever they log meanwhile is
    // heard too.
    RunState<EventLog>().observer = [this](const Json& line) {
        events.push_back(WithoutVersion(line["name"].String()));
    };
    InstallLocalServices(*app_, services);
    InstallGame(options_.scene);
    Tick();
}

// Unlike Kill, this lets the game see its focus go before it ends.
void Phone::Quit() {
    RequireRunning();
    app_->SetFocus(false);
    Kill();
}

void Phone::Kill() {
    RequireRunning();
    app_.reset();
    microphone.End();
    // Otherwise the first Down after the next launch would throw.
    isFingerDown_ = false;
    files_.Drain();
}

// The time passes in one jump, with no frames in between. It also works while the game is not
// running, when only the clocks move.
void Phone::Away(double seconds) {
    if (IsRunning()) app_->SetFocus(false);
    isFingerDown_ = false;
    clock.Advance(seconds);
    if (IsRunning()) app_->SetFocus(true);
    Tick();
}

void Phone::Tick() {
    clock.Advance(kFrame);
    microphone.Advance(kFrame);
    if (!IsRunning()) return;
    // The step is the same however long the frame really took, so the speed of the machine does
    // not change the play.
    const auto update = [this] { app_->Tick(static_cast<float>(kFrame)); };
    frameTimes ? frameTimes->Measure(update, [this] { Draw(); }) : update();
}

void Phone::Wait(double seconds) {
    for (int left = FramesIn(seconds); left > 0; --left) Tick();
}

// Rounds up to whole frames: 0.05 s is 3, and 0.051 s is 3.06 and so 4. The small allowance keeps
// a product just above 3 from becoming 4, and the upper limit keeps the result within an int.
int Phone::FramesIn(double seconds) {
    constexpr double kRoundingError = 1e-6;
    constexpr double kMostFrames = 1e9;
    return static_cast<int>(std::min(std::ceil(seconds * kFrameRate - kRoundingError), kMostFrames));
}

void Phone::Draw() {
    RequireRunning();
    app_->Draw();
    painter_.Finish();
    painter_.Present();
}

std::string Phone::Screenshot() {
    RequireRunning();
    // Ticks draw only while frames are being timed, so the picture has to be made now.
    app_->Draw();
    return painter_.EncodePng(painter_.Capture());
}

void Phone::Down(Vec2 point) {
    RequireRunning();
    if (std::exchange(isFingerDown_, true)) throw Failure("the finger is down already");
    Input::Press(kFinger, point);
    Tick();
}

void Phone::Move(Vec2 point) {
    if (isFingerDown_) Input::Move(kFinger, point);
    Tick();
}

void Phone::Up() {
    RequireRunning();
    if (std::exchange(isFingerDown_, false)) Input::Release(kFinger);
    Tick();
}

void Phone::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Phone::Drag(Vec2 from, Vec2 to, double seconds) {
    Down(from);
    // Even a drag of no length takes one step, so that it arrives at `to`. In 0.05 s there are 3
    // moves, to 1/3, 2/3 and the end, besides the frames of Down and Up.
    const int steps = std::max(1, FramesIn(seconds));
    for (int step = 1; step <= steps; ++step)
        Move(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Up();
}

Preferences::Values Phone::ReadPreferences() { return IsRunning() ? Prefs().All() : Preferences(files_).All(); }

void Phone::SetPreference(const std::string& key, const Preferences::Value& value) {
    // Filled only while the game is not running. The values then come from the files and must be
    // saved here; a running game's store is changed in memory and not saved by this method.
    std::optional<Preferences> saved;
    Preferences& store = IsRunning() ? Prefs() : saved.emplace(files_);
    if (const auto* number = std::get_if<int>(&value)) store.SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) store.SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
    if (saved) saved->Save();
}

}  // namespace wk
