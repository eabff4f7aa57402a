// The portrait cell of the character grids on the sample characters (1 Elsk: class 1, element 1,
// pieces 100011 with 50 to release, awakenings 1-3 at 10, 20, 40; 2 Gavro: class 3, element 3,
// pieces 100012), with the class icon and the NFT badge it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/cache/PlayerDataManager.h"
#include "backend/records/CharacterRecords.h"
#include "backend/records/ItemRecords.h"
#include "core/extensions/ColorExtensions.h"
#include "masterdata/MasterDataManager.h"
#include "masterdata/tables/CharacterTables.h"
#include "outgame/characters/CharacterPortraitIcon.h"
#include "outgame/characters/NftIcon.h"
#include "outgame/characters/WeaponTypeIcon.h"
#include "outgame/ui/KitFixture.h"
#include "outgame/ui/buttons/KorvoButton.h"
#include "outgame/ui/widgets/AttributeIcon.h"

namespace {

using namespace outgameuitest;
using KorvoFunctionApp::CharacterData;

// The three channels differ, so a greyscale of this colour cannot be mistaken for the colour
// itself.
constexpr engine::Color kNameColor{0.9f, 0.2f, 0.1f, 1.0f};
constexpr engine::Color kFrameColor{0.2f, 0.8f, 0.4f, 1.0f};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

class CharacterPortraitIconTest : public KitTest {
  protected:
    // Builds the cell by hand instead of from a template, so each reference that Setup writes to
    // has to be assigned here. The master data is loaded first because the tests look their
    // characters up in it.
    void SetUp() override {
        KitTest::SetUp();
        engine::GameObject::Create("Master")->AddComponent<MasterDataManager>()->LoadDatabaseFile(
            KORVO_MASTERDATA_DATABASE, KORVO_MASTERDATA_PASSWORD);
        icon = UiObject("Portrait", canvas_)->AddComponent<CharacterPortraitIcon>();
        engine::GameObject* cell = icon->gameObject();
        icon->flame = Panel("Frame", {}, cell)->GetComponent<engine::Image>();
        // The frame and name colours are set before the first Setup, since they stand for the
        // cell's own look that greying starts from and an owned character gets back.
        icon->flame->SetColor(kFrameColor);
        icon->characterIcon = Panel("Face", {}, cell)->GetComponent<engine::Image>();
        icon->characterNameText = Label("Name", cell);
        icon->characterNameText->SetColor(kNameColor);
        icon->characterLevelText = Label("Level", cell);
        icon->chararaLevelTitleText = Label("LevelTitle", cell);
        icon->kakeraFrameObj = UiObject("PieceFrame", cell);
        icon->kakeraText = Label("Pieces", cell);
        icon->maxAwakenedText = Label("MaxAwakened", cell);
        icon->awakenCountText = Label("Awakened", cell);
        icon->badgeImage = UiObject("Badge", cell);
        icon->checkMark = UiObject("Check", cell);
        auto* weapon = UiObject("Class", cell)->AddComponent<WeaponTypeIcon>();
        weapon->weaponTankIcon = UiObject("Tank", weapon->gameObject());
        weapon->weaponSupportIcon = UiObject("Support", weapon->gameObject());
        weapon->weaponAttackerIcon = UiObject("Attacker", weapon->gameObject());
        icon->weaponTypeIcon = weapon;
        auto* element = UiObject("Element", cell)->AddComponent<AttributeIcon>();
        element->attributeIconFire = UiObject("Fire", element->gameObject());
        element->attributeIconWater = UiObject("Water", element->gameObject());
        element->attributeIconTree = UiObject("Tree", element->gameObject());
        icon->attributeIcon = element;
        auto* nft = UiObject("Nft", cell)->AddComponent<NftIcon>();
        // The order matters: the badge for a rank sits at index rank - 1, so Silver is rank 1 and
        // Diamond rank 3.
        for (const char* rank : {"Silver", "Gold", "Diamond"})
            nft->rankBadges.emplace_back(UiObject(rank, nft->gameObject()));
        icon->nftIcon = nft;
        icon->iconButton = cell->AddComponent<KorvoButton>();
        // Images and texts are listed apart because they are greyed differently: images are
        // multiplied by a grey, texts go through ToGrayScale.
        icon->grayOutImages = {icon->flame, icon->characterIcon};
        icon->grayOutTexts = {icon->characterNameText, icon->characterLevelText};
    }
    void TearDown() override {
        PlayerDataManager::Destroy();
        KitTest::TearDown();
    }

