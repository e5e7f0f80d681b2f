/*
 * Asks for storage access, clears the stage, encodes a capture and names it, for the screens that
 * turn the game view into a picture.
 */
#include "progression/share/Snapshot.h"

#include "dressup/complete/CompleteUI.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/gfx/Painter.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/DateTime.h"
#include "foundation/view/MKTUI.h"
#include "platform/AndroidVersion.h"
#include "platform/Permissions.h"

namespace wk::Snapshot {
namespace {

constexpr int kLastVersionThatAsks = 10;

}  // namespace

bool EnsureStoragePermission() {
    // Only the major number counts: "8.1.0" gives 8 and may ask, "13" does not. A version that
    // cannot be read passes without asking.
    const std::optional<int> major = ParseInt(Split(Service<AndroidVersion>().RELEASE, '.').front());
    auto& permissions = Service<Permissions>();
    if (!major || *major > kLastVersionThatAsks || permissions.IsGranted(Permissions::kStorage)) return true;
    permissions.Request(Permissions::kStorage, [](Permissions::Answer) {});
    return false;
}

void ClearStage(bool isCleared) {
    Game().completeUI->moneyFallFX->node().SetActive(!isCleared);
    Game().mktUI->SetStateButtons(!isCleared);
    // Putting the stage back does not force this part on: it stays off while mktUI is not showing
    // the UI.
    Game().completeUI->SetStateUI(!isCleared && Game().mktUI->IsShowingUI());
}

std::string ToPng(const Bitmap& bitmap) { return bitmap.pixels.empty() ? "" : Service<Painter>().EncodePng(bitmap); }

std::string TimeText() {
    const DateTime now = DateTime::Now();
    const std::chrono::hh_mm_ss time(now.TimeOfDay());
    // The hour 15 is written as 03 and the hour 0 as 12.
    return fmt::format("{:02}-{:02}-{:02}-{:02}-{:02}-{:02}", int{now.Date().year()} % 100,
                       unsigned{now.Date().month()}, now.Day(), std::chrono::make12(time.hours()).count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace wk::Snapshot
