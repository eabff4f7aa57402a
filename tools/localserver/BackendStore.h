#pragma once
// The local back end's player state: one SQLite database file in its own data folder, created
// with its tables on first start. Accounts, the devices bound to them, sessions, player records,
// per-player flags, pending (interrupted) quests, and the answers of applied calls by request id;
// and what players own and have done (characters, decks, items, progress ...). The tables come
// from numbered migrations, each applied once in a transaction of its own; the file's
// user_version is the last one applied.
//
// Device ids, session tokens and the proofs of platform links are credentials: only their SHA-256
// hashes are stored. Failures
// raise StoreError (the SQLite message, never a value). Not thread-safe: the server serialises
// its calls.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace localserver {

class StoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct PlayerRecord {
    std::string userId;
    std::string name;
    std::string transferCode;
    int ap = 0;
    int maxAp = 0;
    int userLevel = 1;
    int userExperience = 0;
    int tutorialProgress = 0;
    int stonePaid = 0;
    int stoneUnpaid = 0;
    int gold = 0;
    // Unix microseconds of the next stamina refill step (held one interval ahead while full).
    std::int64_t apRechargeAt = 0;
};

// A character or an assist character the player owns.
struct OwnedCharacter {
    int id = 0;
    int level = 1;
    int experience = 0;
    int awakening = 0;
};

// One equipment piece; uid is the player's instance id of it.
struct OwnedEquipment {
    std::int64_t uid = 0;
    int id = 0;
    int level = 1;
    int rarity = 1;
    bool locked = false;
};

// One of the five decks: its members' character ids by position (0: a free slot), and by position
// the pieces they wear (uids by EquipCategoryEnum value), their weapons' resonance slots (uids by
// slot 1-3), and the assist ids by assist slot 1-6.
struct DeckRecord {
    int number = 0;
    std::string name;
    std::vector<int> characters;
    std::map<int, std::map<int, std::int64_t>> worn;
    std::map<int, std::map<int, std::int64_t>> resonance;
    std::map<int, int> assists;
};

// The player's answers to the store-review prompt.
struct ReviewAnswers {
    // The last answer: 1 review, 2 declined.
    int status = 0;
    int declines = 0;
    // Unix seconds.
    std::int64_t answeredAt = 0;
};

struct StageProgress {
    int stageId = 0;
    int playCount = 0;
    int clearCount = 0;
    bool firstRewardReceived = false;
};

// What a player owns and has done, each list in id order (decks by number).
struct PlayerHoldings {
    std::vector<OwnedCharacter> characters;
    std::vector<OwnedCharacter> assists;
    // Item id -> count.
    std::map<int, int> items;
    std::vector<OwnedEquipment> equipment;
    std::vector<DeckRecord> decks;
    std::vector<StageProgress> stages;
    // FeatureType values of the open features.
    std::vector<int> features;
};

struct PendingQuest {
    int stageId = 0;
    int continueType = 0;
    int deckNumber = 1;
    // Unix seconds.
    std::int64_t startedAt = 0;
    std::int64_t expiresAt = 0;
    // The resumes made on game day countDay (GameDay in PlayerRules.h); none on any other day.
    int countByDay = 0;
    std::int64_t countDay = 0;
    int continueLimitCount = 0;
};

// The answer of an applied call, replayed when the same request id comes again.
struct StoredAnswer {
    std::string function;
    std::string bodyHash;
    std::string userId;
    std::string answer;
};

class BackendStore {
  public:
    static constexpr const char* kFileName = "backend.sqlite";

    BackendStore() = default;
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // Opens folder/backend.sqlite, creating the folder, the file and the tables when missing.
    // Applies the migrations the file lacks. False (and why, in one line) when it cannot, when
    // another store holds the folder (its lock file backend.lock), or when the file is of a
    // schema version this server does not know.
    bool Open(const std::string& folder, std::string* error);
    void Close();

    // Runs body in one transaction: committed when it returns, rolled back when it raises.
    void Transaction(const std::function<void()>& body);