    engine::Text* Label(const char* name, engine::GameObject* parent) {
        return UiObject(name, parent)->AddComponent<engine::Text>();
    }
    // Reads the object's own active flag, not that of its parents, so a part counts as shown even
    // when something above it is hidden.
    static bool Shown(const engine::Component* part) { return part->gameObject()->activeSelf(); }
    // Hands the cache an item list with this one entry. A count of 0 still makes an entry, unlike
    // an item the player has no record of.
    static void Own(int itemId, int num) {
        PlayerDataManager::Instance()->SetupItemListData(
            std::vector<KorvoFunctionApp::ItemInfo>{{std::nullopt, itemId, num}});
    }
    static CharacterData Record(int id, int level, int awakened) {
        CharacterData record;
        record.characterId = id;
        record.level = level;
        record.awakened = awakened;
        record.isOpen = true;
        return record;
    }
    // Fills the cell for a master character; a null record means the player does not own it. The
    // function returns void because ASSERT_NE needs that, and a failure leaves only this helper,
    // not the calling test. Both callbacks append to the fixture's vectors, which lets a test
    // check how often and with which id they ran.
    void Setup(int characterId, const CharacterData* record) {
        const KorvoMasterData::MasterCharacter* master = KorvoMasterData::MasterCharacter::Get(characterId);
        ASSERT_NE(master, nullptr);
        icon->Setup(
            *master, record, [this](int id) { clicked.push_back(id); },
            [this](int id) { longTapped.push_back(id); });
    }
    // The face is compared with white because SetUp gives it no colour of its own, while the name
    // and the frame have theirs.
    void ExpectOwnColours() const {
        EXPECT_EQ(icon->characterNameText->color(), kNameColor);
        EXPECT_EQ(icon->flame->color(), kFrameColor);
        EXPECT_EQ(icon->characterIcon->color(), engine::Color::white);
    }

    CharacterPortraitIcon* icon = nullptr;
    std::vector<int> clicked, longTapped;
};

}  // namespace

// The counter of an owned character shows the pieces of its next awakening, the badge whether they
// pay for it; at the last awakening the counter gives way to maxAwakenedText.
TEST_F(CharacterPortraitIconTest, AnOwnedCharacterShowsItsLevelAndTheNextAwakeningsPieces) {
    struct Case {
        int awakened, ownedPieces;
        bool counter;
        std::string pieces;
        bool badge;
    };
    // The next step costs 10 pieces at awakening 0 and 40 at awakening 2, and each is tried just
    // below and at or above its price. Owned pieces are not capped, hence "45/40". At awakening 3
    // there is no next step, so even 99 pieces raise no badge.
    for (const Case& c : {Case{0, 9, true, "9/10", false}, Case{0, 10, true, "10/10", true},
                          Case{2, 39, true, "39/40", false}, Case{2, 45, true, "45/40", true},
                          Case{3, 99, false, "", false}}) {
        // Packs both inputs into one number for the failure message: awakening 2 with 45 pieces
        // reads 2045.
        SCOPED_TRACE(c.awakened * 1000 + c.ownedPieces);
        Own(100011, c.ownedPieces);
        const CharacterData record = Record(1, 12, c.awakened);
        Setup(1, &record);
        EXPECT_EQ(Shown(icon->kakeraText.Get()), c.counter);
        EXPECT_EQ(Shown(icon->maxAwakenedText.Get()), !c.counter);
        // At the last awakening the counter is hidden, so its leftover text is of no interest and
        // is not compared.
        if (c.counter) {
            EXPECT_EQ(icon->kakeraText->text(), c.pieces);
        }
        EXPECT_EQ(icon->badgeImage->activeSelf(), c.badge);
        EXPECT_TRUE(Shown(icon->characterLevelText.Get()));
        EXPECT_TRUE(Shown(icon->chararaLevelTitleText.Get()));
        EXPECT_EQ(icon->characterLevelText->text(), "12");
        EXPECT_EQ(icon->awakenCountText->text(), std::to_string(c.awakened));
        EXPECT_EQ(icon->characterNameText->text(), "Elsk");
        EXPECT_FALSE(Shown(icon->nftIcon.Get())) << "rank 0";
        ExpectOwnColours();
    }
}

