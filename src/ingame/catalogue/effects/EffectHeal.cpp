/*
 * Turns a heal amount into a row of pooled digit sprites and moves the row with its player until
 * it has risen far enough. Setup must have stored the player id and the amount before Start, which
 * builds the digits once; LateUpdate then converts the player's world position into a canvas
 * position. Both ways of finishing go through End, which hands the digits back before it destroys
 * the object they hang under.
 */
#include "ingame/catalogue/effects/EffectHeal.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "ingame/catalogue/DamageNumberSprites.h"
#include "ingame/catalogue/DamageNumbers.h"
#include "ingame/catalogue/IngameManagerBase.h"
#include "ingame/core/ActionClock.h"
#include "ingame/core/ICanvasLookup.h"
#include "ingame/core/IInGamePlayerRegistry.h"

namespace {
constexpr float kRisePerFrameUnit = 0.01f;
constexpr int kDigitSortingOrder = 2;
}  // namespace

std::vector<int> EffectHeal::CalcIndexArray(int healValue) {
    return DamageNumbers::DecimalDigits(healValue);
}

void EffectHeal::Start() {
    managerHolder_ = ManagerHolder();
    ingameManager_ = IngameManagerBase::Instance();
    cam = engine::Camera::main();
    engine::Canvas* canvas = FindCanvas(managerHolder_, CanvasManagerDefs::Kind::GameControll);
    canvasRect = canvas ? canvas->rectTransform() : nullptr;
    const std::vector<int> numberIndexes = CalcIndexArray(healHp);
    const int keta = static_cast<int>(numberIndexes.size());
    GenerateNumberImages(numberIndexes, GetFirstKetaOffset(keta), keta);
    offsetY = DisplayStartOffset;
}

void EffectHeal::GenerateNumberImages(const std::vector<int>& numberIndexes, float offset, int keta) {
    // Slots start as null and stay so where no digit could be lent; the release skips them.
    numberImages.assign(keta, nullptr);
    // Three digits get an offset of 3 * -0.26 * 0.5 + 0.13 = -0.26, so they stand at -0.26, 0 and
    // 0.26.
    for (int i = 0; i < keta; ++i)
        numberImages[i] = CreateNumberImage(numberIndexes[i], static_cast<float>(i) * ImageWidth + offset);
}

engine::GameObject* EffectHeal::CreateNumberImage(int numberIndex, float xOffset) {
    IngameManagerBase* manager = ingameManager_.Get();
    ObjectPools* pool = manager ? manager->Pool() : nullptr;
    if (!pool) return nullptr;
    engine::GameObject* digit = pool->GetObject(IngameManagerDefs::LoadedObjects::DamageNumberSprite);
    if (!digit) return nullptr;
    // The parent comes first, so the local position and scale below count relative to the effect.
    digit->transform()->SetParent(transform(), false);
    digit->transform()->SetLocalPosition(engine::Vector3(xOffset, 0.0f, 0.0f));
    digit->transform()->SetLocalScale(engine::Vector3(NumberImageScale, NumberImageScale, 0.0f));
    if (auto* renderer = digit->GetComponent<engine::SpriteRenderer>()) {
        renderer->SetSprite(manager->GetDamageNumberSprite(
            numberIndex, static_cast<int>(DamageNumberSprites::DamageNumberType::Healing)));
        renderer->SetColor(engine::Color(1, 1, 1, 1));
        renderer->SetSortingOrder(kDigitSortingOrder);
    }
    return digit;
}

void EffectHeal::LateUpdate() {
    // The player is looked up by id each time and not held, so one that has left is noticed before
    // its position is read.
    const IInGamePlayer* player = FindPlayerById(managerHolder_, playerId);
    if (!player) {
        End();
        return;
    }
    offsetY += CurrentActionDT() * kRisePerFrameUnit;
    const engine::Camera* camera = cam.Get();
    const engine::RectTransform* canvas = canvasRect.Get();
    // Without a camera or canvas the number stays put, but the rise above still counts, so the
    // effect ends on time.
    if (camera && canvas) {
        const engine::Vector3 viewport =
            camera->WorldToViewportPoint(player->WorldPosition() + engine::Vector3(0.0f, offsetY, 0.0f));
        const engine::Rect size = canvas->rect();
        // Viewport coordinates run from 0 to 1 from the lower left corner; taking off half the
        // size moves the origin to the middle. On a canvas 800 wide, a viewport x of 0.75 gives
        // 600 - 400 = 200.
        const engine::Vector2 anchored(viewport.x * size.width - size.width * 0.5f,
                                       viewport.y * size.height - size.height * 0.5f);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
            rect->SetAnchoredPosition(anchored);
            const engine::Vector3 local = rect->localPosition();
            rect->SetLocalPosition(engine::Vector3(local.x, local.y, 0.0f));
        } else {
            transform()->SetLocalPosition(engine::Vector3(anchored.x, anchored.y, 0.0f));
        }
    }
    if (offsetY > DisplayStartOffset + DisplayMoveDistance) End();
}

void EffectHeal::End() {
    ReleaseNumberImages();
    engine::Destroy(gameObject());
}

void EffectHeal::ReleaseNumberImages() {
    if (IngameManagerBase* manager = ingameManager_.Get()) {
        for (const engine::ObjectRef<engine::GameObject>& image : numberImages) {
            engine::GameObject* digit = image.Get();
            if (!digit) continue;
            // Detached first, since a digit left under the effect would be destroyed with it while
            // the pool still counts on it.
            digit->transform()->SetParent(nullptr, false);
            manager->ReleasePoolObject(IngameManagerDefs::LoadedObjects::DamageNumberSprite, digit);
        }
    }
    // Forgetting the digits keeps a second call from returning them twice.
    numberImages.clear();
}
