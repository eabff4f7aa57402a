#pragma once
// Compile-time constants and enumerations of the game.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/configuration/StoreType.h"

class ProjectDefinition {
  public:
    enum class StoreDeviceType : int {
        IOS = 1,
        Android = 2,
        All = 3,
    };

    // The content of the reward list popup.
    enum class ItemDetailPopupType : int {
        DropItem = 0,
        FirstQuestReward = 1,
        ReceivedRewards = 2,
        ReceivedPresent = 3,
        EventGacha = 4,
        ShopResult = 5,
        ExchangeCompleted = 6,
        EventLottery = 7,
    };

    enum class GameDataLinkageType : int {
        BrontelId = 0,  // the maker's account service
    };

    enum class ItemID : int {
        CharacterPiece = 100010,
        Exp = 200000,
        Coin = 130000,
        StonePaid = 150000,
        StoneUnpaid = 150001,
        Ap = 140000,
        ChanceLotteryGachaTicket = 300001,
        ChanceLotteryPoint = 300002,
        ExpUpTicket = 600001,
    };

    enum class RandomItemID : int {
        RandomPiece = 1000,
        RandomEquipmentMaterial = 1001,
        RandomEquipmentBox = 1002,
    };

    enum class LanguageType : int {
        Japanese = 0,
        English = 1,
        Korean = 2,
        SimplifiedChinese = 3,
        TraditionalChinese = 4,
    };

    // The image-quality setting (preference ImageQuality).
    enum class ImageQualityType : int {
        Low = 0,
        Standard = 1,
        High = 2,
    };

    static constexpr int DefaultFrameRate = 60;  // target frame rate set at start-up
    static constexpr int NumDecks = 5;           // party decks
    static constexpr int NumDeckMembers = 4;     // characters per deck
    static constexpr int NumFriendMax = 20;      // friend list capacity
    static constexpr int NumApMax = 999;         // action-point cap
    static constexpr int ApMax = 999;            // action-point cap (second name)
    static constexpr int TankDefaultWeaponID = 10000;
    static constexpr int SupportDefaultWeaponDefaultID = 10001;
    static constexpr int AttackerDefaultWeaponID = 10002;
    static constexpr int ExpeditionSDCharacterDeckNumber =
        1;  // deck whose member walks in the expedition view
    static constexpr int ExpeditionSDCharacterPositionNumber = 1;  // member position used there
    static constexpr std::string_view OutGameLocalizeTableName = "OutGameLocalizeTable";
    static constexpr std::string_view InGameLocalizeTableName = "InGameLocalizeTable";
    static constexpr int TutorialQuestID = 10001;
    static constexpr bool IsTutorialBulkDLTimingChange =
        true;                                         // the bulk download runs once the tutorial has begun
    static constexpr int ChanceLotterySetCount = 10;  // draws of one chance-lottery set
    static constexpr StoreDeviceType CurrentStoreDeviceType = StoreDeviceType::Android;
    static constexpr StoreType CurrentStoreType = StoreType::Google;  // sent with every back-end request
    static constexpr int KiloDisplayLimit = 10000;                 // smallest count shown in thousands ("K")
    static constexpr int MegaDisplayLimit = 10000000;              // smallest count shown in millions ("M")
    static constexpr int CountDisplayMax = 999999999;              // largest count shown
    static constexpr int ContinueRequiredGem = 50;                 // gems to continue a failed quest
    static constexpr int PlayerExtMultiplierDefaultValue = 10000;  // neutral experience multiplier (1/10000)

    // The screen-resolution scale of each image-quality setting.
    static const std::map<ImageQualityType, float> ResolutionRateDictionary;

    // The project configuration, read at start-up from the enciphered resource "ProjectConfig".
    struct ProjectConfigData {
        std::string KeyDeviceID;              // key name of the stored device id
        std::string PublicKeyString;          // RSA public key (PEM) of the login token
        std::string Password;                 // password of the master-data database
        std::string CheckDestinationJsonURL;  // address of the review configuration

        const std::string& GetDeviceIDKey() const { return KeyDeviceID; }
    };

    // The loaded record; null until LoadProjectConfig succeeds.
    static std::shared_ptr<const ProjectConfigData> ProjectConfig;

    // Loads "ProjectConfig" from the built-in resources, deciphers it with the local cipher and
    // parses its JSON, which must hold the four fields as texts (a text may be empty). Throws
    // ProjectConfigException when the resource is missing, does not decipher, is not the expected
    // JSON or lacks a field; ProjectConfig is then left as it was.
    static void LoadProjectConfig();
};

class ProjectConfigException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