// A not-owned character greys its labels and images, hides level and NFT badge, counts the pieces
// of its release; a recycled cell goes back to the owned look whole.
TEST_F(CharacterPortraitIconTest, ANotOwnedCharacterIsGreyedAndCountsItsReleasePiecesAndTheCellRecycles) {
    // 49 and 50 sit on either side of the release price. The closing 0 comes after a pass with the
    // badge on, so it also shows that the badge goes off again.
    for (const auto& [pieces, badge] : {std::pair{49, false}, std::pair{50, true}, std::pair{0, false}}) {
        SCOPED_TRACE(pieces);
        Own(100012, pieces);
        Setup(2, nullptr);
        EXPECT_EQ(icon->kakeraText->text(), std::to_string(pieces) + "/50");
        EXPECT_TRUE(Shown(icon->kakeraText.Get()));
        EXPECT_FALSE(Shown(icon->maxAwakenedText.Get()));
        EXPECT_EQ(icon->badgeImage->activeSelf(), badge);
        EXPECT_FALSE(Shown(icon->characterLevelText.Get()));
        EXPECT_FALSE(Shown(icon->chararaLevelTitleText.Get()));
        EXPECT_FALSE(Shown(icon->nftIcon.Get()));
        EXPECT_EQ(icon->characterNameText->color(), ColorExtensions::ToGrayScale(kNameColor));
        // The cell is set up three times in a row while already grey, so the tint has to start
        // from the original colour. Frame green goes from 0.8 to 0.4 once; tinting the current
        // colour again would give 0.2 on the second pass.
        EXPECT_EQ(icon->flame->color(), kFrameColor * kGrey);
        // The face starts white, and white times the grey is the grey itself.
        EXPECT_EQ(icon->characterIcon->color(), kGrey);
    }
    EXPECT_EQ(icon->CharacterId(), 2);
    EXPECT_EQ(icon->characterNameText->text(), "Gavro");
    // The cell still holds the last pass of the loop, so character 2's class 3 lights the attacker
    // icon and element 3 the tree.
    EXPECT_TRUE(icon->weaponTypeIcon->weaponAttackerIcon->activeSelf());
    EXPECT_FALSE(icon->weaponTypeIcon->weaponTankIcon->activeSelf());
    EXPECT_TRUE(icon->attributeIcon->attributeIconTree->activeSelf());

    const CharacterData record = Record(1, 3, 0);
    // The same cell now takes an owned character without being rebuilt, so whatever the grey state
    // changed must be undone by Setup alone.
    Setup(1, &record);
    ExpectOwnColours();
    EXPECT_TRUE(Shown(icon->characterLevelText.Get()));
    EXPECT_TRUE(icon->weaponTypeIcon->weaponTankIcon->activeSelf());
    EXPECT_FALSE(icon->weaponTypeIcon->weaponAttackerIcon->activeSelf());
    EXPECT_TRUE(icon->attributeIcon->attributeIconFire->activeSelf());
}

TEST_F(CharacterPortraitIconTest, TapsAndLongTapsReachTheOwnerWithTheCharacterId) {
    Setup(2, nullptr);
    icon->iconButton->CustomOnClickCallBack();
    // The button's callback and the direct call take the same way to the owner, which is why
    // clicked ends up with two entries and longTapped with one.
    icon->OnClickIcon();
    icon->iconButton->CustomOnLongTapCallBack();
    EXPECT_EQ(clicked, (std::vector<int>{2, 2}));
    EXPECT_EQ(longTapped, (std::vector<int>{2}));
    const KorvoMasterData::MasterCharacter* master = KorvoMasterData::MasterCharacter::Get(1);
    // Callbacks may be null. This Setup also replaces the earlier ones, so a tap must neither
    // crash nor reach the old owner, and clicked stays at 2.
    icon->Setup(*master, nullptr, nullptr, nullptr);
    icon->OnClickIcon();
    icon->OnLongTapIcon();
    EXPECT_EQ(clicked.size(), 2u) << "no callback, nothing called";

    icon->SetCheckMark(true);
    EXPECT_TRUE(icon->checkMark->activeSelf());
    icon->SetCheckMark(false);
    EXPECT_FALSE(icon->checkMark->activeSelf());
    icon->DisplayForPlayerCharacterSelectionPopup();
    for (const engine::GameObject* hidden :
         {icon->kakeraFrameObj.Get(), icon->kakeraText->gameObject(),
          icon->chararaLevelTitleText->gameObject(), icon->characterLevelText->gameObject(),
          icon->nftIcon->gameObject()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
}

TEST_F(CharacterPortraitIconTest, TheClassIconShowsOnlyItsClassAndTheNftBadgeOnlyItsRank) {
    WeaponTypeIcon* weapon = icon->weaponTypeIcon.Get();
    struct ClassCase {
        int type;
        bool tank, support, attacker;
    };
    // One widget runs through all cases, so each type must also switch off the icon of the one
    // before. Types 0 and 99 match no class and leave all three icons off.
    for (const ClassCase c : {ClassCase{1, true, false, false}, ClassCase{2, false, true, false},
                              ClassCase{3, false, false, true}, ClassCase{0, false, false, false},
                              ClassCase{99, false, false, false}}) {
        weapon->SetType(c.type);
        EXPECT_EQ(weapon->weaponTankIcon->activeSelf(), c.tank) << c.type;
        EXPECT_EQ(weapon->weaponSupportIcon->activeSelf(), c.support) << c.type;
        EXPECT_EQ(weapon->weaponAttackerIcon->activeSelf(), c.attacker) << c.type;
    }
    NftIcon* nft = icon->nftIcon.Get();
    // Ranks 1 to 3 have a badge. 0, 4 and -1 lie just outside on both sides and must hide the
    // whole object instead of indexing past the badge list.
    for (const int rank : {0, 1, 2, 3, 4, -1}) {
        nft->Setup(rank);
        const bool shown = rank >= 1 && rank <= 3;
        EXPECT_EQ(nft->gameObject()->activeSelf(), shown) << rank;
        // The badges are compared only while the object is shown. For rank 2, index 1 is on and
        // indexes 0 and 2 are off.
        for (int index = 0; shown && index < 3; ++index)
            EXPECT_EQ(nft->rankBadges[index]->activeSelf(), index == rank - 1) << rank << " " << index;
    }
}
