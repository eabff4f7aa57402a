#pragma once
// The gauge of a charged ability: energy fills per frame unit (and from outside, such as damage
// dealt); each full gauge is one stock, up to MaxStock; using the ability spends one. A completed
// charge plays Player_ChargeComplete for the stocker of the player controlled on this device.
//
// Parameters are checked: a maximum energy of 0 or below, a negative stock count or an initial
// stock above the maximum throws std::invalid_argument naming the values (and changes nothing);
// callers add which row they came from.
#include <optional>

#include "ingame/core/ManagerHolder.h"

class ChargeStocker {
  public:
    ChargeStocker(int maxStock, int initialStock, float maxEnergy, float initialEnergy, float chargeSpeed,
                  bool isCurrentUser, bool fixedChargeSpeed);

    void InitializeParams(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                          float chargeSpeed, bool isCurrentUser, bool fixedChargeSpeed);
    // InitializeParams for the stocker of the player controlled on this device.
    void OverrideParams(int maxStock, int initialStock, float maxEnergy, float initialEnergy,
                        float chargeSpeed, bool fixedChargeSpeed);

    int MaxStock() const { return maxStock_; }
    int CurrentStock() const { return currentStock_; }
    float ChargeSpeed() const { return chargeSpeed_; }
    // The speed before OuterSpeedRate (a fixed speed stays as it is).
    void SetChargeSpeed(float speed) { chargeSpeed_ = speed; }
    float CurrentEnergy() const { return currentEnergy_; }
    float MaxEnergy() const { return maxEnergy_; }
    bool IsCurrentUser() const { return isCurrentUser_; }
    float OuterSpeedRate() const { return outerSpeedRate_; }
    void SetOuterSpeedRate(float rate) { outerSpeedRate_ = rate; }
    std::optional<float> FixedChargeSpeed() const { return fixedChargeSpeed_; }
    // The gauge's fill, at most 1.
    float EnergyRate() const;

    // The fixed speed when set, else ChargeSpeed scaled by OuterSpeedRate.
    float CalcChargeSpeed() const;
    void ChargeProgress(float dt);
    // Nothing while full; at most one stock per call, the surplus carried into the next charge.
    void AddEnergy(float energy);
    // Nothing without a stock; spending from a full stocker restarts the gauge from empty.
    void UseStock();

  private:
    int maxStock_ = 0;
    int currentStock_ = 0;
    float chargeSpeed_ = 0.0f;
    float currentEnergy_ = 0.0f;
    float maxEnergy_ = 1.0f;
    bool isCurrentUser_ = false;
    float outerSpeedRate_ = 1.0f;
    std::optional<float> fixedChargeSpeed_;
    ManagerHolder managerHolder_;
};
