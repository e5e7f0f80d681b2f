/*
 * Each second while enabled, it compares the stored draw time with the clock, stamps and announces
 * a new draw when one is due, and then shows the time left to the next refresh.
 */
#include "progression/missions/RemainShowTime.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/ui/Text.h"
#include "foundation/Shortcuts.h"
#include "foundation/saving/GetSetTimeSave.h"

namespace wk {
namespace {

using namespace std::chrono;

constexpr char kCheck[] = "UpdateRefreshMission";

/// Whole days are left out.
std::string AsClock(TimeSpan span) {
    // A refresh time already past shows as 00:00:00, and 25 hours show as 01:00:00.
    const hh_mm_ss time(floor<seconds>(std::max(span, TimeSpan::zero()) % days(1)));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

void RemainShowTime::OnEnable() {
    InvokeRepeating(kCheck, 0, 1, [this] { UpdateRefreshMission(); });
}

void RemainShowTime::OnDisable() { CancelInvoke(kCheck); }

void RemainShowTime::UpdateRefreshMission() {
    const DateTime now = DateTime::Now();
    if (IsDue(GetSetTimeSave::GetTime(dateValueResetStr), now)) {
        // The stamp goes first, so the next tick finds nothing due and the listeners see the new
        // draw time.
        SetTimeRefresh();
        callbackRefresh();
    }
    const DateTime next = NextRefresh(GetSetTimeSave::GetTime(dateValueResetStr), now);
    timeText->SetText(Format(Translate("MissionsRefreshIn"), AsClock(next - now)));
}

void RemainShowTime::SetTimeRefresh() { GetSetTimeSave::SetTime(dateValueResetStr); }

bool RemainShowTime::IsDue(DateTime lastDraw, DateTime now) const {
    if (now - lastDraw >= days(1)) return true;
    if (now.Hour() < Hour()) return false;
    // The hour has come but perhaps not the minutes: with 5.5 and a list drawn yesterday evening,
    // 05:10 is not due and 05:30 is.
    if (now.Day() != lastDraw.Day()) return now >= NextRefresh(lastDraw, now);
    return lastDraw.Hour() < Hour() && now >= RefreshOn(lastDraw);
}

DateTime RemainShowTime::NextRefresh(DateTime lastDraw, DateTime now) const {
    const bool isLaterToday = now.Hour() < Hour() && now.Day() == lastDraw.Day();
    return RefreshOn(lastDraw, isLaterToday ? 0 : 1);
}

DateTime RemainShowTime::RefreshOn(DateTime day, int daysLater) const {
    // 5.5 becomes 330 minutes after midnight.
    return day.DatePlus(days(daysLater) + floor<minutes>(duration<float, hours::period>(hourRefresh)));
}

}  // namespace wk
