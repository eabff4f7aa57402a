/*
 * Holds a gauge of energy and a count of stocks. ChargeProgress turns elapsed time into energy for
 * AddEnergy, which converts a filled gauge into a stock, and UseStock spends one. Once the last
 * stock is earned the gauge stays full and takes no energy until a stock is used.
 */
#include "ingame/core/ChargeStocker.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include "audio/AudioManager.h"

namespace {

std::string Text(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void CheckParams(int maxStock, int initialStock, float maxEnergy) {
    // Written as a negation so that NaN, which fails every comparison, is refused too; EnergyRate
    // relies on a divisor above 0.
    if (!(maxEnergy > 0.0f))
        throw std::invalid_argument("ChargeStocker: max energy " + Text(maxEnergy) + " must be above 0");
    if (maxStock < 0 || initialStock < 0)
        throw std::invalid_argument("ChargeStocker: stock counts must not be negative (max stock " +
                                    std::to_string(maxStock) + ", initial stock " +
                                    std::to_string(initialStock) + ")");
    if (initialStock > maxStock)
        throw std::invalid_argument("ChargeStocker: initial stock " + std::to_string(initialStock) +
                                    " is above max stock " + std::to_string(maxStock));
}

}  // namespace

ChargeStocker::ChargeStocker(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                             float chargeSpeed, bool isCurrentUser, bool fixedChargeSpeed) {
    InitializeParams(maxStock, initialStock, maxEnergy, initialEnergy, chargeSpeed, isCurrentUser,
                     fixedChargeSpeed);
}

void ChargeStocker::InitializeParams(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                                     float chargeSpeed, bool isCurrentUser, bool fixedChargeSpeed) {
    CheckParams(maxStock, initialStock, maxEnergy);
    maxStock_ = maxStock;
    currentStock_ = initialStock;
    maxEnergy_ = maxEnergy;
    currentEnergy_ = initialEnergy;
    // The outer speed rate is not reset here and carries over.
    chargeSpeed_ = chargeSpeed;
    isCurrentUser_ = isCurrentUser;
    // A fixed speed is a copy taken now, so later calls of SetChargeSpeed don't reach it.
    fixedChargeSpeed_ = fixedChargeSpeed ? std::optional<float>(chargeSpeed) : std::nullopt;
}

void ChargeStocker::OverrideParams(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                                   float chargeSpeed, bool fixedChargeSpeed) {
    InitializeParams(maxStock, initialStock, maxEnergy, initialEnergy, chargeSpeed, true, fixedChargeSpeed);
}

float ChargeStocker::EnergyRate() const {
    // Energy can exceed the maximum after one large gain, hence the cap.
    return std::min(currentEnergy_ / maxEnergy_, 1.0f);
}

float ChargeStocker::CalcChargeSpeed() const {
    return fixedChargeSpeed_ ? *fixedChargeSpeed_ : chargeSpeed_ * outerSpeedRate_;
}

void ChargeStocker::ChargeProgress(float dt) {
    AddEnergy(CalcChargeSpeed() * dt);
}

void ChargeStocker::AddEnergy(float energy) {
    if (currentStock_ >= maxStock_) return;
    currentEnergy_ += energy;
    if (currentEnergy_ < maxEnergy_) return;
    if (isCurrentUser_) {
        if (auto* audio = managerHolder_.AudioManager())
            audio->PlayInGameCommonSound(
                KorvoAudioDefinition::InGameCommonSound::Kind::Player_ChargeComplete);
    }
    ++currentStock_;
    // With a maximum of 100, energy 90 plus 30 leaves 20 for the next charge; on the last stock
    // the surplus is lost and the gauge rests at 100.
    currentEnergy_ = currentStock_ < maxStock_ ? currentEnergy_ - maxEnergy_ : maxEnergy_;
}

void ChargeStocker::UseStock() {
    if (currentStock_ < 1) return;
    // Tested before the decrement, while the count still shows a full stocker. Without the reset
    // the full gauge would complete a new stock at the next gain.
    if (currentStock_ >= maxStock_) currentEnergy_ = 0.0f;
    --currentStock_;
}
