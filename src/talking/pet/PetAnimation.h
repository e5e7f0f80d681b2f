/*
 * Names the pet's animations as its skeleton knows them, so they must match its data letter for
 * letter, trailing underscores included. Compare them whole: kDazed begins with all of kHit, and
 * kQueasy with all of kIdle, so a prefix test would confuse them.
 */
#pragma once

namespace wk {

/// The animations of the pet's skeleton.
namespace PetAnimation {

inline constexpr char kIdle[] = "Idle_";
inline constexpr char kHit[] = "Danh_";
inline constexpr char kDazed[] = "Danh_Loop";
inline constexpr char kListen[] = "Lang_Nghe";
inline constexpr char kTalk[] = "Noi";
inline constexpr char kOpenMouth[] = "Ha_Mieng";
inline constexpr char kDance[] = "Dance";
inline constexpr char kCry[] = "Khoc";
inline constexpr char kSleep[] = "Ngu";
inline constexpr char kEat[] = "An_Do_An";
inline constexpr char kChili[] = "An_Do_Cay";
inline constexpr char kDrinkShake[] = "Cam_Coc_Kem_Loop";
inline constexpr char kFaint[] = "Ngat";
inline constexpr char kDrinkToxic[] = "Uong_Toxic";
inline constexpr char kDrinkEnergy[] = "Uong_Energy";
inline constexpr char kDrinkSleep[] = "Uong_Sleep";
inline constexpr char kQueasy[] = "Idle_Thuoc_Doc";

}  // namespace PetAnimation

}  // namespace wk
