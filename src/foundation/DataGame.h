/*
 * Fixes the texts under which settings, progress, remote values, analytics events and ad
 * placements are known, so that code writing a value and code reading it meet on the same string.
 * Nothing here holds state: a caller passes a constant to a preference call, an event log or a
 * file path, filling its numbered slots first where it has them. The text is what counts, not the
 * C++ name. A constant can be renamed freely, but after a change of text the value stored under
 * the old one is no longer found.
 */
#pragma once

// The one written form of every shared preference key, event name, placement name and save file.
// "{0}" marks where a format puts an id, a name or a number.
namespace wk::DataGame {

inline constexpr int numberPowerVibration = 15;  // milliseconds

// Save files, within the data folder
inline constexpr char pathMonsterDataSave[] = "MonstersData.data";
// The spelling "Infor" is part of the file name on disk, here and in the leaderboard file.
// Correcting it would make the game look for a different file and leave the existing one unread.
inline constexpr char pathPlayerInforRankingDataSave[] = "PlayerInforRankingData.data";
inline constexpr char pathFoodTalkingDataSave[] = "FoodTalkingData.data";
inline constexpr char pathPlayerInforLeaderboardDataSave[] = "PlayerInforLeaderboardData.data";

// Preferences: settings
inline constexpr char stateSoundFX[] = "stateSoundFX";
inline constexpr char stateMusic[] = "stateMusic";
// GameManager::Awake reads this with true as the fallback and hands the result to Vibration, so an
// install that has stored no choice yet starts with vibration on.
inline constexpr char stateVibration[] = "stateVibration";
inline constexpr char language[] = "language";

// Preferences: balance, turns and launches
inline constexpr char coinTotal[] = "coinTotal";
// Awake falls back to 1 when nothing is stored and lifts lower values to 1, so a stored 0 or -3
// still gives turn 1. AddTurnPlayed writes the new number after each addition. While it is exactly
// 1, Start may open the editor instead of home.
inline constexpr char turnPlay[] = "turnPlay";
// Its presence is what counts, not its value: Awake asks HasKey, so even a stored 0 would hold
// back the marketing gifts. Only removing the key lets them be granted again.
inline constexpr char settedMKT[] = "settedMKT";
inline constexpr char turnGame[] = "turnGame";
// Stamped by GameManager::OnApplicationFocus each time the app loses focus, so a later absence
// overwrites the stamp of an earlier one. The key below is compared against this value, so both
// must keep the same form of time.
inline constexpr char dateTimeOutGame[] = "dateTimeOutGame";
/// The "dateTimeOutGame" of the absence that the welcome-back reward last paid: while that stamp of leaving stands, its
/// absence is paid; a newer one is another absence, judged by its own length.
inline constexpr char dateTimeClaimOfflineReward[] = "dateTimeClaimOfflineReward";
inline constexpr char pushFBOpenFirst[] = "pushFBOpenFirst";

// Preferences: home and the completion screen
inline constexpr char countSaveToShowSmashButtonAnimStr[] = "countSaveToShowSmashButtonAnimStr";
inline constexpr char indexBGComplete[] = "indexBGComplete";
inline constexpr char isUnlockButtonAlbum[] = "isUnlockButtonAlbum";
inline constexpr char isUnlockButtonSmash[] = "isUnlockButtonSmash";
// GameManager::EnterShow reads this too: until it is set, the collapsible ad of the completion
// screen is told to sit out the turn.
inline constexpr char isCompleteShowButtonTutorialAlbumInComplete[] = "isCompleteShowButtonTutorialAlbumInComplete";
inline constexpr char isClickButtonSmashInCompleteTutorial[] = "isClickButtonSmashInCompleteTutorial";
inline constexpr char isMakeNewMonster[] = "isMakeNewMonster";
inline constexpr char isShowUnlockTalking[] = "isShowUnlockTalking";
inline constexpr char isClickButtonBattleMixInHomeTutorial[] = "isClickButtonBattleMixInHomeTutorial";
inline constexpr char nameUser[] = "nameUser";

// Preferences: album
inline constexpr char isShowStateScoreInAlbum[] = "isShowStateScoreInAlbum";
inline constexpr char isReviewedAlbum[] = "isReviewedAlbum";
inline constexpr char isCompleteTutorialAlbum[] = "isCompleteTutorialAlbum";
inline constexpr char isCompleteShowTutorialNoti1Album[] = "isCompleteShowTutorialNoti1Album";
// One flag for each land: id 3 is kept under "isUnlockLand_3". The unformatted text is a pattern,
// not a key, and reading it directly would find none of the lands.
inline constexpr char isUnlockLand_IdLand[] = "isUnlockLand_{0}";
// This key and the next two keep separate facts about one stage, so the same id goes into all
// three: stage 4 has "isUnlockStageInLandAlbum_4", "seconDanceGetCoinStageInLandAlbum_4" and
// "isFullMonsterStageInLandAlbum_4". Land ids can repeat stage ids without a clash because the
// prefix differs.
inline constexpr char isUnlockStageInLandAlbum_id[] = "isUnlockStageInLandAlbum_{0}";
inline constexpr char seconDanceGetCoinStageInLandAlbum_id[] = "seconDanceGetCoinStageInLandAlbum_{0}";
inline constexpr char isFullMonsterStageInLandAlbum_id[] = "isFullMonsterStageInLandAlbum_{0}";

// Preferences: reminders, idle home, rating and shop
inline constexpr char timeOpenNotificationFirstApp[] = "timeOpenNotificationFirstApp";
inline constexpr char checkPushNotificationFirst[] = "checkPushNotificationFirst";
inline constexpr char firstClearNotification[] = "firstClearNotification";
// A balance apart from "coinTotal": the coin methods of GameManager neither read nor write it. The
// missing "r" belongs to the stored key, and adding it would make a saved balance unreachable.
inline constexpr char dollaTotal[] = "dollaTotal";
inline constexpr char isCompleteTutorialOpenTalkingMonster[] = "isCompleteTutorialOpenTalkingMonster";
// The stored text says Cup where the constant says Money. Search for both when tracing this value,
// and keep the text, since it is what finds a stamp already saved. It is a different key from
// "timeChangeCupRanking" in the PvP group, so the two stamps do not overwrite each other.
inline constexpr char timeChangeMoneyLeaderboard[] = "timeChangeCupLeaderboard";
inline constexpr char rateUsSuccess[] = "rateUsSuccess";
inline constexpr char isFreeRewardButtonShop[] = "isFreeRewardButtonShop";

// Preferences: pet
inline constexpr char gameNumber[] = "gameNumber";
inline constexpr char foodNumber[] = "foodNumber";
inline constexpr char toiletNumber[] = "toiletNumber";
inline constexpr char sleepNumber[] = "sleepNumber";
inline constexpr char angryNumber[] = "angryNumber";
inline constexpr char dateTimeWaitPlayTalking[] = "dateTimeWaitPlayTalking";
inline constexpr char isSetDataFirstGameTalking[] = "isSetDataFirstGameTalking";
inline constexpr char isCompleteTutorialChangeFood1TalkingMonster[] = "isCompleteTutorialChangeFood1TalkingMonster";
inline constexpr char isCompleteTutorialChangeFood2TalkingMonster[] = "isCompleteTutorialChangeFood2TalkingMonster";
inline constexpr char isCompleteTutorialDragToMonsterMainTalkingMonster[] =
    "isCompleteTutorialDragToMonsterMainTalkingMonster";
inline constexpr char addCoinFirstToInTalking[] = "addCoinFirstToInTalking";
inline constexpr char stateVoiceTalking[] = "stateVoiceTalking";

// Preferences: mini games
inline constexpr char bestScoreHitMouse[] = "bestScoreHitMouse";
inline constexpr char ratioStatusBody[] = "ratioStatusBody";
inline constexpr char energyGym[] = "energyGym";
inline constexpr char dateTimeStartRecoveryEnergy[] = "dateTimeStartRecoveryEnergy";
inline constexpr char levelGym[] = "levelGym";
inline constexpr char levelEXPGym[] = "levelEXPGym";
inline constexpr char isFreeStageButton[] = "isFreeStageButton";

// Preferences: PvP
inline constexpr char turnPlayPvp[] = "turnPlayPvp";
inline constexpr char timeChangeCupRanking[] = "timeChangeCupRanking";
inline constexpr char isTurn3RulePvp[] = "isTurn3RulePvp";
inline constexpr char isShowUnlockPvp[] = "isShowUnlockPvp";
inline constexpr char isCompleteTutorialSelectMonstersPvp[] = "isCompleteTutorialSelectMonstersPvp";
inline constexpr char isCompleteTutorialClickFightPvp[] = "isCompleteTutorialClickFightPvp";
inline constexpr char isCompleteTutorialUsedSkillFightPvp[] = "isCompleteTutorialUsedSkillFightPvp";
inline constexpr char isCompleteTutorialUsedBoosterFightPvp[] = "isCompleteTutorialUsedBoosterFightPvp";
// The doubled "Pvp" stands in the stored text as well. Shortening it would make a finished
// tutorial step look undone.
inline constexpr char isCompleteTutorialClickGiftPvpPvp[] = "isCompleteTutorialClickGiftPvpPvp";
inline constexpr char isCompleteTutorialClickClaimGiftFreePvp[] = "isCompleteTutorialClickClaimGiftFreePvp";
inline constexpr char isCompleteTutorialClickBattlePvp[] = "isCompleteTutorialClickBattlePvp";
inline constexpr char isCanAddBoosterPvp[] = "isCanAddBoosterPvp";
// Filled with a number before use, as in "isStateTurnOldPvp_2", so each number has its own entry
// and clearing one leaves the others as they were.
inline constexpr char isStateTurnOldPvp_X[] = "isStateTurnOldPvp_{0}";

// Preferences: smash
inline constexpr char isDoneDraggingMonsterInSmashTutorial[] = "isDoneDraggingMonsterInSmashTutorial";
inline constexpr char isUnlockItemSmash_id[] = "isUnlockItemSmash_{0}";

// Preferences: ad cooldown stamps
inline constexpr char timeShowInterAds_Between_Inter_Inter[] = "timeShowInterAds_Between_Inter_Inter";
inline constexpr char timeShowInterAds_Between_Reward_Inter[] = "timeShowInterAds_Between_Reward_Inter";
inline constexpr char timeShowInterAds_Between_OpenAds_Inter[] = "timeShowInterAds_Between_OpenAds_Inter";
// GameManager::Awake stamps this on every start of the game scene, before Start enters the first
// phase. A wait measured from it therefore begins anew with each such start, whatever an earlier
// session stored.
inline constexpr char timeShowInterAds_Between_StartGame_Inter[] = "timeShowInterAds_Between_StartGame_Inter";
inline constexpr char timeShowOpenAds_InterAds_OpenAds[] = "timeShowOpenAds_InterAds_OpenAds";
inline constexpr char timeShowOpenAds_OpenAds_OpenAds[] = "timeShowOpenAds_OpenAds_OpenAds";
// The remote delays below have no constant for the step from a rewarded video to an open ad, so
// the wait measured from this stamp cannot be looked up by a matching name as it can for the other
// stamps of this group.
inline constexpr char timeShowOpenAds_Reward_OpenAds[] = "timeShowOpenAds_Reward_OpenAds";

// Remote values
inline constexpr char turn_Start_Show_Inter_FBRemote[] = "Turn_Start_Show_Inter_FBRemote";
inline constexpr char time_Delay_Show_Inter_Between_InterToInter_FBRemote[] =
    "time_Delay_Show_Inter_Between_InterToInter_FBRemote";
inline constexpr char time_Delay_Show_Inter_Between_RewardToInter_FBRemote[] =
    "time_Delay_Show_Inter_Between_RewardToInter_FBRemote";
inline constexpr char time_Delay_Show_Inter_Between_OpenAdsToInter_FBRemote[] =
    "time_Delay_Show_Inter_Between_OpenAdsToInter_FBRemote";
inline constexpr char time_Delay_Show_Inter_Between_StartGameToInter_FBRemote[] =
    "time_Delay_Show_Inter_Between_StartGameToInter_FBRemote";
inline constexpr char time_Delay_Show_OpenAds_Between_OpenAdsToOpenAds_FBRemote[] =
    "time_Delay_Show_OpenAds_Between_OpenAdsToOpenAds_FBRemote";
inline constexpr char time_Delay_Show_OpenAds_Between_InterToOpenAds_FBRemote[] =
    "time_Delay_Show_OpenAds_Between_InterToOpenAds_FBRemote";
inline constexpr char time_Delay_Show_AudioAds_Between_StartToAudioAds_FBRemote[] =
    "time_Delay_Show_AudioAds_Between_StartToAudioAds_FBRemote";
inline constexpr char time_Delay_Show_AudioAds_Between_AudioAdsToAudioAds_FBRemote[] =
    "time_Delay_Show_AudioAds_Between_AudioAdsToAudioAds_FBRemote";
// This text and the next begin with a capital letter and lack the "_FBRemote" ending of their
// constants. Use the text, not the constant's name, when setting the value remotely, because a key
// that differs in a single letter is another key.
inline constexpr char timeShowComplete_FBRemote[] = "TimeShowComplete";
inline constexpr char timeDelayGiftDrop_FBRemote[] = "TimeDelayGiftDrop";
inline constexpr char isAutoShowPopupAllScreen_FBRemote[] = "isAutoShowPopupAllScreen_FBRemote";
inline constexpr char secondProcessingDanceCollectCoin_FBRemote[] = "secondProcessingDanceCollectCoin_FBRemote";
inline constexpr char coinCollectAfterProcessedDance_FBRemote[] = "coinCollectAfterProcessedDance_FBRemote";
inline constexpr char idHeadsHide_FBRemote[] = "idHeadsHide_FBRemote";
inline constexpr char idEyesHide_FBRemote[] = "idEyesHide_FBRemote";
inline constexpr char idMouthsHide_FBRemote[] = "idMouthsHide_FBRemote";
inline constexpr char idAccsHide_FBRemote[] = "idAccsHide_FBRemote";
inline constexpr char idBodysHide_FBRemote[] = "idBodysHide_FBRemote";
inline constexpr char isHideBanner_FBRemote[] = "isHideBanner_FBRemote";
inline constexpr char isShowBannerCollap_FBRemote[] = "isShowBannerCollap_FBRemote";
// A remote value despite the plain name. GameManager::Start checks it on turn 1: when it is set, a
// new player starts at home instead of in the editor. From turn 2 on the start is at home either
// way.
inline constexpr char isHideGameMix[] = "isHideGameMix";
inline constexpr char isPushAudioAds_FBRemote[] = "isPushAudioAds_FBRemote";
inline constexpr char isShowAudioAds_FBRemote[] = "isShowAudioAds_FBRemote";
inline constexpr char isShowCMPAfterATTNotAuthor_FBRemote[] = "isShowCMPAfterATTNotAuthor_FBRemote";
// Read by GameManager::TurnUnlockTalking from the preferences, with 5 as the fallback. The pet
// unlocks when turnPlay is greater than this number, so with 5 it is still locked on turn 5 and
// open on turn 6.
inline constexpr char turnUnlockTalking_FBRemote[] = "turnUnlockTalking_FBRemote";
inline constexpr char idMainMonsterPick_FBRemote[] = "idMainMonsterPick_FBRemote";
inline constexpr char isShowMicroPhoneTalking_FBRemote[] = "isShowMicroPhoneTalking_FBRemote";
// When set, GameManager::EnterHome plays the gameplay music at home too, so moving between home
// and the editor keeps the same clip. When unset, home has its own.
inline constexpr char isChangeMusic_FBRemote[] = "isChangeMusic_FBRemote";

// Analytics events
inline constexpr char fbFirstOpen[] = "FIRST_OPEN";
inline constexpr char fbOpenAgain[] = "AGAIN_OPEN";
inline constexpr char fbSCREEN_VIEW[] = "SCREEN_VIEW";
inline constexpr char fbREPLAY_CLICK[] = "REPLAY_CLICK";
inline constexpr char fbMUSIC_ON[] = "MUSIC_ON";
inline constexpr char fbMUSIC_OFF[] = "MUSIC_OFF";
inline constexpr char fbSOUND_ON[] = "SOUND_ON";
inline constexpr char fbSOUND_OFF[] = "SOUND_OFF";
inline constexpr char fbHOME_CLICK[] = "HOME_CLICK";
inline constexpr char fbSETTING_CLICK[] = "SETTING_CLICK";
inline constexpr char fbVIBRATION_ON[] = "VIBRATION_ON";
inline constexpr char fbVIBRATION_OFF[] = "VIBRATION_OFF";
inline constexpr char fbREQUEST_ADS[] = "REQUEST_ADS";
inline constexpr char fbREQUEST_ADS_SUCCESS[] = "REQUEST_ADS_SUCCESS";
// The plain total. The pattern "ADS_REWARD_COMPLETED_{0}" further down is a separate event for
// each placement, and logging one does not count towards the other.
inline constexpr char fbADS_REWARD_COMPLETED[] = "ADS_REWARD_COMPLETED";
inline constexpr char fbADS_REWARD_FAIL[] = "ADS_REWARD_FAIL";
inline constexpr char fbSHOW_INTER_SUCCESS[] = "SHOW_INTER_SUCCESS";
inline constexpr char fbSHOW_INTER_FAIL[] = "SHOW_INTER_FAIL";
inline constexpr char fbSHOW_OPEN_ADS_SUCCESS[] = "SHOW_OPEN_ADS_SUCCESS";
inline constexpr char fbSHOW_OPEN_ADS_FAIL[] = "SHOW_OPEN_ADS_FAIL";
inline constexpr char fbSHARE_CLICK[] = "SHARE_CLICK";
inline constexpr char fbSHARE_COMPLETED[] = "SHARE_COMPLETED";
inline constexpr char fbGIFT_CLICK[] = "GIFT_CLICK";
inline constexpr char fbGIFT_SHOW_COMPLETED[] = "GIFT_SHOW_COMPLETED";
inline constexpr char fbALBUM_CLICK[] = "ALBUM_CLICK";
inline constexpr char fbSHOW_NATIVE_ADS_SUCCESS[] = "SHOW_NATIVE_ADS_SUCCESS";
inline constexpr char fbNATIVE_ADS_CLICK[] = "NATIVE_ADS_CLICK";
inline constexpr char fbCLICK_SMASH[] = "CLICK_SMASH";
inline constexpr char fbCLICK_KEEP_PUNISH[] = "CLICK_KEEP_PUNISH";
inline constexpr char fbCLICK_ULTIMATE[] = "CLICK_ULTIMATE";
inline constexpr char fbCLICK_PVP[] = "CLICK_PVP";
inline constexpr char fbCLICK_MORE_MONSTER_PVP[] = "CLICK_MORE_MONSTER_PVP";
inline constexpr char fbCLAIM_OFFLINE[] = "CLAIM_OFFLINE";
inline constexpr char fbCLICK_BATH[] = "CLICK_BATH";
inline constexpr char fbCLICK_FOOD[] = "CLICK_FOOD";
inline constexpr char fbCLICK_SLEEP[] = "CLICK_SLEEP";
inline constexpr char fbCLICK_FUN[] = "CLICK_FUN";
inline constexpr char fbCLICK_NEW_MONSTER[] = "CLICK_NEW_MONSTER";
inline constexpr char fbUSE_SOAP[] = "USE_SOAP";
inline constexpr char fbUSE_SHOWER[] = "USE_SHOWER";
inline constexpr char fbCLICK_MOON[] = "CLICK_MOON";
inline constexpr char fbCLICK_SUN[] = "CLICK_SUN";
inline constexpr char fbPLAY_BALL_FUN[] = "PLAY_BALL_FUN";
inline constexpr char fbMICRO_ON[] = "MICRO_ON";
inline constexpr char fbMICRO_OFF[] = "MICRO_OFF";
inline constexpr char fbSECRET_REWARD[] = "SECRET_REWARD";
inline constexpr char fbBATTLE_WIN[] = "BATTLE_WIN";
inline constexpr char fbBATTLE_PLAY[] = "BATTLE_PLAY";
inline constexpr char fbBATTLE_REPLAY[] = "BATTLE_REPLAY";
inline constexpr char fbBATTLE_LOSE[] = "BATTLE_LOSE";
// Used twice over: GameManager::EnterEdit logs the formatted text as an event and also sets it as
// a preference flag, so that a turn is reported once. Changing the text changes both, and turns
// already reported would be sent again. No preference key may take this form.
inline constexpr char fbPLAY_TURN_XXX[] = "PLAY_TURN_{0}";
inline constexpr char fbDONE_TURN_XXX[] = "DONE_TURN_{0}";
inline constexpr char fbUSE_NO_USE_Position[] = "USE_NO_USE_{0}";
inline constexpr char fbBUY_NAMEITEM[] = "BUY_{0}";
// The prefix is shared with fixed events such as "USE_SOAP" and with "USE_SKILL_{0}". An item
// named "SOAP" would format to exactly "USE_SOAP" and be counted with it, so item names have to
// stay clear of those endings.
inline constexpr char fbUSE_NAMEITEM[] = "USE_{0}";
// The slot takes a placement text: with "EarnCoin" the event reads "ADS_REWARD_CLICK_EarnCoin".
// Changing a placement's text would therefore start a new event and break off the count of the old
// one.
inline constexpr char fbADS_REWARD_CLICK_xxx[] = "ADS_REWARD_CLICK_{0}";
inline constexpr char fbADS_REWARD_COMPLETED_xxx[] = "ADS_REWARD_COMPLETED_{0}";
inline constexpr char fbWALLPAPER_NameBG[] = "WALLPAPER_{0}";
inline constexpr char fbPVP_WIN_x[] = "PVP_WIN_{0}";
inline constexpr char fbPVP_LOSE_x[] = "PVP_LOSE_{0}";
inline constexpr char fbUSE_SKILL_x[] = "USE_SKILL_{0}";
inline constexpr char fbBUY_NAME_FOOD_X[] = "BUY_NAME_FOOD_{0}";
inline constexpr char fbUSE_NAME_FOOD_X[] = "USE_NAME_FOOD_{0}";
// Takes two values, in the order given by the constant's name: the mode fills {0} and the minute
// {1}, so "Home" and 3 give "TIME_MODE_Home_3". Swapped arguments still format without complaint
// but yield "TIME_MODE_3_Home". The mini game pattern below works the same way.
inline constexpr char fbTIME_MODE_NameMode_Minute[] = "TIME_MODE_{0}_{1}";
inline constexpr char fbTIME_MiniGame_NameMiniGame_Minute[] = "TIME_MiniGame_{0}_{1}";
inline constexpr char fbMINI_GAME_LOSE_XXX[] = "MINI_GAME_LOSE_{0}";
inline constexpr char fbTIME_GYM_Minute[] = "TIME_GYM_{0}";
// The slot sits in the middle, so a caller has to format the text and cannot simply append the
// number. Task 2 passes through "TASK_2_GO", "TASK_2_DONE" and "TASK_2_REWARD", which share the
// number and differ in the ending.
inline constexpr char fbTASK_x_GO[] = "TASK_{0}_GO";
inline constexpr char fbTASK_x_DONE[] = "TASK_{0}_DONE";
inline constexpr char fbTASK_x_REWARD[] = "TASK_{0}_REWARD";
inline constexpr char fb_TUT_STEP_X[] = "TUT_STEP_{0}";

// Rewarded-video placements
inline constexpr char fb_Position_OtherStage[] = "OtherStage";
inline constexpr char fb_Position_EarnCoin[] = "EarnCoin";
inline constexpr char fb_Position_CoinFreeShop[] = "CoinFreeShop";
inline constexpr char fb_Position_Wallpaper[] = "Wallpaper";
inline constexpr char fb_Position_Gift[] = "Gift";
inline constexpr char fb_Position_Album[] = "Album";
inline constexpr char fb_Position_Energy[] = "Energy";
inline constexpr char fb_Position_Sleep[] = "Sleep";
inline constexpr char fb_Position_Grimace[] = "Grimace";
inline constexpr char fb_Position_ClaimX2OfflineReward[] = "ClaimX2OfflineReward";
inline constexpr char fb_Position_AskWaitPlayTalking[] = "AskWaitPlayTalking";
inline constexpr char fb_Position_GetCoinTalkingShop[] = "GetCoinTalkingShop";
inline constexpr char fb_Position_Muscle_Contest[] = "Muscle_Contest";
inline constexpr char fb_Position_Refill_Energy[] = "Refill_Energy";
inline constexpr char fb_Position_ClaimX2CompleteGym[] = "ClaimX2CompleteGym";
inline constexpr char fb_Position_ClaimX2CompleteStageGym[] = "ClaimX2CompleteStageGym";
inline constexpr char fb_Position_CompletePvp[] = "CompletePvp";
inline constexpr char fb_Position_PVPGIFT[] = "PVPGIFT";
inline constexpr char fb_Position_Booster_Lightning[] = "Booster_Lightning";
inline constexpr char fb_Position_Booster_Vellant[] = "Booster_Vellant";
// This placement and the two after it are written in capitals with underscores, unlike those
// above. Reports tell texts apart by case, so "BonusMoney" would count as another placement.
inline constexpr char fb_Position_BonusMoney[] = "BONUS_MONEY";
inline constexpr char fb_Position_BonusSpeed[] = "BONUS_SPEED";
inline constexpr char fb_Position_AutoClick[] = "AUTO_CLICK";

}  // namespace wk::DataGame
