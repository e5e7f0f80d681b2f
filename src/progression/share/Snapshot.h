#pragma once

#include <string>

namespace wk {

struct Bitmap;

/// What the wallpaper and the share screen have in common.
namespace Snapshot {

/// Older systems must allow the saving of pictures. False after asking for that; the player then taps again.
bool EnsureStoragePermission();
/// Takes all that is not the monster or its background off the completion screen, or puts it back.
void ClearStage(bool isCleared);
/// Empty when nothing was captured.
std::string ToPng(const Bitmap& bitmap);
/// The local time as "yy-MM-dd-hh-mm-ss" on a 12-hour clock, for the names of pictures.
std::string TimeText();

}  // namespace Snapshot
}  // namespace wk
