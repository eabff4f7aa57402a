#pragma once
// Row classes of the tables of application settings, features, profile, audio and UI.
#include "masterdata/columns/MasterAppCommonColumns.h"
#include "masterdata/columns/MasterAppSettingColumns.h"
#include "masterdata/columns/MasterDebugUserColumns.h"
#include "masterdata/columns/MasterFeatureOpenConditionColumns.h"
#include "masterdata/columns/MasterFeatureTypeColumns.h"
#include "masterdata/columns/MasterHomeBannerColumns.h"
#include "masterdata/columns/MasterInGameBGMColumns.h"
#include "masterdata/columns/MasterInGameSoundColumns.h"
#include "masterdata/columns/MasterInGameVoiceColumns.h"
#include "masterdata/columns/MasterMyRoomFurnitureColumns.h"
#include "masterdata/columns/MasterOutGameBGMColumns.h"
#include "masterdata/columns/MasterOutGameSoundColumns.h"
#include "masterdata/columns/MasterOutGameVoiceColumns.h"
#include "masterdata/columns/MasterPlayerRankColumns.h"
#include "masterdata/columns/MasterProfileIconColumns.h"
#include "masterdata/columns/MasterProfileIconFrameColumns.h"
#include "masterdata/columns/MasterStaminaRecoverColumns.h"
#include "masterdata/columns/MasterVersionsColumns.h"
#include "masterdata/columns/MasterWebViewURLColumns.h"

namespace KorvoMasterData {

class MasterAppSetting : public MasterAppSettingColumns {};
class MasterAppCommon : public MasterAppCommonColumns {};
class MasterVersions : public MasterVersionsColumns {};
class MasterFeatureType : public MasterFeatureTypeColumns {};
class MasterFeatureOpenCondition : public MasterFeatureOpenConditionColumns {};
class MasterPlayerRank : public MasterPlayerRankColumns {};
class MasterStaminaRecover : public MasterStaminaRecoverColumns {};
class MasterProfileIcon : public MasterProfileIconColumns {};
class MasterProfileIconFrame : public MasterProfileIconFrameColumns {};
class MasterHomeBanner : public MasterHomeBannerColumns {};
class MasterWebViewURL : public MasterWebViewURLColumns {};
class MasterMyRoomFurniture : public MasterMyRoomFurnitureColumns {};
class MasterOutGameBGM : public MasterOutGameBGMColumns {};
class MasterOutGameSound : public MasterOutGameSoundColumns {};
class MasterOutGameVoice : public MasterOutGameVoiceColumns {};
class MasterInGameBGM : public MasterInGameBGMColumns {};
class MasterInGameSound : public MasterInGameSoundColumns {};
class MasterInGameVoice : public MasterInGameVoiceColumns {};
class MasterDebugUser : public MasterDebugUserColumns {};

}  // namespace KorvoMasterData