    std::optional<std::string> AccountOfDevice(const std::string& deviceHash);
    // The account linked to the platform account id with the proof of that hash.
    std::optional<std::string> AccountOfPlatformLink(const std::string& platformAccountId,
                                                     const std::string& tokenHash);
    std::optional<std::string> AccountOfSession(const std::string& tokenHash);
    bool AccountExists(const std::string& userId);
    void CreateAccount(const std::string& userId, std::int64_t now);
    // Binds the device to the account, replacing an earlier binding of that device.
    void BindDevice(const std::string& deviceHash, const std::string& userId);
    bool DeviceBelongsTo(const std::string& deviceHash, const std::string& userId);
    // Links the account to a platform account id; tokenHash: the hash of the link's proof.
    void LinkPlatformAccount(const std::string& userId, const std::string& platformAccountId,
                             const std::string& tokenHash);
    void AddSession(const std::string& tokenHash, const std::string& userId, std::int64_t now);
    // The account with its devices, sessions, player, flags and pending quest.
    void DeleteAccount(const std::string& userId);

    std::optional<PlayerRecord> Player(const std::string& userId);
    void CreatePlayer(const PlayerRecord& player);
    // The stamina and its next refill step.
    void SetStamina(const std::string& userId, int ap, std::int64_t apRechargeAt);
    // The gems (paid, unpaid) and the gold.
    void SetCurrencies(const std::string& userId, int stonePaid, int stoneUnpaid, int gold);

    // The gems owned, paid and unpaid.
    void SetGems(const std::string& userId, int paid, int unpaid);
    // The player's stamina, level, experience, gold and gems as the record holds them.
    void UpdatePlayer(const PlayerRecord& player);

    // A daily counter of the player: its count and the game day it counts on (0 and 0 when it
    // never counted).
    struct DailyCount {
        int count = 0;
        std::int64_t day = 0;
    };
    DailyCount DailyCounter(const std::string& userId, const std::string& counter);
    void SetDailyCounter(const std::string& userId, const std::string& counter, DailyCount value);

    PlayerHoldings Holdings(const std::string& userId);
    // The lowest id of the player's characters (its home character); 0 when it owns none.
    int LowestCharacterId(const std::string& userId);
    // Replaces everything the player owns and has done with holdings; now: when new things were
    // obtained.
    void SetHoldings(const std::string& userId, const PlayerHoldings& holdings, std::int64_t now);

    bool Flag(const std::string& userId, const std::string& flag);
    void SetFlag(const std::string& userId, const std::string& flag, bool value);

    // The explanation images the player has seen, by flag name; a flag is set once (at now) and
    // stays set.
    std::vector<std::string> SeenFlags(const std::string& userId);
    void SetSeen(const std::string& userId, const std::string& flag, std::int64_t now);

    // None before the first answer.
    std::optional<ReviewAnswers> Review(const std::string& userId);
    void RecordReviewAnswer(const std::string& userId, int status, bool declined, std::int64_t now);

    // The characters released and not yet presented, in the order released.
    std::vector<int> NewCharacters(const std::string& userId);
    void QueueNewCharacter(const std::string& userId, int characterId);
    void ClearNewCharacters(const std::string& userId);

    std::optional<PendingQuest> PendingQuestOf(const std::string& userId);
    void SetPendingQuest(const std::string& userId, const PendingQuest& quest);
    void ClearPendingQuest(const std::string& userId);

    std::optional<StoredAnswer> Answer(const std::string& requestId);
    // Keeps the answer; answers older than a day are dropped meanwhile.
    void StoreAnswer(const std::string& requestId, const StoredAnswer& answer, std::int64_t now);

    // The file's schema version: the last migration applied.
    int SchemaVersion();

  private:
    void Execute(const char* sql);

    sqlite3* db_ = nullptr;
    // The folder's lock file, held with flock while the store is open.
    int lockFd_ = -1;
};

}  // namespace localserver
